#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
class City;

// What the city scene shows around its slots, under the city's object: the background with
// its two scenery layers and clouds, the weather, the walkers with their paths, the special
// buildings (windmill, hole, merchant's stall, big ship, shrine), the dragon's lair with its
// chest and perch, and the walls' smoke; each set on the city.
namespace CityScenery {

void Build(City& city, const std::shared_ptr<engine::SceneObject>& cityObject);

}

#pragma once
#include <cstdint>
#include <memory>

namespace engine {
class SceneObject;
}
class City;
class InCityUI;
class MenuList;
class TouchCamera;

// The city scene as the main scene holds it: its camera, the overlay with its flags, job bar,
// troop rise and the city's radial menu, and the building layer with the inner slots 0 to 21,
// the field slots 100 to 129 (six areas of five, a row each) and the covers and unlock flags
// of the areas 4 to 6, and the shake detector that collects on a shake of the phone. Its
// mediator is made with it.
namespace CitySceneTemplate {

inline constexpr int32_t INNER_SLOTS = 22, FIELD_SLOTS = 30;

std::shared_ptr<City> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<MenuList>& menu);
// Its parts: the city camera (also the cached one) and the overlay with its flags, job bar
// and troop rise, under parent.
std::shared_ptr<TouchCamera> BuildCamera(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<InCityUI> BuildOverlay(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<MenuList>& menu);

}

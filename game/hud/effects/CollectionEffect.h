#pragma once
#include "core/services/IChrome.h"
#include "game/hud/effects/FlyEffect.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class Routine;
}
namespace ZRClient {
class BuildingVO;
}
class MenuListItem;

// The HUD's effect for resources collected in the city and on the map, the dragon's love
// hearts, troops, bookmarks, experience and power: each entry point picks how many icons
// fly, from where, to which HUD element, with which sprite and sound, and staggers them.
class CollectionEffect final : public FlyEffect, public IChrome::ICollectionEffect {
public:
    // [kind, amount], kinds as the resource constants.
    using Gain = std::array<int64_t, 2>;

    // Produce collected from a building of the four resource types: from its visible slot
    // to that resource's counter. Nothing for another type or a slot not shown.
    void collectionResource(const ZRClient::BuildingVO& buildingVO);
    // A map gain to its counter at the map camera's size, or at the given one.
    void collectionExplore(engine::Vector3 res, Gain resources);
    void collectionExplore(engine::Vector3 res, Gain resources, float orthographicSize);
    void collectionReses(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& spriteName) override;
    void collectionLove(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& spriteName) override;
    // Trained troops (or traps from the walls) from the building to the drill grounds.
    void collectionTroop(const ZRClient::BuildingVO& buildingVO);
    void collectionBookMark(const MenuListItem& menuItem);
    void collectionExpPower(const std::string& spriteName, engine::Vector3 resPos);

    // A city slot's start point: above the slot, seen by the city camera, in HUD space.
    static engine::Vector3 getCityBuildingResPos(const engine::SceneObject& slot);
    // How many icons a building collection flies, and a map gain.
    static int32_t BuildingIconCount(const ZRClient::BuildingVO& buildingVO);
    static int32_t ExploreIconCount(int64_t amount);

    std::string_view TypeName() const override { return "CollectionEffect"; }

private:
    engine::Routine collectBuildingTween(std::shared_ptr<engine::SceneObject> slot, engine::Vector3 desPos, std::string spriteName, float orthographicSize,
        int32_t i);
    engine::Routine collectMapResTween(engine::Vector3 res, engine::Vector3 desPos, std::string spriteName, float orthographicSize, int32_t i);
    engine::Routine collectTroopTween(engine::Vector3 resPos, engine::Vector3 desPos, std::string spriteName, float orthographicSize, int32_t i);
    engine::Routine collectExpPowerTween(engine::Vector3 resPos, engine::Vector3 desPos, std::string spriteName, float orthographicSize, float waitTime);
};

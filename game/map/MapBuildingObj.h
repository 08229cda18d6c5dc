#pragma once
#include "game/map/MapRenderObj.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class AllianceBadge;
class AnimElement;

// An alliance territory building (city, flag, resource tower): its picture by type and
// damage, its name under the alliance tag, its status, the alliance badge, the build and
// attack animations, the tower's mark, the city's flags and the own side effect.
class MapBuildingObj final : public MapRenderObj {
public:
    engine::Weak<AnimElement> animBuilding;
    engine::Weak<AnimElement> animRepairing;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblStatusName;
    // Never shown.
    engine::Weak<engine::UISprite> icoFlag;
    engine::Weak<AllianceBadge> badge;
    // Never shown.
    engine::Weak<engine::UISprite> flagSprite;
    engine::Weak<engine::UITexture> towerSickle;
    engine::Weak<engine::SceneObject> sideEffect;
    engine::Weak<engine::SceneObject> flags;

    static constexpr float NAME_Z_CITY = -130, NAME_Z_OTHER = -110, NAME_Z_HIDDEN = -100;

    void Awake() override;
    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void LayoutWithMove() override;
    void DisplayPath() override;
    void Hide() override;

    std::string_view TypeName() const override { return "MapBuildingObj"; }

private:
    void ShowName();
    void ShowAnimations();
};

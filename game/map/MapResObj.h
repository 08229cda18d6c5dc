#pragma once
#include "game/map/MapDataObj.h"

namespace engine {
class Renderer;
class UISprite;
class UITexture;
}

// A resource field, an alliance resource site or a resource a monster dropped: the atlas
// picture of its kind, the level badge, who gathers there, the site's animation and tag,
// and the protection mask.
class MapResObj final : public MapDataObj {
public:
    // The state of a cell under protection.
    static constexpr int32_t PROTECTED_STATE = 2;

    engine::Weak<engine::UISprite> flagSprite;
    engine::Weak<engine::Renderer> safeMask;
    engine::Weak<engine::SceneObject> levelgroup;
    // Only ever switched off here.
    engine::Weak<engine::UITexture> dragon;
    engine::Weak<engine::SceneObject> alliance_tag;
    engine::Weak<engine::SceneObject> alliance_ani_root;
    engine::Weak<engine::SceneObject> ani_farm, ani_sawmill, ani_quarry, ani_mine;

    void Awake() override;
    void LayoutWithMove() override;
    void DisplayTexture() override;
    void Hide() override;

    std::string_view TypeName() const override { return "MapResObj"; }

private:
    void HideSiteAnimations();
    void ShowFlag();
    void ShowMask();
};

/*
 * Builds the floating layer under the HUD and fills the Floating component's references. The
 * component is added first because the arrow buttons need it as the target of their taps.
 */
#include "game/hud/FloatingTemplate.h"
#include "engine/SceneObject.h"
#include "game/hud/Floating.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/map/MiniMapTemplate.h"
#include "game/map/MiniMapView.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace FloatingTemplate {

namespace {

// Arrow i sits at the screen's edge in its direction.
constexpr engine::Vector3 ARROW_AT[Floating::ARROW_COUNT] = {
    { -600, 300, 0 }, { 0, 300, 0 }, { 600, 300, 0 }, { -600, 0, 0 }, { 600, 0, 0 }, { -600, -300, 0 }, { 0, -300, 0 }, { 600, -300, 0 },
};

}

std::shared_ptr<Floating> Build(const std::shared_ptr<engine::SceneObject>& hud, const std::shared_ptr<LevelUpCollectEffect>& levelupEffect)
{
    auto root = TemplateParts::Child(hud, "floating");
    auto floating = root->AddComponent<Floating>();
    // Without a level-up panel, playerLevelup stays unset and the rest is still built.
    if (auto levelup = PlayerTemplates::BuildHudLevelup(root)) {
        levelup->collectEffect = levelupEffect;
        floating->playerLevelup = levelup;
    }
    floating->resQuickGet = ItemDialogTemplates::BuildResQuickGet(root);
    floating->miniMapView = MiniMapTemplate::Build(root);
    auto arrows = TemplateParts::Child(root, "fogArrowContent");
    floating->fogArrowContent = arrows;
    // The index ties three things together: ARROW_AT, the FOG constants and the fogArrows slot.
    // Index 3 is FOG_LEFT and sits at (-600, 0), so reordering one means reordering the others.
    for (int i = 0; i < Floating::ARROW_COUNT; ++i) {
        // A tap on an arrow jumps to the view point it leads to.
        auto button = TemplateParts::Button(arrows, "fogArrow" + std::to_string(i), ARROW_AT[i], floating, "GotoFogViewPoint");
        // The sprite is the one on the button's own object, so hiding an arrow also takes its tap
        // away.
        auto arrow = button->Object()->GetComponent<engine::UISprite>();
        arrow->SetSpriteName("fog_arrow");
        floating->fogArrows[static_cast<size_t>(i)] = arrow;
    }
    return floating;
}

}

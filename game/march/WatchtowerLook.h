#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
namespace ZRView {
struct WatchTowerVO;
}
class UICastleSlot;

// What the watchtower's list rows and details share: the colours of a march type, its
// name, the target's picture and the arrival countdown.
namespace WatchtowerLook {

struct Colors {
    // Empty: no sprite.
    std::string bar;
    engine::Color text;
    engine::Color outline;
};
Colors ListColors(int32_t marchType);
// Any type the table lacks: no sprite, white text and outline.
Colors DetailColors(int32_t marchType);
// "common." + the lower-case kind name, translated; the bare number for a kind without a name.
std::string MarchTypeText(int32_t marchType);

struct TargetPicture {
    engine::Weak<engine::UITexture> texture;
    engine::Weak<engine::SceneObject> towerPart;
    engine::Weak<UICastleSlot> castleSlot;
    engine::Weak<engine::SceneObject> throneIcon;
};
// details: the alliance building's picture also spans the whole texture.
void ShowTarget(const TargetPicture& target, const ZRView::WatchTowerVO& vo, bool details);

// One step of the countdown; false once the march has arrived (the timer should stop).
bool ProgressStep(const ZRView::WatchTowerVO& vo, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UIProgressBar>& bar);

}

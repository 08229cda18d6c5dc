/*
 * Adds a signed, coloured entry to a HUDText, setting outline, font size and rise on the shared
 * text object before each Add. The curve's end value carries the direction: 40 for gains, -40 for
 * losses.
 */
#include "core/widgets/FloatingNumber.h"
#include "core/constants/ColorConstants.h"
#include "engine/ui/HUDText.h"
#include <string>

namespace Utils {

namespace {

constexpr float kStay = 0.3f;

// The rise curve's last key goes to `value`, written back only when it differs.
void SetRise(engine::HUDText& text, float value)
{
    const int last = text.OffsetCurve.Length() - 1;
    // An empty curve has no key to move and is left alone.
    if (last < 0)
        return;
    engine::Keyframe key = text.OffsetCurve.Key(last);
    if (key.value != value) {
        key.value = value;
        text.OffsetCurve.MoveKey(last, key);
    }
}

}

void ShowHud(engine::HUDText* text, int64_t diff)
{
    if (text == nullptr)
        return;
    text->EffectStyle = engine::UILabel::Effect::Outline;
    text->FontSize = 24;
    if (diff > 0) {
        text->EffectColor = ColorConstants::COST_GREEN_COLOR_OUTLINE;
        SetRise(*text, 40);
        text->Add("+" + std::to_string(diff), ColorConstants::COST_GREEN_COLOR_TINT, kStay);
    } else if (diff < 0) {
        text->EffectColor = ColorConstants::COST_RED_COLOR_OUTLINE;
        SetRise(*text, -40);
        // The number brings its own minus sign; only gains need a "+" put in front.
        text->Add(std::to_string(diff), ColorConstants::COST_RED_COLOR_TINT, kStay);
    }
}

}

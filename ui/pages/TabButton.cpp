/*
 * Sizes one tab and places its parts around the background sprite. A size of 0 means unknown, so
 * Width and Height measure the background on the first read and keep the result, and SetWidth does
 * the whole layout in one pass, ending with the badge and the warning. The parts are weak
 * references fetched at each use, and a missing one is skipped or counts as 0. isOverlay and
 * isHorizontal must be set before the width, because SetWidth returns early on an unchanged value.
 */
#include "ui/pages/TabButton.h"
#include "core/utils/RoundToInt.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include <string>

int TabButton::BackgroundWidth() const
{
    auto bg = checkSprite.Get();
    return bg ? bg->Width() : 0;
}

int TabButton::OverlayWidth() const
{
    return BackgroundWidth() - BLANK_LEFT - BLANK_RIGHT;
}

std::shared_ptr<engine::UIWidget> TabButton::ActiveSprite() const
{
    auto t = toggle.Get();
    return t ? t->ActiveSprite.Get() : nullptr;
}

int TabButton::Width()
{
    if (width == 0)
        SetWidth(BackgroundWidth());
    return width;
}

int TabButton::Height()
{
    if (height == 0) {
        auto bg = checkSprite.Get();
        // The result is kept, so a later change of isOverlay or of the sprite is not seen until
        // SetHeight(0).
        height = isOverlay ? OVERLAY_HEIGHT : (bg ? bg->Height() : 0);
    }
    return height;
}

void TabButton::SetWidth(int value)
{
    if (value == width)
        return;
    // Read before the background is resized below, since an unset width falls back to the sprite's
    // own.
    const int old = width != 0 ? width : BackgroundWidth();
    // Stored before setFlagPosition runs, whose Width() call could otherwise find 0 and start
    // another layout from inside this one.
    width = value;
    auto bg = checkSprite.Get();
    auto active = ActiveSprite();
    if (bg)
        bg->SetWidth(value);
    if (active)
        active->SetWidth(value);

    const int rowHeight = isOverlay ? OVERLAY_HEIGHT : Height();
    engine::Vector3 titlePos;
    // An overlaid tab centres its title on the uncovered part: a 200 wide background leaves 132,
    // so x is 66 + 28 = 94; otherwise x is 100.
    titlePos.x = static_cast<float>(isOverlay ? (OverlayWidth() >> 1) + BLANK_LEFT : (BackgroundWidth() >> 1));
    const float activeY = active && active->Object() ? active->Object()->LocalPosition().y : 0.f;
    titlePos.y = activeY - static_cast<float>(rowHeight >> 1) - (isHorizontal ? 0.f : 4.f);
    if (auto title = lblTitle.Get(); title && title->Object())
        title->Object()->SetLocalPosition(titlePos);
    if (auto* self = Object())
        if (auto collider = self->GetComponent<engine::BoxCollider>()) {
            collider->SetSize({ static_cast<float>(isOverlay ? OverlayWidth() : BackgroundWidth()), static_cast<float>(rowHeight), 0 });
            collider->SetCenter(titlePos);
        }

    // Whatever the sprites carry grows with them. Without an old width there is no ratio.
    if (old > 0 && value != old) {
        // From 100 to 150 the ratio is 1.5: a child sprite 30 wide becomes 45, any other child
        // gets its x scale multiplied.
        const float ratio = static_cast<float>(value) / static_cast<float>(old);
        for (engine::SceneObject* parent : { bg ? bg->Object() : nullptr, active ? active->Object() : nullptr }) {
            if (!parent)
                continue;
            for (const auto& child : parent->Children()) {
                if (auto sprite = child->GetComponent<engine::UISprite>()) {
                    sprite->SetWidth(ZR::RoundToInt(ratio * static_cast<float>(sprite->Width())));
                } else {
                    auto scale = child->LocalScale();
                    scale.x *= ratio;
                    child->SetLocalScale(scale);
                }
            }
        }
    }

    setFlagPosition();
    if (auto mark = warning.Get(); mark && mark->Object()) {
        mark->Object()->SetLocalPosition({ titlePos.x, -45, titlePos.z });
        mark->SetDimensions(width - 24, 45);
    }
}

void TabButton::setFlagPosition()
{
    auto badge = ext.Get();
    if (!badge)
        return;
    if (!isHorizontal) {
        badge->SetLocalPosition({ static_cast<float>(Width() - 12), -12, 0 });
        return;
    }
    auto title = lblTitle.Get();
    const float titleX = title && title->Object() ? title->Object()->LocalPosition().x : 0.f;
    const int titleWidth = title ? title->Width() : 0;
    auto widget = badge->GetComponent<engine::UIWidget>();
    const int badgeWidth = widget ? widget->Width() : 0;
    // With the title at x 94 and 60 wide and a badge of 30, the badge goes to 94 - 45 = 49.
    badge->SetLocalPosition({ titleX - static_cast<float>((badgeWidth + titleWidth) / 2), -12, 0 });
}

void TabButton::SetFlag(int number)
{
    auto badge = ext.Get();
    if (!badge)
        return;
    if (number < 1) {
        badge->SetActive(false);
        return;
    }
    badge->SetActive(true);
    if (auto label = badge->GetComponentInChildren<engine::UILabel>(true))
        label->SetText(std::to_string(number));
}

void TabButton::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(checkSprite);
    map.Remap(lblTitle);
    map.Remap(toggle);
    map.Remap(ext);
    map.Remap(warning);
}

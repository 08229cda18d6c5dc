/*
 * Fills the shared tooltip, places it and closes it again. Show finds the live instance, has
 * SetText write the labels, position and widths, and calls Reposition only if that succeeded,
 * because the clamping there needs the final background width. SetText also records the hovered
 * control, and Update closes the tooltip once the hovered control differs from it. Awake registers
 * the instance and OnDestroy clears it.
 */
#include "ui/widgets/UIItemTip.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/services/IContentLayout.h"
#include "core/utils/RoundToInt.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRContent.h"
#include <cmath>

namespace {

// A screen coordinate as a fraction of the screen's extent, within 0..1.
float ViewportFraction(float pixels, int extent)
{
    // Both cases would otherwise reach the clamp as a division by zero or as NaN.
    if (extent <= 0 || std::isnan(pixels))
        return 0;
    return engine::Mathf::Clamp01(pixels / static_cast<float>(extent));
}

std::shared_ptr<IContentLayout> LayoutOf(const std::shared_ptr<ZRContent>& content)
{
    auto* o = content ? content->Object() : nullptr;
    return o ? o->GetComponent<IContentLayout>() : nullptr;
}

}

void UIItemTip::Show(const std::string& title, const std::string& desc, int32_t width, float x, float y, float z, bool isChangeWidth,
    std::function<void()> callback)
{
    auto tip = Instance();
    if (!tip)
        return;
    if (tip->SetText(title, desc, width, x, y, z, isChangeWidth, std::move(callback)))
        tip->Reposition();
}

bool UIItemTip::SetText(const std::string& title, const std::string& desc, int32_t width, float x, float y, float z, bool isChangeWidth,
    std::function<void()> callback)
{
    auto title_ = lbltitle.Get();
    auto desc_ = lblDesc.Get();
    auto* o = Object();
    if (!o || !title_ || !desc_ || title.empty() || desc.empty())
        return false;
    o->SetActive(true);
    // Cleared first, so that with nothing hovered the tooltip does not keep the control from its
    // previous fill.
    mHover = engine::Weak<engine::SceneObject>();
    if (auto* hovered = engine::UICamera::HoveredObject())
        mHover = hovered->shared_from_this();
    title_->SetText(title);
    desc_->SetText(desc);

    auto bg = background.Get();
    if (auto camera = uiCamera.Get()) {
        const engine::Vector3 viewport { ViewportFraction(x, engine::Camera::ScreenWidth()), ViewportFraction(y, engine::Camera::ScreenHeight()), z };
        o->SetPosition(camera->ViewportToWorldPoint(viewport));
        auto local = o->LocalPosition();
        // A local point of (100.4, 50) with width 301 and a background 80 high becomes (250, 140):
        // half the width to the right, then up by the height and the gap.
        local.x = static_cast<float>(ZR::RoundToInt(local.x) + width / 2);
        local.y = static_cast<float>(ZR::RoundToInt(local.y) + (bg ? bg->Height() : 0) + OFFSET_Y);
        o->SetLocalPosition(local);
    }

    auto titleBack = titleBg.Get();
    if (titleBack)
        titleBack->SetWidth(title_->Width() + TITLE_BG_PADDING);
    // The text takes the title background's width before the main background is sized from the
    // text: a title 100 wide gives 322, then 342.
    if (isChangeWidth && titleBack)
        desc_->SetWidth(titleBack->Width());
    if (LanguageManager::isGameLangRTL())
        desc_->SetAlignment(engine::UILabel::Alignment::Right);
    if (bg)
        bg->SetWidth(desc_->Width() + BACKGROUND_PADDING);
    // A callback left from an earlier fill is dropped here without being run.
    closeCallback = std::move(callback);
    return true;
}

void UIItemTip::Reposition()
{
    auto* o = Object();
    if (!o)
        return;
    auto content = o->GetComponentInParent<ZRContent>();
    if (!content) {
        ZRLog::PrintfWarning("UIItemTip: no dialog content above " + o->Path() + ", the tooltip stays where it is");
        return;
    }
    auto layout = LayoutOf(content);
    if (!layout) {
        // A page without a layout of its own sits inside one that has it.
        auto* parent = content->Object()->Parent();
        if (auto outer = parent ? parent->GetComponentInParent<ZRContent>() : nullptr) {
            content = outer;
            layout = LayoutOf(outer);
        }
    }

    // Bounds in the content's local x. A layout 900 wide gives left -100 and span 1100, so -100 to
    // 1000, centred on 450; one 1200 wide gives 0 to 1200. Without a layout they are 0 to 1100.
    int32_t left = 0;
    int32_t span = DIALOG_WIDTH;
    if (layout) {
        const int32_t w = layout->LayoutWidth();
        if (w < NARROW_LAYOUT)
            left = (w - DIALOG_WIDTH) / 2;
        else
            span = w;
    }

    // Moved before its local position is read, because the bounds are in this content's
    // coordinates.
    auto contentObject = content->ObjectPtr();
    if (o->Parent() != contentObject.get())
        o->SetParent(contentObject, true);

    auto bg = background.Get();
    const int32_t half = (bg ? bg->Width() : 0) / 2;
    auto local = o->LocalPosition();
    // With bounds 0 to 1100 and a background 400 wide, x = 1000 is pulled back to 900 and x = 50
    // pushed to 200. If both edges stick out, the left one is aligned.
    if (local.x - static_cast<float>(half) < static_cast<float>(left))
        local.x = static_cast<float>(left + half);
    else if (local.x + static_cast<float>(half) > static_cast<float>(left + span))
        local.x = static_cast<float>(left + span - half);
    o->SetLocalPosition(local);
}

void UIItemTip::Awake()
{
    mInstance = std::static_pointer_cast<UIItemTip>(shared_from_this());
    if (auto bg = background.Get()) {
        bg->SetSpriteName(std::string(BACKGROUND_SPRITE));
        bg->SetColor(engine::Color::White());
    }
}

void UIItemTip::Start()
{
    auto* o = Object();
    if (!o)
        return;
    pos = o->LocalPosition();
    if (!uiCamera.Get())
        if (auto camera = engine::Camera::FindForLayer(o->Layer()))
            uiCamera = camera;
    o->SetActive(false);
}

void UIItemTip::Update()
{
    auto* o = Object();
    // Two nulls compare equal, so a tooltip filled with nothing hovered stays until something is.
    if (!o || engine::UICamera::HoveredObject() == mHover.Get().get())
        return;
    o->SetActive(false);
    // The callback may fill the tooltip again and replace itself.
    if (auto callback = closeCallback)
        callback();
}

void UIItemTip::OnDestroy()
{
    // Another tooltip may have registered itself since; its registration must survive this one's
    // end.
    if (mInstance.lock().get() == this)
        mInstance.reset();
}

void UIItemTip::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lbltitle);
    map.Remap(lblDesc);
    map.Remap(background);
    map.Remap(titleBg);
    map.Remap(uiCamera);
}

/*
 * Switches the parts of the top screen layer on and off through weak references, so a missing part
 * turns a call into a no-op. Awake publishes the instance, starts with the mask hidden and hands
 * the UI root to ScreenInfo. Mask presses are polled: ZRMaskTap on the mask's sprite records them,
 * and MaskPressedThisFrame consumes them.
 */
#include "ui/screen/ZRScreen.h"
#include "content/LanguageManager.h"
#include "core/scene/ScreenInfo.h"
#include "ui/screen/ZRMaskTap.h"

void ZRScreen::Awake()
{
    instance = std::static_pointer_cast<ZRScreen>(shared_from_this());
    HideMask();
    // The cover takes 0.3 seconds and stops at alpha 0.9, just short of opaque.
    if (auto t = transTween.Get()) {
        t->Duration = 0.3f;
        t->To = 0.9f;
    }
    // A template cannot point at the root it is put under: the one above it is its root.
    if (!root.Get())
        if (auto* o = Object())
            root = engine::UIRoot::Find(*o);
    if (auto r = root.Get())
        ScreenInfo::SetRoot(r);
    if (LanguageManager::isGameLangRTL())
        if (auto o = Object()) {
            auto s = o->LocalScale();
            o->SetLocalScale({ -1, s.y, s.z });
        }
}

void ZRScreen::ShowMask(int depth)
{
    if (auto m = mask.Get()) {
        if (auto o = m->Object())
            o->SetActive(true);
        m->SetDepth(depth);
    }
}

void ZRScreen::HideMask()
{
    if (auto m = mask.Get())
        if (auto o = m->Object())
            o->SetActive(false);
}

void ZRScreen::ShowTrans()
{
    if (auto t = transTween.Get())
        t->PlayForward();
}

void ZRScreen::HideTrans()
{
    if (auto t = transTween.Get())
        t->PlayReverse();
}

void ZRScreen::setTransToEnd()
{
    // Jumps to the end value without playing the tween.
    if (auto t = transTween.Get())
        t->SetValue(t->To);
}

bool ZRScreen::isShowFullIndicator() const
{
    auto o = indicatorMask.Get();
    return o && o->ActiveSelf();
}

bool ZRScreen::MaskPressedThisFrame()
{
    auto s = imgMask.Get();
    if (!s || !s->Object())
        return false;
    auto tap = s->Object()->GetComponent<ZRMaskTap>();
    return tap && tap->TakePress();
}

bool ZRScreenService::isShowFullIndicator() const
{
    // With no live screen the answer is false.
    auto s = ZRScreen::Instance();
    return s && s->isShowFullIndicator();
}

/*
 * Drives a window's opening and closing with one scale tween, while isReverse tells which of the
 * two has just ended. PlayAnimation starts the tween, the first OnFinish sets the flag,
 * PlayClosing runs the tween back, and the next OnFinish disposes of it and closes the window.
 */
#include "game/items/PopupContent.h"
#include "engine/tween/TweenScale.h"
#include "ui/frame/ZRWindow.h"

const engine::MethodTable& PopupContent::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PopupContent>(ZRContent::Methods(), { { "OnFinish", &PopupContent::OnFinish } });
    return t;
}

void PopupContent::PlayAnimation()
{
    auto w = window.Get();
    auto object = w ? w->ObjectPtr() : nullptr;
    if (!object)
        return;
    // A dialog shown again while open grows in again before it may close.
    isReverse = false;
    auto tween = engine::TweenScale::Begin(object, ANIMATION_SECONDS, { 1, 1, 1 });
    if (!tween)
        return;
    // Begin is given only the end size. The start is set here and applied by the reset, so the
    // window grows from 0.25 to 1.
    tween->From = { OPEN_SCALE, OPEN_SCALE, OPEN_SCALE };
    tween->ResetToBeginning();
    tween->AddOnFinished(std::static_pointer_cast<engine::Component>(shared_from_this()), "OnFinish");
    m_tween = tween;
}

void PopupContent::OnFinish()
{
    if (!isReverse)
        isReverse = true;
    else
        Dispose();
}

void PopupContent::Dispose()
{
    if (auto tween = m_tween.Get())
        engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(tween));
    // With the pointer empty, a later PlayClosing closes the window directly instead of reversing
    // a destroyed tween.
    m_tween.Reset();
    CloseWindow();
}

void PopupContent::PlayClosing()
{
    if (auto tween = m_tween.Get())
        tween->PlayReverse();
    else
        CloseWindow();
}

void PopupContent::CloseWindow()
{
    if (auto w = window.Get())
        w->CloseWindow();
}

void PopupContent::CloseAsPlayed(bool animated)
{
    if (!animated)
        CloseWindow();
    else if (isReverse)
        PlayClosing();
}

void PopupContent::SetWindowClose(std::function<void()> onClose)
{
    if (auto w = window.Get())
        w->OnCustomCloseHandler = std::move(onClose);
}

#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include <functional>
#include <memory>

namespace engine {
class TweenScale;
}

// A dialog content whose window grows in and shrinks out: a scale tween from a quarter to
// full size that calls OnFinish by name at each end. Closing waits for the opening, then
// plays the tween backwards and closes the window at its end.
class PopupContent : public ZRContent {
public:
    static constexpr float OPEN_SCALE = 0.25f;
    static constexpr float ANIMATION_SECONDS = 0.15f;

    // Set once the opening animation has ended.
    bool isReverse { false };

    void PlayAnimation();
    // The scale tween's end: the opening has ended, or the closing has.
    void OnFinish();
    void Dispose();

    const engine::MethodTable& Methods() const override;

    // Makes the window's close button and back key ask the content's OnClose while it
    // lives: an animated content may not close yet.
    template <typename Content>
    static void SendWindowCloseTo(const std::shared_ptr<Content>& content)
    {
        const engine::Weak<Content> target(content);
        content->SetWindowClose([target] {
            if (auto c = target.Get())
                c->OnClose();
        });
    }
    // Nothing when the content has no window.
    void SetWindowClose(std::function<void()> onClose);

protected:
    // At once when not animated; animated, the closing once the opening has ended, and
    // nothing before.
    void CloseAsPlayed(bool animated);
    // The closing animation, or the window closed at once without a tween.
    void PlayClosing();
    void CloseWindow();

private:
    engine::Weak<engine::TweenScale> m_tween;
};

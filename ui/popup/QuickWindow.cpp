/*
 * Runs a popup in two halves: the inherited right-hand tween and an extra left part that is
 * inactive until the window shows. showTween activates the left part before playing it, and
 * OnTweenFinished deactivates it after a reverse run. QuickWindowService forwards a request to the
 * live instance and drops it when there is none.
 */
#include "ui/popup/QuickWindow.h"
#include "core/scene/ScreenInfo.h"
#include "ui/frame/WindowID.h"

// Replaces TopWindow::init without calling it, so TopWindow::instance is left to the plain top
// window.
void QuickWindow::init()
{
    instance = std::static_pointer_cast<QuickWindow>(shared_from_this());
    if (auto t = rightTween.Get())
        t->SetEnabled(false);
    if (auto t = leftTween.Get()) {
        t->SetEnabled(false);
        if (auto o = t->Object())
            o->SetActive(false);
    }
    id = WindowID::QUICK_WINDOW;
}

void QuickWindow::Start()
{
    if (ScreenInfo::hasNotch()) {
        // AdjustBorder rewrites only the tween's x values, so this y offset survives later
        // resizes.
        if (auto t = rightTween.Get())
            t->To.y += 40;
        if (auto root = content.Get())
            if (auto* parent = root->Object() ? root->Object()->Parent() : nullptr) {
                auto p = parent->LocalPosition();
                parent->SetLocalPosition({ p.x, p.y + 40, p.z });
            }
    }
    TopWindow::Start();
}

void QuickWindow::showTween(bool forward)
{
    TopWindow::showTween(forward);
    if (auto t = leftTween.Get()) {
        if (auto o = t->Object())
            o->SetActive(true);
        t->Play(forward);
    }
}

void QuickWindow::OnTweenFinished()
{
    auto right = rightTween.Get();
    auto left = leftTween.Get();
    // Hidden once the slide out is over.
    if (right && left && right->GetDirection() == engine::UITweener::Direction::Reverse && left->Object())
        left->Object()->SetActive(false);
}

void QuickWindowService::Show(const std::string& contentId, std::any data)
{
    if (auto q = QuickWindow::instance.Get())
        q->TopWindow::Show(contentId, data);
}

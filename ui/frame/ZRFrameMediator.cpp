/*
 * Links the notification system to the window stack in both directions. Show, hide and back
 * notifications become calls on the frame, while the two callbacks set in OnRegister send its
 * window closes and finished transitions back out. The callbacks are in place only between
 * OnRegister and OnRemove, and the handlers check for a frame that is gone.
 */
#include "ui/frame/ZRFrameMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "ui/backkey/BackButtonNotication.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrame.h"

namespace {
// The constant exists for its initializer, which pairs ZRFrame with this mediator; nothing here
// reads the value.
const bool registered = ZR::MVC::RegisterAttribute::Register<ZRFrame, ZRFrameMediator>();
}

ZRFrameMediator::ZRFrameMediator(const std::shared_ptr<ZRFrame>& frame) : Mediator(NAME, frame), m_frame(frame) { }

ZR::MVC::NotificationInterests ZRFrameMediator::ListNotificationInterests()
{
    return {
        { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) { ShowWindow(n); } },
        { HideFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) { HideWindow(n); } },
        { BackButtonNotication::ANDROID_KEY_BACK, [this](const ZR::MVC::NotificationPtr& n) { OnBack(n); } },
    };
}

void ZRFrameMediator::OnRegister()
{
    auto frame = Frame();
    if (!frame)
        return;
    frame->onCloseWindowHandler = [this](const std::string& id) { SendNotification(std::make_shared<CloseWindowNotication>(id)); };
    frame->OnZRWindowTransitionComplete = [this] {
        SendNotification(std::make_shared<ZR::MVC::Notification>(DefaultNotication::ZR_WINDOW_TRANSITION_COMPLETE));
    };
}

void ZRFrameMediator::OnRemove()
{
    if (auto frame = Frame()) {
        // Both callbacks capture this, so they are cleared before the mediator goes away.
        frame->onCloseWindowHandler = nullptr;
        frame->OnZRWindowTransitionComplete = nullptr;
    }
}

void ZRFrameMediator::ShowWindow(const ZR::MVC::NotificationPtr& notification)
{
    auto n = std::dynamic_pointer_cast<ShowFrameNotication>(notification);
    auto frame = Frame();
    if (!n || !frame)
        return;
    // Opening only builds the window; Show fills it. ZRWindow::Show returns at once for a window
    // already shown, so a second request does not change its page.
    if (auto window = frame->OpenWindow(n->ID, n->StyleID))
        window->Show(n->ContentId, n->Data);
}

void ZRFrameMediator::HideWindow(const ZR::MVC::NotificationPtr& notification)
{
    auto n = std::dynamic_pointer_cast<HideFrameNotication>(notification);
    if (auto frame = Frame(); n && frame)
        frame->CloseWindow(n->ID);
}

void ZRFrameMediator::OnBack(const ZR::MVC::NotificationPtr& notification)
{
    auto frame = Frame();
    // A missing frame counts as 3, so the notification's own action still runs.
    int result = frame ? frame->OnBack() : 3;
    if (result != 3)
        return;
    if (auto n = std::dynamic_pointer_cast<BackButtonNotication>(notification); n && n->action)
        n->action();
}

/*
 * Receives notifications by name and passes them to the screen it was built with.
 * ListNotificationInterests binds the names to handlers; a handler that needs data casts the
 * notification to its concrete type, then resolves the weak screen and the part it wants, and
 * quits quietly if one of them is missing. The three indicator names share one lambda because the
 * counter is given the whole notification. A toast with a delay goes through a coroutine started
 * on the screen.
 */
#include "ui/screen/ZRScreenMediator.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/Routine.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "ui/screen/ITransferOverlay.h"
#include "ui/screen/ScreenNotifications.h"
#include "ui/screen/ZRScreen.h"
#include "ui/toast/ToasterFactory.h"
#include "ui/toast/ToasterNotification.h"

namespace {
// The initialiser does the work: it pairs the view type with its mediator during static
// initialisation, and the bool only gives the call a place to run.
const bool registered = ZR::MVC::RegisterAttribute::Register<ZRScreen, ZRScreenMediator>();

// The parameters are values because the coroutine outlives the call that starts it; references to
// the notification's strings could dangle once the wait ends.
engine::Routine DelayedToast(engine::Weak<ZRScreen> screen, float delay, std::string msg, std::string icon)
{
    co_await engine::WaitSeconds(delay);
    // Resolved after the wait, so if the screen has gone in the meantime the toast is dropped.
    if (auto s = screen.Get())
        if (auto f = s->toaster_factory.Get())
            f->AddToaster(msg, icon);
}
}

// A null screen gives the counter an empty weak reference instead of being dereferenced.
ZRScreenMediator::ZRScreenMediator(const std::shared_ptr<ZRScreen>& screen)
    : Mediator(NAME, screen), m_screen(screen), m_counter(screen ? screen->indicatorMask : engine::Weak<engine::SceneObject> {})
{
}

ZR::MVC::NotificationInterests ZRScreenMediator::ListNotificationInterests()
{
    auto indicator = [this](const ZR::MVC::NotificationPtr& n) {
        if (auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n))
            m_counter.Handle(*s);
    };
    return {
        { HUDNotification::HUD, [this](const ZR::MVC::NotificationPtr& n) { ShowHUD(n); } },
        { ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, indicator },
        { ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, indicator },
        { ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR, indicator },
        { TransferIconNotification::SHOW, [this](const ZR::MVC::NotificationPtr& n) { ShowTransferIcon(n); } },
        { TransferIconNotification::HIDE, [this](const ZR::MVC::NotificationPtr& n) { HIdeTransferIcon(n); } },
        { ShowBroadcastNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) { ShowBroadCast(n); } },
        { ToasterNotification::SHOW_TOASTER, [this](const ZR::MVC::NotificationPtr& n) { ShowToaster(n); } },
    };
}

void ZRScreenMediator::ShowHUD(const ZR::MVC::NotificationPtr& n)
{
    auto h = std::dynamic_pointer_cast<HUDNotification>(n);
    auto s = m_screen.Get();
    if (!h || !s)
        return;
    if (auto text = s->hud.Get())
        text->Add(h->Message, engine::Color { 1, 0, 0, 1 }, 0.3f);
}

void ZRScreenMediator::ShowTransferIcon(const ZR::MVC::NotificationPtr& n)
{
    auto t = std::dynamic_pointer_cast<TransferIconNotification>(n);
    auto s = m_screen.Get();
    if (!t || !s)
        return;
    if (auto overlay = s->transfer.Get())
        overlay->Show(t->tips);
}

void ZRScreenMediator::HIdeTransferIcon(const ZR::MVC::NotificationPtr&)
{
    if (auto s = m_screen.Get())
        if (auto overlay = s->transfer.Get())
            overlay->Hide();
}

void ZRScreenMediator::ShowBroadCast(const ZR::MVC::NotificationPtr& n)
{
    auto b = std::dynamic_pointer_cast<ShowBroadcastNotication>(n);
    auto s = m_screen.Get();
    if (!b || !s)
        return;
    // The record is handed on as std::any, so this layer does not depend on the chat system's
    // type.
    if (auto f = s->toaster_factory.Get())
        f->AddBroadcast(b->broadCast);
}

void ZRScreenMediator::ShowToaster(const ZR::MVC::NotificationPtr& n)
{
    auto t = std::dynamic_pointer_cast<ToasterNotification>(n);
    auto s = m_screen.Get();
    if (!t || !s)
        return;
    // Exactly 0 shows the toast within this call; another value, such as 1.5, starts the
    // coroutine.
    if (t->delayTime == 0) {
        if (auto f = s->toaster_factory.Get())
            f->AddToaster(t->strMsg, t->strIcon);
        return;
    }
    s->StartCoroutine(DelayedToast(s, t->delayTime, t->strMsg, t->strIcon));
}

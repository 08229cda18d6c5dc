/*
 * Passes two notifications on to the shrine view, which does the work itself. The view is held
 * weakly, so a notification that arrives after it is gone has no effect.
 */
#include "game/city/BuildingGoddessMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "game/city/BuildingGoddess.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"

BuildingGoddessMediator::BuildingGoddessMediator(const std::shared_ptr<BuildingGoddess>& view)
    : Mediator(NAME, engine::Weak<BuildingGoddess>(view))
    , m_view(view)
{
}

ZR::MVC::NotificationInterests BuildingGoddessMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::PLAYER_STATUS_CHANGE,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto shrine = m_view.Get())
                    shrine->ShowEffect();
            } },
        { HideMenuListNotification::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                // The cast gives null for a notification of another class, which is then ignored.
                // A menu that closed for a different slot leaves this highlight alone.
                auto hide = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                auto shrine = m_view.Get();
                if (hide && shrine && (hide->slot == BuildingGoddess::GODDESS_SLOT || hide->slot == CircleMenuProxy::ANY_SLOT))
                    shrine->RemoveHightLight();
            } },
    };
}

/*
 * Connects the kingdom list to the notifications: entering the world or a flag update fills it,
 * leaving the world empties it. The list's own close is turned into EXIT_WORLD, which comes back
 * here as the clearing.
 */
#include "game/war/WorldListMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/WorldNotication.h"
#include "game/war/WorldList.h"

WorldListMediator::WorldListMediator(const std::shared_ptr<WorldList>& view) : Mediator(NAME, view), m_view(view) { }

ZR::MVC::NotificationInterests WorldListMediator::ListNotificationInterests()
{
    const auto fill = [this](const ZR::MVC::NotificationPtr&) {
        // The reference is weak, so the list may be gone when a notification arrives.
        if (auto view = m_view.Get())
            view->SetData();
    };
    return {
        { WorldNotication::ENTER_WORLD, fill },
        { DefaultNotication::UPDATE_SERVER_FLAG, fill },
        { WorldNotication::EXIT_WORLD,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto view = m_view.Get())
                    view->ClearData();
            } },
    };
}

void WorldListMediator::OnRegister()
{
    auto view = m_view.Get();
    if (!view)
        return;
    // The id is kept so that OnRemove can take off exactly this handler, which captures this.
    m_closeId = view->CloseHandler.Add([this] { CloseHandler(); });
    view->SetData();
}

// The list outlives a mediator that a soft restart removed: its close must not reach it.
void WorldListMediator::OnRemove()
{
    if (auto view = m_view.Get())
        view->CloseHandler.Remove(m_closeId);
}

void WorldListMediator::CloseHandler() { SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD)); }

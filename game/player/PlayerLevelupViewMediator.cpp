/*
 * Connects the level-up page to the dialog frame: OnCreate takes the level out of the dialog data
 * and fills the page, and OnRemove saves that level and continues the level-up flow.
 */
#include "game/player/PlayerLevelupViewMediator.h"
#include "core/logging/ZRLog.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerProxy.h"

PlayerLevelupViewMediator::PlayerLevelupViewMediator(const std::shared_ptr<PlayerLevelupView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<PlayerLevelupView> PlayerLevelupViewMediator::View() const { return std::dynamic_pointer_cast<PlayerLevelupView>(Page()); }

void PlayerLevelupViewMediator::OnCreate(const std::any& data)
{
    const auto* level = std::any_cast<int32_t>(&data);
    if (!level) {
        ZRLog::PrintfWarning("PlayerLevelupViewMediator: the dialog data is no level");
        return;
    }
    m_to = *level;
    if (auto view = View())
        view->initData(*level);
}

void PlayerLevelupViewMediator::OnRemove()
{
    ZRContentMediator::OnRemove();
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // Without a valid level nothing is saved, yet the flow below still runs, so queued dialogs are
    // not held up.
    if (m_to)
        player->SetShownLevel(*m_to);
    player->playerLevelup(player->Level());
}

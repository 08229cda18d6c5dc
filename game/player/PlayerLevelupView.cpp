#include "game/player/PlayerLevelupView.h"
#include "core/services/Service.h"

void PlayerLevelupView::Awake() { m_service.Install(std::dynamic_pointer_cast<IPlayerLevelupView>(shared_from_this())); }

void PlayerLevelupView::OnDestroy() { m_service.Release(); }

void PlayerLevelupView::closeImmediately()
{
    isShow = false;
    if (auto o = Object())
        o->SetActive(false);
}

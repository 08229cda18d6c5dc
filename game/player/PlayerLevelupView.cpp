#include "game/player/PlayerLevelupView.h"
#include "core/services/Service.h"

void PlayerLevelupView::Awake()
{
    Service<IPlayerLevelupView>::Install(std::dynamic_pointer_cast<IPlayerLevelupView>(shared_from_this()));
}

void PlayerLevelupView::OnDestroy()
{
    if (Service<IPlayerLevelupView>::Get().get() == static_cast<IPlayerLevelupView*>(this))
        Service<IPlayerLevelupView>::Install(nullptr);
}

void PlayerLevelupView::closeImmediately()
{
    isShow = false;
    if (auto o = Object())
        o->SetActive(false);
}

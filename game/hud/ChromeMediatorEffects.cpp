#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/effects/ScreenCenterFlyEffect.h"
#include "game/player/PlayerProxy.h"

void ChromeMediator::UpdatePlayerStatus()
{
    SetPlayerStatus();
    auto player = PlayerProxy::Instance();
    auto chrome = Chrome();
    auto centre = chrome ? chrome->expPowerFly.Get() : nullptr;
    if (player && centre)
        centre->expPowerFly(player->diffExp, player->diffPower);
}

std::shared_ptr<Floating> ChromeMediator::FloatingLayer() const
{
    auto chrome = Chrome();
    return chrome ? chrome->floating.Get() : nullptr;
}

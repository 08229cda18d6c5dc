/*
 * Carries mediator events to the HUD's floating layer and to the flying experience and power
 * gains. FloatingLayer gives null while the chrome or the layer is absent, so the methods here
 * check it before use.
 */
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/effects/ScreenCenterFlyEffect.h"
#include "game/map/MiniMapView.h"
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

void ChromeMediator::SwitchFloating(SceneState state)
{
    auto floating = FloatingLayer();
    // States other than CITY and MAP leave the layer as it was.
    if (!floating || (state != SceneState::CITY && state != SceneState::MAP))
        return;
    const bool map = state == SceneState::MAP;
    if (auto mini = floating->miniMapView.Get())
        mini->Object()->SetActive(map);
    if (map) {
        floating->ShowFogArrow();
    } else {
        // Hiding the container alone would keep the last arrow active inside it, and it would
        // reappear when the map shows the container again.
        floating->HideFogArrowList();
        floating->HideFogArrow();
    }
}

void ChromeMediator::ThroneTowerChange()
{
    auto floating = FloatingLayer();
    auto mini = floating ? floating->miniMapView.Get() : nullptr;
    if (mini && mini->Object() && mini->Object()->ActiveInHierarchy())
        mini->setData();
}

void ChromeMediator::UpdateViewPoint() { ThroneTowerChange(); }

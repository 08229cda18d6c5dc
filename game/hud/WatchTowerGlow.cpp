/*
 * Turns the watchtower's alarm on and off on the component's own object. Play shows it, sets the
 * picture for the march type, restarts the alpha tween and has the parent list lay itself out;
 * Stop hides it and disables the tween.
 */
#include "game/hud/WatchTowerGlow.h"
#include "core/map/TypeMaps.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UITexture.h"
#include "game/hud/RightButtonList.h"
#include "game/march/WatcherTowerProxy.h"

std::shared_ptr<engine::TweenAlpha> WatchTowerGlow::Pulse() const
{
    auto* o = Object();
    return o ? o->GetComponent<engine::TweenAlpha>() : nullptr;
}

void WatchTowerGlow::Play(int32_t marchType)
{
    auto* o = Object();
    if (!o)
        return;
    if (!o->ActiveSelf())
        o->SetActive(true);
    if (auto picture = o->GetComponent<engine::UITexture>()) {
        picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(Utils::MarchType2AlarmColor(marchType)));
        picture->SetAlpha(1);
    }
    // One way takes 0.7 seconds, so a full fade out and back takes 1.4. The reset comes before the
    // play so that a second alarm starts from full alpha, not from the middle of the running
    // pulse.
    if (auto pulse = Pulse()) {
        pulse->From = 1;
        pulse->To = 0;
        pulse->Duration = PULSE_SECONDS;
        pulse->TweenStyle = engine::UITweener::Style::PingPong;
        pulse->ResetToBeginning();
        pulse->SetEnabled(true);
        pulse->PlayForward();
    }
    if (auto list = o->GetComponentInParent<RightButtonList>())
        list->Layout();
}

void WatchTowerGlow::Stop()
{
    auto* o = Object();
    // Already hidden, so repeated calls change nothing.
    if (!o || !o->ActiveSelf())
        return;
    o->SetActive(false);
    if (auto pulse = Pulse())
        pulse->SetEnabled(false);
}

void WatchTowerGlow::OnWatchTower() { WatcherTowerProxy::ShowWatchTower(); }

const engine::MethodTable& WatchTowerGlow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<WatchTowerGlow>(Component::Methods(), { { "OnWatchTower", &WatchTowerGlow::OnWatchTower } });
    return t;
}

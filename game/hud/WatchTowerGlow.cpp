#include "game/hud/WatchTowerGlow.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UISprite.h"
#include "game/hud/RightButtonList.h"
#include <string>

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
    if (auto sprite = o->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(std::string(ALARM_SPRITE) + std::to_string(marchType));
    o->SetActive(true);
    if (auto pulse = Pulse()) {
        pulse->ResetToBeginning();
        pulse->SetEnabled(true);
        pulse->PlayForward();
    }
    if (auto list = o->GetComponentInParent<RightButtonList>())
        list->Layout();
}

void WatchTowerGlow::Stop()
{
    if (auto pulse = Pulse())
        pulse->SetEnabled(false);
    if (auto* o = Object())
        o->SetActive(false);
}

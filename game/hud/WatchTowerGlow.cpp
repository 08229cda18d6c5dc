#include "game/hud/WatchTowerGlow.h"
#include "core/map/TypeMaps.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UITexture.h"
#include "game/hud/RightButtonList.h"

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
    if (auto picture = o->GetComponent<engine::UITexture>())
        picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(Utils::MarchType2AlarmColor(marchType)));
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

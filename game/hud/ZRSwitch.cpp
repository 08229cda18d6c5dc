/*
 * Sends scene changes to SceneProxy and looks after the helper button. ShowHelper starts a
 * repeating call of CheckHelperCount by name, HideHelper ends it, and each run refreshes the idle
 * count from HelperProxy. CheckHelper decides separately, from the castle's level, whether the
 * button shows at all. OnHelper puts out the rotating mark before it opens the dialog.
 */
#include "game/hud/ZRSwitch.h"
#include "ui/widgets/ViewEvents.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/quest/HelperProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

// Used for starting, cancelling and the entry in Methods(), so that the names can't drift apart.
constexpr char CHECK_COUNT[] = "CheckHelperCount";

void Change(SceneState state)
{
    if (auto scenes = SceneProxy::Instance())
        scenes->ChangeScene(state);
}

}

void ZRSwitch::Awake()
{
    if (auto label = lblWorldList.Get())
        label->SetText(ZR::Translate("worldlist.title"));
}

void ZRSwitch::SwitchCity() { Change(SceneState::CITY); }
void ZRSwitch::SwitchMap() { Change(SceneState::MAP); }
void ZRSwitch::SwitchWorldList() { Change(SceneState::WORLD); }

void ZRSwitch::CheckTipState() { ViewEvents::SetActive(activityTip, ActivityProxy::AttrActive()); }

void ZRSwitch::ShowHelper()
{
    // Cancelling first keeps a second ShowHelper from stacking another timer; the delay of 0 asks
    // for a first count without waiting a full period.
    CancelInvoke(CHECK_COUNT);
    InvokeRepeating(CHECK_COUNT, 0, HELPER_PERIOD);
}

void ZRSwitch::HideHelper() { CancelInvoke(CHECK_COUNT); }

void ZRSwitch::CheckHelperCount()
{
    auto helper = HelperProxy::Instance();
    const int32_t count = helper ? helper->GetAvaliableCount() : 0;
    auto label = lblIdleWorker.Get();
    if (!label)
        return;
    // A count of 0, also used when there is no HelperProxy, hides the label rather than showing
    // "0".
    ViewEvents::SetActive(label.get(), count > 0);
    if (count > 0)
        label->SetText(std::to_string(count));
}

void ZRSwitch::CheckHelper()
{
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // Without a city or a castle the button stays hidden; a castle exactly at the open level shows
    // it.
    ViewEvents::SetActive(btnHelper, castle && castle->level >= HelperProxy::GetOpenLevel());
}

void ZRSwitch::ShowHideHelperEffect(bool isVisible)
{
    auto* effect = helpRotation.Get() ? helpRotation.Get()->Object() : nullptr;
    // Hiding is skipped when the object is already inactive.
    if (effect && (isVisible || effect->ActiveSelf()))
        effect->SetActive(isVisible);
}

void ZRSwitch::OnHelper()
{
    ShowHideHelperEffect(false);
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::HELPER_DIALOG), std::string(ContentID::HELPER_CONTENT), {}, std::string(WindowStyle::POP_WINDOW));
}

const engine::MethodTable& ZRSwitch::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRSwitch>(Component::Methods(),
        { { "SwitchCity", &ZRSwitch::SwitchCity }, { "SwitchMap", &ZRSwitch::SwitchMap }, { "SwitchWorldList", &ZRSwitch::SwitchWorldList },
            { "OnHelper", &ZRSwitch::OnHelper }, { CHECK_COUNT, &ZRSwitch::CheckHelperCount } });
    return t;
}

void ZRSwitch::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(btnCity);
    map.Remap(btnMap);
    map.Remap(btnWorldList);
    map.Remap(lblWorldList);
    map.Remap(activityTip);
    map.Remap(btnHelper);
    map.Remap(helpRotation);
    map.Remap(lblIdleWorker);
}

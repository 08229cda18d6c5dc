// The HUD mediator's rows for its screen regions: the march panel, the bars along the
// edges and the right list, and their part of the city/map switch and of the kingdom list.
#include "core/scene/SceneState.h"
#include "ui/widgets/ViewEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/city/CityProxy.h"
#include "game/hud/Bottom.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/Left.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/Top.h"
#include "game/player/PlayerProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "core/records/ZRGameVO.h"
#include "game/hud/WatchTowerGlow.h"
#include "game/social/mail/MessageProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/QuestTutorialMonitor.h"
#include "game/quest/SmallFTEMonitor.h"
#include "game/map/Map.h"
#include "game/map/MiniMapView.h"
#include "game/march/MapFogProxy.h"

namespace {

// Turns one of the HUD's weak region fields into a shared pointer for the length of a call. The
// result is null both when the view itself is gone and when that region is, so a caller needs only
// one test before using it.
template <typename T>
std::shared_ptr<T> Region(const std::shared_ptr<Chrome>& chrome, engine::Weak<T> Chrome::*field)
{
    return chrome ? (chrome.get()->*field).Get() : nullptr;
}

}

// Hands the city's whole list of march jobs to the left region rather than a single change. With
// either the region or the city proxy missing, nothing is touched.
void ChromeMediator::UpdateMarchBars()
{
    auto left = Region(Chrome(), &::Chrome::left);
    auto city = CityProxy::Instance();
    if (left && city)
        left->UpdateMarch(city->GetMarchWorkers());
}

void ChromeMediator::FinishMarch(const ZRClient::WorkerPtr& job)
{
    // A null job or one of another type is ignored, so this can be called for a finished job of
    // whatever kind.
    if (!job || job->type != WorkerType::MARCH)
        return;
    // The refresh comes before the removal: the city's list may still hold the finished job, and a
    // refresh made afterwards could bring its bar back.
    UpdateMarchBars();
    if (auto left = Region(Chrome(), &::Chrome::left))
        left->RemoveMarch(job->uid());
}

void ChromeMediator::UpdateVipBars()
{
    auto chrome = Chrome();
    if (auto left = Region(chrome, &::Chrome::left))
        left->UpdateWorkerBarTable();
    if (auto bottomLeft = Region(chrome, &::Chrome::bottomLeft))
        bottomLeft->setQuestPoint();
}

void ChromeMediator::InitBars()
{
    UpdateKingdomTask();
    // The help count starts from zero here; UpdateAllianceIco later puts in the count for the
    // player's alliance.
    if (auto bottomRight = Region(Chrome(), &::Chrome::bottomRight))
        bottomRight->SetAllianceHelpNumber(0);
    UpdateMessageTipIco();
}

void ChromeMediator::UpdateMessageTipIco()
{
    auto mail = MessageProxy::Instance();
    // Without the mail proxy a count of 0 is still passed on, so the badge does not keep an old
    // number.
    if (auto bottomRight = Region(Chrome(), &::Chrome::bottomRight))
        bottomRight->UpdateMailTips(mail ? mail->GetAllUnReadMessageCount() : 0);
}

void ChromeMediator::UpdateThroneStateChange()
{
    auto right = Region(Chrome(), &::Chrome::rightLayout);
    auto thrones = ThroneBattleProxy::Instance();
    // With no region or no throne data the button stays as it was, unlike the dragon button, which
    // is hidden when its proxy is missing.
    if (!right || !thrones)
        return;
    const auto& throne = thrones->GetThroneInfoByKid(ZRGameVO::kid);
    // Only peace hides the button: IsPeace() true gives false here, and every other throne state
    // gives true.
    right->SetThroneWarButtonVisible(!throne.IsPeace());
}

void ChromeMediator::UpdateDragonTraval()
{
    auto dragons = DragonProxy::Instance();
    // A missing proxy counts as no travelling dragon, so the button is set to hidden instead of
    // being left alone.
    if (auto right = Region(Chrome(), &::Chrome::rightLayout))
        right->SetDragonTravalButtonVisible(dragons && dragons->getTravalDragon());
}

void ChromeMediator::ShowWatchGlow(int32_t marchType)
{
    auto right = Region(Chrome(), &::Chrome::rightLayout);
    if (auto glow = right ? right->watchTower.Get() : nullptr)
        glow->Play(marchType);
}

void ChromeMediator::HideWatchGlow()
{
    auto right = Region(Chrome(), &::Chrome::rightLayout);
    if (auto glow = right ? right->watchTower.Get() : nullptr)
        glow->Stop();
}

void ChromeMediator::LoadMapStart()
{
    if (auto bottom = Region(Chrome(), &::Chrome::bottom))
        bottom->ShowMapLoading(true);
}

void ChromeMediator::LoadMapEnd()
{
    if (auto bottom = Region(Chrome(), &::Chrome::bottom))
        bottom->ShowMapLoading(false);
}

void ChromeMediator::UpdateKingdomTask()
{
    if (auto bottomLeft = Region(Chrome(), &::Chrome::bottomLeft)) {
        // The quest tips are turned off here and on again in FinishFTE. UpdateTimeTask refreshes
        // the quest point alone and leaves the tips as they are.
        bottomLeft->setQuestTips(false);
        bottomLeft->setQuestPoint();
    }
}

void ChromeMediator::UpdateTimeTask()
{
    if (auto bottomLeft = Region(Chrome(), &::Chrome::bottomLeft))
        bottomLeft->setQuestPoint();
}

void ChromeMediator::UpdateAllianceChange()
{
    // An alliance change touches data held outside the HUD, so the rally list and the research are
    // renewed through their proxies, each skipped on its own if absent, before the quest badge is
    // updated.
    if (auto net = NetProxy::Instance())
        net->OnGetHallofwarRallyList();
    if (auto research = AllianceResearchProxy::Instance())
        research->refreshAllianceResearch();
    UpdateTimeTask();
}

void ChromeMediator::UpdateAllianceIco()
{
    auto bottomRight = Region(Chrome(), &::Chrome::bottomRight);
    if (!bottomRight)
        return;
    auto tips = AllianceTipProxy::Instance();
    // The badge is hidden both when there are no tips and when the tip proxy is missing.
    if (auto badge = bottomRight->allianceTipIco.Get())
        ViewEvents::SetActive(badge->Object(), tips && tips->HaveTips());
    auto player = PlayerProxy::Instance();
    // The condition groups as (tips && player), so the count is read for the player's current
    // alliance only when both proxies exist; otherwise 0 is shown.
    bottomRight->SetAllianceHelpNumber(tips && player ? tips->GetTipCountByType(player->allianceID(), AllianceTipConstants::HELP) : 0);
}

void ChromeMediator::FinishFTE()
{
    auto chrome = Chrome();
    // Kept for the whole method, because the right list is used twice: its purchase buttons are
    // shown first and their lists refreshed further down.
    auto right = Region(chrome, &::Chrome::rightLayout);
    if (right) {
        right->SetDailyIapButtonVisible(true);
        right->SetIapRandomButtonVisible(true);
    }
    if (auto bottomRight = Region(chrome, &::Chrome::bottomRight))
        bottomRight->CheckSmallGame();
    if (auto bottom = Region(chrome, &::Chrome::bottom))
        bottom->SetQuestVisible(true);
    if (auto bottomLeft = Region(chrome, &::Chrome::bottomLeft))
        bottomLeft->setQuestTips(true);
    if (auto game = MainGame::Instance()) {
        if (auto object = game->questMonitor.Get())
            if (auto monitor = object->GetComponent<QuestTutorialMonitor>())
                monitor->ResetInactivityTimer(true);
        if (auto object = game->smallFteMonitor.Get())
            if (auto monitor = object->GetComponent<SmallFTEMonitor>())
                monitor->ResetInactivityTimer();
    }
    if (right) {
        right->timeRefreshIapList();
        right->timeRefreshIapRandomList();
    }
    // The throne button is not set directly here. The callback sends a notification instead, and
    // since it captures nothing, it does not depend on this mediator still being alive when it
    // runs.
    if (auto throne = ThroneBattleProxy::Instance())
        throne->GetThroneInfo([] { DefaultNotication::Send(DefaultNotication::THRONE_STATE_CHANGE); });
    // The castle saw only its own cell during the tutorial.
    if (auto fog = MapFogProxy::Instance())
        fog->EndTutorialView();
}

// Each step here has its counterpart in HideWorldList, so a region hidden or shown in one needs
// handling in the other.
void ChromeMediator::ShowWorldList()
{
    if (auto game = MainGame::Instance()) {
        if (auto map = game->map.Get())
            ViewEvents::SetActive(map->Object(), false);
        ViewEvents::SetActive(game->worldList, true);
    }
    auto chrome = Chrome();
    if (auto bottom = Region(chrome, &::Chrome::bottom))
        bottom->SetBookMark(false);
    auto floating = FloatingLayer();
    if (floating)
        ViewEvents::SetActive(floating->miniMapView, false);
    if (auto top = Region(chrome, &::Chrome::top))
        if (auto title = top->lblWorldListTitle.Get())
            ViewEvents::SetActive(title->Object(), true);
    if (auto right = Region(chrome, &::Chrome::rightLayout)) {
        // Both buttons are hidden whatever the throne or dragon state, which needs no remembering
        // because HideWorldList works it out again.
        right->SetThroneWarButtonVisible(false);
        right->SetDragonTravalButtonVisible(false);
    }
    if (auto left = Region(chrome, &::Chrome::left))
        left->SetWorkerBar(false);
    if (floating)
        floating->HideFogArrow();
}

void ChromeMediator::HideWorldList()
{
    if (auto game = MainGame::Instance()) {
        if (auto map = game->map.Get())
            ViewEvents::SetActive(map->Object(), true);
        ViewEvents::SetActive(game->worldList, false);
        // The refresh waits until the map's object is active again and the kingdom list is hidden.
        if (auto map = game->map.Get())
            map->Refresh();
    }
    auto chrome = Chrome();
    if (auto bottom = Region(chrome, &::Chrome::bottom))
        bottom->SetBookMark(true);
    auto floating = FloatingLayer();
    if (floating)
        ViewEvents::SetActive(floating->miniMapView, true);
    if (auto top = Region(chrome, &::Chrome::top))
        if (auto title = top->lblWorldListTitle.Get())
            ViewEvents::SetActive(title->Object(), false);
    // These two buttons are recomputed, not simply shown: if the throne came to peace while the
    // list was open, its button stays hidden.
    UpdateThroneStateChange();
    UpdateDragonTraval();
    if (auto left = Region(chrome, &::Chrome::left))
        left->SetWorkerBar(true);
    if (floating)
        floating->ShowFogArrow();
}

void ChromeMediator::SwitchRegions(SceneState state)
{
    // Every state other than CITY is treated as the map.
    const bool city = state == SceneState::CITY;
    auto chrome = Chrome();
    if (auto top = Region(chrome, &::Chrome::top))
        ViewEvents::SetActive(top->topMask, !city);
    if (auto bottom = Region(chrome, &::Chrome::bottom)) {
        bottom->arrowVisible(false);
        // There are three cases: the map hides the quest display, the city shows it once the
        // tutorial is complete, and the city during the tutorial leaves it unchanged until
        // FinishFTE shows it.
        if (!city)
            bottom->SetQuestVisible(false);
        else if (PlayerProxy::FTEComplete())
            bottom->SetQuestVisible(true);
        bottom->SetBookMark(!city);
    }
    if (auto left = Region(chrome, &::Chrome::left)) {
        left->SetWorkerBar(!city);
        ViewEvents::SetActive(left->Object(), !city);
    }
    if (auto right = Region(chrome, &::Chrome::rightLayout)) {
        right->SetChestButtonVisible(city);
        right->SetEventButtonVisible(city);
        right->SetDragonTravalButtonVisible(!city);
        right->SetDailyIapButtonVisible(city);
        right->SetIapRandomButtonVisible(city);
        // In the city the throne button depends on the throne's state, so the shared check
        // decides; on the map it is hidden outright.
        if (city) {
            UpdateThroneStateChange();
        } else {
            right->SetThroneWarButtonVisible(false);
            right->SetKVKBbuttonVisible(false);
        }
    }
    if (auto bottomLeft = Region(chrome, &::Chrome::bottomLeft)) {
        ViewEvents::SetActive(bottomLeft->btnSettings, city);
        if (auto task = bottomLeft->btnTask.Get())
            ViewEvents::SetActive(task->Object(), city);
        ViewEvents::SetActive(bottomLeft->btnGpsList, !city);
    }
    if (auto bottomRight = Region(chrome, &::Chrome::bottomRight)) {
        // In the city CheckSmallGame decides about the small game, as it does in FinishFTE, while
        // the map hides its button without asking.
        if (city) {
            bottomRight->CheckSmallGame();
            bottomRight->UpdateItemPoint();
        } else
            ViewEvents::SetActive(bottomRight->btnSmallGame, false);
    }
}

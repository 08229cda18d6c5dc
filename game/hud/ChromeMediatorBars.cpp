// The HUD mediator's rows for its screen regions: the march panel, the bars along the
// edges and the right list, and their part of the city/map switch and of the kingdom list.
#include "core/scene/SceneState.h"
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
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/map/MiniMapView.h"

namespace {

void SetShown(engine::SceneObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

template <typename T>
std::shared_ptr<T> Region(const std::shared_ptr<Chrome>& chrome, engine::Weak<T> Chrome::*field)
{
    return chrome ? (chrome.get()->*field).Get() : nullptr;
}

}

void ChromeMediator::UpdateMarchBars()
{
    auto left = Region(Chrome(), &::Chrome::left);
    auto city = CityProxy::Instance();
    if (left && city)
        left->UpdateMarch(city->GetMarchWorkers());
}

void ChromeMediator::FinishMarch(const ZRClient::WorkerPtr& job)
{
    if (!job || job->type != WorkerType::MARCH)
        return;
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
    if (auto bottomRight = Region(Chrome(), &::Chrome::bottomRight))
        bottomRight->SetAllianceHelpNumber(0);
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
    if (auto badge = bottomRight->allianceTipIco.Get())
        SetShown(badge->Object(), tips && tips->HaveTips());
    auto player = PlayerProxy::Instance();
    bottomRight->SetAllianceHelpNumber(tips && player ? tips->GetTipCountByType(player->allianceID(), AllianceTipConstants::HELP) : 0);
}

void ChromeMediator::FinishFTE()
{
    auto chrome = Chrome();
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
    if (right) {
        right->timeRefreshIapList();
        right->timeRefreshIapRandomList();
    }
    if (auto throne = ThroneBattleProxy::Instance())
        throne->GetThroneInfo([] { DefaultNotication::Send(MainGame::THRONE_STATE_CHANGE); });
}

void ChromeMediator::ShowWorldList()
{
    if (auto game = MainGame::Instance()) {
        if (auto map = game->map.Get())
            SetShown(map->Object(), false);
        SetShown(game->worldList.Get().get(), true);
    }
    auto chrome = Chrome();
    if (auto bottom = Region(chrome, &::Chrome::bottom))
        bottom->SetBookMark(false);
    auto floating = FloatingLayer();
    if (auto mini = floating ? floating->miniMapView.Get() : nullptr)
        SetShown(mini->Object(), false);
    if (auto top = Region(chrome, &::Chrome::top))
        if (auto title = top->lblWorldListTitle.Get())
            SetShown(title->Object(), true);
    if (auto right = Region(chrome, &::Chrome::rightLayout))
        right->SetDragonTravalButtonVisible(false);
    if (auto left = Region(chrome, &::Chrome::left))
        left->SetWorkerBar(false);
    if (floating)
        floating->HideFogArrow();
}

void ChromeMediator::HideWorldList()
{
    if (auto game = MainGame::Instance()) {
        if (auto map = game->map.Get())
            SetShown(map->Object(), true);
        SetShown(game->worldList.Get().get(), false);
        if (auto map = game->map.Get())
            map->Refresh();
    }
    auto chrome = Chrome();
    if (auto bottom = Region(chrome, &::Chrome::bottom))
        bottom->SetBookMark(true);
    auto floating = FloatingLayer();
    if (auto mini = floating ? floating->miniMapView.Get() : nullptr)
        SetShown(mini->Object(), true);
    if (auto top = Region(chrome, &::Chrome::top))
        if (auto title = top->lblWorldListTitle.Get())
            SetShown(title->Object(), false);
    if (auto right = Region(chrome, &::Chrome::rightLayout)) {
        auto dragons = DragonProxy::Instance();
        right->SetDragonTravalButtonVisible(dragons && dragons->getTravalDragon());
    }
    if (auto left = Region(chrome, &::Chrome::left))
        left->SetWorkerBar(true);
    if (floating)
        floating->ShowFogArrow();
}

void ChromeMediator::SwitchRegions(SceneState state)
{
    const bool city = state == SceneState::CITY;
    auto chrome = Chrome();
    if (auto top = Region(chrome, &::Chrome::top))
        SetShown(top->topMask.Get().get(), !city);
    if (auto bottom = Region(chrome, &::Chrome::bottom)) {
        bottom->arrowVisible(false);
        if (!city)
            bottom->SetQuestVisible(false);
        else if (PlayerProxy::FTEComplete())
            bottom->SetQuestVisible(true);
        bottom->SetBookMark(!city);
    }
    if (auto left = Region(chrome, &::Chrome::left)) {
        left->SetWorkerBar(!city);
        SetShown(left->Object(), !city);
    }
    if (auto right = Region(chrome, &::Chrome::rightLayout)) {
        right->SetEventButtonVisible(city);
        right->SetDragonTravalButtonVisible(!city);
        right->SetDailyIapButtonVisible(city);
        right->SetIapRandomButtonVisible(city);
        if (!city)
            right->SetKVKBbuttonVisible(false);
    }
    if (auto bottomLeft = Region(chrome, &::Chrome::bottomLeft)) {
        SetShown(bottomLeft->btnSettings.Get().get(), city);
        if (auto task = bottomLeft->btnTask.Get())
            SetShown(task->Object(), city);
        SetShown(bottomLeft->btnGpsList.Get().get(), !city);
    }
    if (auto bottomRight = Region(chrome, &::Chrome::bottomRight)) {
        if (city) {
            bottomRight->CheckSmallGame();
            bottomRight->UpdateItemPoint();
        } else
            SetShown(bottomRight->btnSmallGame.Get().get(), false);
    }
}

#include "game/hud/ChromeMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/Routine.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Chrome.h"
#include "game/hud/LeftButtonList.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/property/BuffNotication.h"
#include "game/items/ItemNotication.h"
#include "game/items/ResQuickGetListView.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerLevelupNotication.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/popup/QuickWindow.h"
#include <any>

namespace {

engine::Routine ShowLater(engine::Weak<PlayerLevelupView> panel, int32_t to)
{
    co_await engine::WaitSeconds(ChromeMediator::LEVELUP_DELAY);
    if (auto view = panel.Get())
        view->show(to);
}

}

ChromeMediator::ChromeMediator(const std::shared_ptr<::Chrome>& view) : Mediator(NAME, view), m_view(view) { }

ZR::MVC::NotificationInterests ChromeMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::SHOW_CITY, [this](const ZR::MVC::NotificationPtr&) { SwitchChromeView(SceneState::CITY); } },
        { SearchMapNotification::SHOW_MAP, [this](const ZR::MVC::NotificationPtr&) { SwitchChromeView(SceneState::MAP); } },
        { PlayerLevelupNotication::PLAYER_LEVELUP,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto levelup = std::dynamic_pointer_cast<PlayerLevelupNotication>(n))
                    ShowPlayerLevelup(levelup->to);
            } },
        { CloseWindowNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(n))
                    OnCloseWindow(closed->ID);
            } },
        { ResQuickGetNotication::RES_QUICK_GET,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto panel = ResQuickGet();
                if (auto asked = std::dynamic_pointer_cast<ResQuickGetNotication>(n); panel && asked)
                    panel->show(asked->itemType);
            } },
        { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdatePlayerResources(); } },
        { DefaultNotication::PLAYER_STATUS_CHANGE, [this](const ZR::MVC::NotificationPtr&) { SetPlayerStatus(); } },
        { DefaultNotication::INIT_PLAYER_STATUS, [this](const ZR::MVC::NotificationPtr&) { SetPlayerStatus(); } },
        { DefaultNotication::VIP_WORKER_UPDATE, [this](const ZR::MVC::NotificationPtr&) { UpdateVipWorker(); } },
        { DefaultNotication::PLAY_SMALL_FTE_VIP_ANIMATION,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto avatar = Avatar())
                    avatar->PlayVipAnimation();
            } },
        { UpdateBuildingNotication::UPDATE_BUILDING,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto resource = Resource())
                    resource->UpdateRes();
            } },
        { DefaultNotication::WORKER_DOING, [this](const ZR::MVC::NotificationPtr&) { DoingWork(); } },
        { WorkerNotication::WORKER_FINISH,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto finished = std::dynamic_pointer_cast<WorkerNotication>(n))
                    FinishWork(finished->worker);
            } },
        { WorkerNotication::WORKER_PAY,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto paid = std::dynamic_pointer_cast<WorkerNotication>(n);
                auto left = LeftLayout();
                if (auto bar = left ? left->payBuildingWorker.Get() : nullptr; bar && paid)
                    bar->ActivePayWorker(paid->worker, true);
            } },
        { BuffNotication::BUFF_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdatePlayerBuff(); } },
        { DefaultNotication::COLLECT_XP_EFFECT,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto avatar = Avatar())
                    avatar->PlayCollectXPEffects();
            } },
        { DefaultNotication::COLLECT_POWER_EFFECT,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto resource = Resource())
                    resource->PlayCollectPowerEffects();
            } },
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto panel = ResQuickGet();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                if (panel && panel->isShow() && changed && changed->item)
                    panel->setChangedItem(changed->item);
            } },
        { DefaultNotication::GOLD_NOT_ENOUGH,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto quick = QuickWindow::instance.Get())
                    quick->Hide();
                if (auto panel = ResQuickGet())
                    panel->closeImmediately();
            } },
    };
}

void ChromeMediator::OnRegister()
{
    SetPlayerStatus();
    UpdatePlayerResources();
    UpdatePlayerBuff();
    UpdateVipWorker();
}

std::shared_ptr<ZRResource> ChromeMediator::Resource() const
{
    auto chrome = Chrome();
    return chrome ? chrome->resource.Get() : nullptr;
}

std::shared_ptr<LeftButtonList> ChromeMediator::LeftLayout() const
{
    auto chrome = Chrome();
    return chrome ? chrome->leftLayout.Get() : nullptr;
}

void ChromeMediator::DoingWork()
{
    auto left = LeftLayout();
    auto city = CityProxy::Instance();
    if (!left || !city)
        return;
    for (const auto& job : city->GetBusyBuildWorkers())
        left->UpdateBuildingWorker(job);
}

void ChromeMediator::FinishWork(const ZRClient::WorkerPtr& job)
{
    if (!job || job->type != WorkerType::BUILDING)
        return;
    if (auto left = LeftLayout())
        left->RemoveBuilderWorker(job);
}

std::shared_ptr<ZRAvatar> ChromeMediator::Avatar() const
{
    auto chrome = Chrome();
    return chrome ? chrome->avatar.Get() : nullptr;
}

void ChromeMediator::SetPlayerStatus()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    if (auto avatar = Avatar()) {
        avatar->SetAvatar(player->Avatar());
        avatar->SetExp(player->CurrentExp(), player->TotalExp());
        avatar->SetLevel(player->Level());
        avatar->SetStamina(player->CurrentStamina(), player->TotalStamina());
        avatar->SetAction(player->CurrentAction(), player->TotalAction());
        avatar->SetVIP(player->GetVip());
        avatar->SetSkillStatus();
        avatar->SetAshStatus();
    }
    if (auto resource = Resource())
        resource->SetPower(player->GetPower(), player->diffPower);
}

void ChromeMediator::UpdatePlayerResources()
{
    auto player = PlayerProxy::Instance();
    auto chrome = Chrome();
    if (player && chrome) {
        if (auto resource = chrome->resource.Get()) {
            resource->SetFood(player->GetFood(), player->diffFood);
            resource->SetWood(player->GetWood(), player->diffWood);
            resource->SetStone(player->GetStone(), player->diffStone);
            resource->SetOre(player->GetOre(), player->diffOre);
            resource->SetSliver(player->GetSilver(), player->diffSilver);
        }
        if (auto gold = chrome->gold.Get())
            gold->SetGold(player->GetGold(), player->diffGold);
        if (auto resource = chrome->resource.Get())
            resource->UpdateRes();
    }
    if (auto panel = ResQuickGet())
        panel->updateOwn();
}

void ChromeMediator::UpdatePlayerBuff()
{
    if (auto avatar = Avatar())
        avatar->SetBuffEffect();
}

void ChromeMediator::UpdateVipWorker()
{
    if (auto avatar = Avatar())
        avatar->updateVIPActive();
}

std::shared_ptr<ResQuickGetListView> ChromeMediator::ResQuickGet() const
{
    auto chrome = Chrome();
    return chrome ? chrome->resQuickGet.Get() : nullptr;
}

void ChromeMediator::SwitchChromeView(SceneState state)
{
    CurrentScene::state = state;
    if (auto player = PlayerProxy::Instance())
        player->playerLevelup(player->Level());
}

void ChromeMediator::ShowPlayerLevelup(int32_t to)
{
    auto chrome = Chrome();
    if (!chrome || !chrome->Object() || !chrome->Object()->ActiveInHierarchy())
        return;
    chrome->StartCoroutine(ShowLater(chrome->playerLevelup, to));
}

// The dragon's dialog has had its turn: the first player level waiting behind it runs.
void ChromeMediator::OnCloseWindow(const std::string& windowId)
{
    if (windowId != WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG)
        return;
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    while (!player->levelups.empty()) {
        LevelupData next = std::move(player->levelups.front());
        player->levelups.pop_front();
        if (next.type != LevelupData::LEVELUP_TYPE::Player)
            continue;
        if (const auto* level = std::any_cast<int32_t>(&next.obj))
            player->playerLevelup(*level);
        return;
    }
}

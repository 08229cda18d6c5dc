/*
 * Connects the game's notifications to the HUD's widgets. ListNotificationInterests maps each
 * notification name to a handler, and the handlers read the current values from the proxies and
 * push them into the view, so most notifications serve only as a signal to look again. OnRegister
 * runs several of the same handlers once to fill the HUD at the start. Each widget is reached
 * through weak references and may be absent, in which case its update is skipped. Scene switches,
 * purchases and level-ups also pass through here, as they touch several parts at once.
 */
#include "game/hud/ChromeMediator.h"
#include "ui/widgets/ViewEvents.h"
#include "game/hud/MenuList.h"
#include "game/hud/InMapUI.h"
#include "game/map/Map.h"
#include "game/city/InCityUI.h"
#include "game/city/City.h"
#include "game/mainscene/MainGame.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "core/scene/WorldNotication.h"
#include "engine/Routine.h"
#include "game/city/UpdateBuildingNotication.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/IAPTypeConstants.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Bottom.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/Floating.h"
#include "game/hud/RightButtonList.h"
#include "game/catalogue/NetProxy.h"
#include "game/war/RallyStatusNotication.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/city/CityStateNotification.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/mail/MessageProxy.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "game/purchase/IapVO.h"
#include "core/utils/Translate.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include "game/hud/LeftButtonList.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/hud/ZRSwitch.h"
#include "game/quest/HelperProxy.h"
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

// Tells the purchases that get a toast and a refreshed offer list but no reward window;
// PurchaseComplete tests this before its other types.
bool IsCardFundOrDragon(int32_t type)
{
    using T = IAPTypeConstants;
    for (T kind : { T::WEEK_CARD, T::MONTH_CARD, T::QUARTER_CARD, T::YEAR_CARD, T::DRAGON_IAP, T::GROWTH_FUND_IAP })
        if (type == static_cast<int32_t>(kind))
            return true;
    return false;
}

// The panel is passed weakly and by value: the routine keeps its own copy across the wait without
// keeping the panel alive, and a panel destroyed in the meantime is simply not shown.
engine::Routine ShowLater(engine::Weak<PlayerLevelupView> panel, int32_t to)
{
    co_await engine::WaitSeconds(ChromeMediator::LEVELUP_DELAY);
    if (auto view = panel.Get())
        view->show(to);
}

}

ChromeMediator::ChromeMediator(const std::shared_ptr<::Chrome>& view) : Mediator(NAME, view), m_view(view) { }

// Handlers that need data cast the notification to its own type and do nothing if the cast fails;
// the others ignore the argument and reread the proxies.
ZR::MVC::NotificationInterests ChromeMediator::ListNotificationInterests()
{
    // Eight rally and war notifications share this handler, which tells them apart by name.
    const auto rally = [this](const ZR::MVC::NotificationPtr& n) { updateRallyStatus(n); };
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
                // The panel and the cast are both tested, as either can be missing on its own.
                if (auto asked = std::dynamic_pointer_cast<ResQuickGetNotication>(n); panel && asked)
                    panel->show(asked->itemType);
            } },
        { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdatePlayerResources(); } },
        { DefaultNotication::PLAYER_STATUS_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdatePlayerStatus(); } },
        { DefaultNotication::INIT_PLAYER_STATUS, [this](const ZR::MVC::NotificationPtr&) { SetPlayerStatus(); } },
        { DefaultNotication::VIP_WORKER_UPDATE, [this](const ZR::MVC::NotificationPtr&) { UpdateVipWorker(); } },
        { DefaultNotication::PLAY_SMALL_FTE_VIP_ANIMATION,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto avatar = Avatar())
                    avatar->PlayVipAnimation();
            } },
        { UpdateBuildingNotication::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr& n) { UpdateBuilding(n); } },
        { DefaultNotication::LOAD_MAP_START, [this](const ZR::MVC::NotificationPtr&) { LoadMapStart(); } },
        { DefaultNotication::LOAD_MAP_END, [this](const ZR::MVC::NotificationPtr&) { LoadMapEnd(); } },
        { DefaultNotication::UPDATE_TASK_LIST, [this](const ZR::MVC::NotificationPtr&) { UpdateKingdomTask(); } },
        { DefaultNotication::UPDATE_TIME_TASK_LIST, [this](const ZR::MVC::NotificationPtr&) { UpdateTimeTask(); } },
        { RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION, [this](const ZR::MVC::NotificationPtr&) { UpdateAllianceChange(); } },
        { DefaultNotication::UPDATE_NOTICE_TIP, [this](const ZR::MVC::NotificationPtr&) { UpdateAllianceIco(); } },
        { DefaultNotication::FINISH_FTE, [this](const ZR::MVC::NotificationPtr&) { FinishFTE(); } },
        { DefaultNotication::THRONE_TOWER_CHANGE, [this](const ZR::MVC::NotificationPtr&) { ThroneTowerChange(); } },
        { DefaultNotication::UPDATE_VIEW_POINT, [this](const ZR::MVC::NotificationPtr&) { UpdateViewPoint(); } },
        { WorldNotication::ENTER_WORLD, [this](const ZR::MVC::NotificationPtr&) { ShowWorldList(); } },
        { WorldNotication::EXIT_WORLD, [this](const ZR::MVC::NotificationPtr&) { HideWorldList(); } },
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
                // Passing true allows the rental time to fade in, which the bar then does only for
                // a new or extended rental.
                if (auto bar = left ? left->payBuildingWorker.Get() : nullptr; bar && paid)
                    bar->ActivePayWorker(paid->worker, true);
            } },
        { WorkerNotication::WORKER_CANCEL, [](const ZR::MVC::NotificationPtr&) { } },
        { IAPCompletedNotication::PURCHASE_COMPLETE, [this](const ZR::MVC::NotificationPtr& n) { PurchaseComplete(n); } },
        { RallyStatusNotication::RALLY_ATTACK_NOTIFICATION, rally },
        { RallyStatusNotication::RALLY_DEFEND_NOTIFICATION, rally },
        { RallyStatusNotication::RALLY_ATTACK_START_NOTIFICATION, rally },
        { RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, rally },
        { RallyStatusNotication::RALLY_ATTACK_CANCEL_NOTIFICATION, rally },
        { RallyStatusNotication::RALLY_DEFEND_CANCEL_NOTIFICATION, rally },
        { RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION, rally },
        { RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, rally },
        { CityStateNotification::SHOW_WATCH_TOWER_GLOW,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto glow = std::dynamic_pointer_cast<CityStateNotification>(n);
                // A notification of another type still lights the glow, with march type 0.
                ShowWatchGlow(glow ? glow->marchType : 0);
            } },
        { CityStateNotification::HIDE_WATCH_TOWER_GLOW, [this](const ZR::MVC::NotificationPtr&) { HideWatchGlow(); } },
        { DefaultNotication::MESSAGE_DOWNLOAD, [this](const ZR::MVC::NotificationPtr&) { UpdateMessageTipIco(); } },
        { DefaultNotication::MESSAGE_READ, [this](const ZR::MVC::NotificationPtr&) { UpdateMessageTipIco(); } },
        { DefaultNotication::MESSAGE_DELETE, [this](const ZR::MVC::NotificationPtr&) { UpdateMessageTipIco(); } },
        { DefaultNotication::UPDATE_CITY_DEFENSE, [this](const ZR::MVC::NotificationPtr&) { UpdateCityDefense(); } },
        { DefaultNotication::THRONE_STATE_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdateThroneStateChange(); } },
        { DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr&) { UpdateDragonTraval(); } },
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
                // Only an open panel is told of the changed item, but the items badge is refreshed
                // in either case.
                if (panel && panel->isShow() && changed && changed->item)
                    panel->setChangedItem(changed->item);
                ChangePlayerItemPoint();
            } },
        { ItemNotication::PLAYER_ITEM_NEW_POINT_CHANGE, [this](const ZR::MVC::NotificationPtr&) { ChangePlayerItemPoint(); } },
        { DefaultNotication::UPDATE_CAVE_MONSTER_INFO,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto region = BottomRightRegion())
                    region->CheckSmallGame();
            } },
        { DefaultNotication::GOLD_NOT_ENOUGH,
            [this](const ZR::MVC::NotificationPtr&) {
                // Both quick panels are put away when gold runs short, each on its own, so one
                // being absent does not keep the other open.
                if (auto quick = QuickWindow::instance.Get())
                    quick->Hide();
                if (auto panel = ResQuickGet())
                    panel->closeImmediately();
            } },
        { DefaultNotication::SHOW_HIDE_BOTTOM_CHAT, [this](const ZR::MVC::NotificationPtr&) { ShowBottomChat(); } },
    };
}

void ChromeMediator::ShowBottomChat()
{
    auto chrome = Chrome();
    auto bottom = chrome ? chrome->bottom.Get() : nullptr;
    if (auto strip = bottom ? bottom->bottemChatView.Get() : nullptr)
        strip->Display(true);
}

// The notifications only report changes, so what is already known is drawn here once. The builder
// bars are subscribed first, before the calls that fill them.
void ChromeMediator::OnRegister()
{
    SubscribeBuilderBars();
    SetPlayerStatus();
    UpdatePlayerResources();
    UpdatePlayerBuff();
    UpdateVipWorker();
    InitBars();
    UpdateCityDefense();
}

void ChromeMediator::UpdateCityDefense()
{
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    auto model = CityProxy::Instance();
    // The walls smoke while the defence is below its full capacity: with a capacity of 5000, 4999
    // smokes and 5000 does not. Without the city scene or the model the smoke is left as it is.
    if (auto smoke = city ? city->wallsSmokeEffect.Get() : nullptr; smoke && model)
        smoke->SetActive(CityProxy::getTotalCityDefenseCapacity() > static_cast<float>(model->City.defence));
}

std::shared_ptr<ZRResource> ChromeMediator::Resource() const
{
    auto chrome = Chrome();
    return chrome ? chrome->resource.Get() : nullptr;
}

std::shared_ptr<BottomRight> ChromeMediator::BottomRightRegion() const
{
    auto chrome = Chrome();
    return chrome ? chrome->bottomRight.Get() : nullptr;
}

void ChromeMediator::ChangePlayerItemPoint()
{
    if (auto region = BottomRightRegion())
        region->UpdateItemPoint();
}

std::shared_ptr<LeftButtonList> ChromeMediator::LeftLayout() const
{
    auto chrome = Chrome();
    return chrome ? chrome->leftLayout.Get() : nullptr;
}

// Refreshes the march bars first, because they do not depend on the left list or the city model,
// whose absence ends the method early.
void ChromeMediator::DoingWork()
{
    UpdateMarchBars();
    auto left = LeftLayout();
    auto city = CityProxy::Instance();
    if (!left || !city)
        return;
    // Each busy builder is handed over on every such notification, which is how a time left on a
    // button moves on.
    for (const auto& job : city->GetBusyBuildWorkers())
        left->UpdateBuildingWorker(job);
}

// The march side is given every finished job, while only building jobs free a builder button.
void ChromeMediator::FinishWork(const ZRClient::WorkerPtr& job)
{
    FinishMarch(job);
    if (!job || job->type != WorkerType::BUILDING)
        return;
    if (auto left = LeftLayout())
        left->RemoveBuilderWorker(job);
}

// Announces a finished purchase, then refreshes the list it came from. The toast is shown for
// every type with a valid row; the reward window and the choice of list depend on the type.
void ChromeMediator::PurchaseComplete(const ZR::MVC::NotificationPtr& n)
{
    auto done = std::dynamic_pointer_cast<IAPCompletedNotication>(n);
    if (!done || !done->iapGDS)
        return;
    // A reference suffices because done holds the notification, and with it the row, until the
    // method returns.
    const IapGDS& row = *done->iapGDS;
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.purchase.successfully", { { "name", ZR::Translate(row.iap_name) } }), "common_tanhao", 0);
    const int32_t type = row.iap_type;
    auto chrome = Chrome();
    auto right = chrome ? chrome->rightLayout.Get() : nullptr;
    if (IsCardFundOrDragon(type)) {
        // What was bought leaves the list or changes its limits: the offers are asked anew.
        if (right)
            right->timeRefreshIapList();
        return;
    }
    // Types outside this set get the toast and nothing more.
    if (type != 1 && type != 2 && type != 8 && type != 11 && type != 99)
        return;
    auto pack = std::make_shared<ZRClient::IapVO>(row.iap_id, 0, 0, row, -1, std::nullopt);
    // Set before the pack is handed to the window, which receives it as its data.
    pack->isShowComplete = true;
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::IAPREWARDVIEW_DIALOG), std::string(ContentID::IAPREWARDVIEW_CONTENT), pack,
            std::string(WindowStyle::TRANSFORM_BIG_WINDOW));
    // Tested only now, so that the reward window opens even when the button list is absent.
    if (!right)
        return;
    // Types 8 and 99 each have a list of their own; 1, 2 and 11 share the general one.
    if (type == 8)
        right->timeRefreshDailyList();
    else if (type == 99)
        right->timeRefreshIapRandomList();
    else
        right->timeRefreshIapList();
}

namespace {

// The first "{0}" of text replaced; a translation is outside text, so no format parser.
std::string WithArgument(std::string text, const std::string& argument)
{
    // The mark is three characters long, hence the 3 below. A text without it comes back
    // unchanged, and an argument that itself contains the mark is not expanded again.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, argument);
    return text;
}

}

// Handles the shared rally notifications in independent steps: refresh the data or the war glow,
// tell the player, then clear the notice. The steps test name and payload separately, so a
// notification without the expected payload type still gets its refresh.
void ChromeMediator::updateRallyStatus(const ZR::MVC::NotificationPtr& n)
{
    const auto& name = n->Name();
    auto notice = std::dynamic_pointer_cast<RallyStatusNotication>(n);
    // Three ways: an update redraws the war glow from data already held, a failed ice fight asks
    // for nothing, and every other name requests the rally list anew.
    if (name == RallyStatusNotication::UPDATE_RALLY_NOTIFACTION) {
        if (auto region = BottomRightRegion())
            region->UpdateAllianceWar();
    } else if (name != RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION) {
        if (auto net = NetProxy::Instance())
            net->OnGetHallofwarRallyList();
    }
    // Three entries are required because the second and third are read below; a shorter list shows
    // no toast.
    if (name == RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION && notice && notice->text.size() >= 3) {
        const auto& tag = notice->text[1];
        // The tag is put in brackets only if there is one: "ABC" and "Bob" give "(ABC)Bob", an
        // empty tag gives "Bob".
        const std::string argument = (tag.empty() ? std::string() : "(" + tag + ")") + notice->text[2];
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(WithArgument(ZR::Translate("toaster.war.defence.begun"), argument), "common_tanhao", 0);
    }
    if (name == RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION)
        ZRAlert::Show(ZR::Translate("alert.server.fight.failure.ice"), ZR::Translate("common.confirm"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
    // Comes last, after the player has been told; a notice without this string has nothing to
    // clear.
    if (notice && !notice->resString.empty())
        if (auto net = NetProxy::Instance())
            net->ClearNotify(notice->resString);
}

std::shared_ptr<ZRAvatar> ChromeMediator::Avatar() const
{
    auto chrome = Chrome();
    return chrome ? chrome->avatar.Get() : nullptr;
}

// Draws the whole avatar block and the power from the player proxy. Without a player nothing is
// touched, so the old values stay on screen.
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

// Pushes every amount together with its latest difference. The quick-get panel is refreshed even
// when the player or the HUD is missing, since it is looked up separately.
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
        // Runs after the five amounts and the gold have been set, so it works on the new values.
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
    UpdateVipBars();
    if (auto avatar = Avatar())
        avatar->updateVIPActive();
}

std::shared_ptr<ResQuickGetListView> ChromeMediator::ResQuickGet() const
{
    auto floating = FloatingLayer();
    return floating ? floating->resQuickGet.Get() : nullptr;
}

// Any building change refreshes the resource bar; only a castle that has just changed level goes
// on to the helper on the scene switch.
void ChromeMediator::UpdateBuilding(const ZR::MVC::NotificationPtr& n)
{
    if (auto resource = Resource())
        resource->UpdateRes();
    auto changed = std::dynamic_pointer_cast<UpdateBuildingNotication>(n);
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& building = changed ? changed->BuildingVO() : nullptr;
    if (!building || building->type_id != static_cast<int32_t>(BuildingConstants::CASTLE) || building->status != 1 || !building->IsLevelChange)
        return;
    auto chrome = Chrome();
    auto sceneSwitch = chrome ? chrome->sceneSwitch.Get() : nullptr;
    if (!sceneSwitch)
        return;
    // The effect belongs to the one level at which the helper opens: if that is 5, reaching 5
    // shows it and reaching 6 does not. CheckHelper runs for each castle level.
    if (building->level == HelperProxy::GetOpenLevel())
        sceneSwitch->ShowHideHelperEffect(true);
    sceneSwitch->CheckHelper();
}

// Records the new scene, then adapts the HUD to it: regions, builder buttons, scene switch,
// floating layer and radial menu. States other than city and map are recorded but leave the HUD as
// it was.
void ChromeMediator::SwitchChromeView(SceneState state)
{
    // Set before anything else, and even without a HUD, because other code such as
    // BottomRight::CheckSmallGame reads the scene from here.
    CurrentScene::state = state;
    auto chrome = Chrome();
    if (chrome && (state == SceneState::CITY || state == SceneState::MAP)) {
        const bool city = state == SceneState::CITY;
        SwitchRegions(state);
        if (auto left = chrome->leftLayout.Get()) {
            ViewEvents::SetActive(left->freeBuildingWorker, city);
            ViewEvents::SetActive(left->payBuildingWorker, city);
        }
        if (auto sceneSwitch = chrome->sceneSwitch.Get()) {
            ViewEvents::SetActive(sceneSwitch->btnCity, city);
            ViewEvents::SetActive(sceneSwitch->btnMap, !city);
            ViewEvents::SetActive(sceneSwitch->btnWorldList, !city);
            // The two branches mirror each other: the city hides the activity tip and brings out
            // the helper, the map checks the tip and puts the helper away.
            if (city) {
                ViewEvents::SetActive(sceneSwitch->activityTip, false);
                sceneSwitch->CheckHelper();
                sceneSwitch->ShowHelper();
            } else {
                sceneSwitch->CheckTipState();
                ViewEvents::SetActive(sceneSwitch->btnHelper, false);
                sceneSwitch->HideHelper();
            }
        }
        if (auto mail = MessageProxy::Instance(); mail && city)
            mail->NotifyRallyInfo();
        SwitchFloating(state);
        MakeSceneMenuCurrent(city);
    }
    // Outside the scene test, so the current level is reported after every switch, whatever the
    // state and with or without a HUD.
    if (auto player = PlayerProxy::Instance())
        player->playerLevelup(player->Level());
}

// The radial menu of the scene now shown is the one taps open.
void ChromeMediator::MakeSceneMenuCurrent(bool city)
{
    auto game = MainGame::Instance();
    if (!game)
        return;
    // Stays empty when any link of the chain below is missing, and the current menu is then kept.
    std::shared_ptr<MenuList> menu;
    if (city) {
        auto scene = game->city.Get();
        auto ui = scene ? scene->cityUI.Get() : nullptr;
        // The city holds its menu as a scene object, so the component must be fetched from it; the
        // map refers to the component directly.
        auto object = ui ? ui->circleMenu.Get() : nullptr;
        menu = object ? object->GetComponent<MenuList>() : nullptr;
    } else {
        auto scene = game->map.Get();
        auto ui = scene ? scene->mapUI.Get() : nullptr;
        menu = ui ? ui->circleMenu.Get() : nullptr;
    }
    // Assigned only on a real change, so switching to the scene already shown leaves the reference
    // untouched.
    if (menu && game->currentMenuList.Get() != menu)
        game->currentMenuList = menu;
}

// Starts the delayed level-up panel on the HUD itself. A HUD that is missing or hidden in the
// hierarchy starts nothing, and this level is then not shown later from here.
void ChromeMediator::ShowPlayerLevelup(int32_t to)
{
    auto chrome = Chrome();
    if (!chrome || !chrome->Object() || !chrome->Object()->ActiveInHierarchy())
        return;
    auto floating = chrome->floating.Get();
    // Without a floating layer an empty reference is passed: the routine waits out its delay and
    // ends without showing anything.
    chrome->StartCoroutine(ShowLater(floating ? floating->playerLevelup : engine::Weak<PlayerLevelupView> {}, to));
}

// The dragon's dialog has had its turn: the first player level waiting behind it runs.
void ChromeMediator::OnCloseWindow(const std::string& windowId)
{
    // Every window's closing arrives here; only the dragon dialog holds up the queue.
    if (windowId != WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG)
        return;
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // Entries of other kinds ahead of the first player level are discarded on the way. With a
    // queue of one other entry, player 12 and player 13, the first is dropped, 12 runs and 13
    // waits for the next closing.
    while (!player->levelups.empty()) {
        // Moved out before pop_front, which destroys the element that front refers to.
        LevelupData next = std::move(player->levelups.front());
        player->levelups.pop_front();
        if (next.type != LevelupData::LEVELUP_TYPE::Player)
            continue;
        // The pointer form of any_cast gives null for another type instead of throwing; such an
        // entry is still used up and ends the search.
        if (const auto* level = std::any_cast<int32_t>(&next.obj))
            player->playerLevelup(*level);
        return;
    }
}

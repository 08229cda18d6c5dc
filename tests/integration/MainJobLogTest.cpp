// The main job against the development world logs no error: after the login the main scene
// runs a while on the manual clock, the map is entered and left, and the main dialogs open
// with the world's data; no error line, no missing table and no untranslated text.
#include "tests/support/SourcePaths.h"
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/resources/PrefabManager.h"
#include "content/ContentServices.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneDump.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "ui/pages/TabPanel.h"
#include "core/reward/AllianceButton.h"
#include "game/alliance/AllianceProxy.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceCommentView.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDonateRank.h"
#include "game/alliance/AllianceGift.h"
#include "game/war/AllianceWarHistory.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/AllianceWarNavigation.h"
#include "game/war/AllianceWarView.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "game/alliance/AllianceInvites.h"
#include "game/alliance/AllianceMembersView.h"
#include "game/alliance/EmbassyView.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/alliance/AllianceProxy.h"
#include "game/march/MarchVO.h"
#include "game/march/SelectTroopList.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarRallyItem.h"
#include "game/war/AllianceWarRallyView.h"
#include "game/war/AllianceTerritoryInfo.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "ui/alert/ZRAlert.h"
#include "game/city/BuildingLayer.h"
#include "game/city/UnlockFlag.h"
#include "game/city/CityMediator.h"
#include "game/city/BaseBuilding.h"
#include "game/city/Slot.h"
#include "game/city/CityProxy.h"
#include "core/records/ZRGameVO.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/ChatProxy.h"
#include "game/hud/MenuListItemVO.h"
#include "game/player/PlayerVO.h"
#include "engine/ui/UIInput.h"
#include "game/alliance/AlliancePageItems.h"
#include "game/alliance/AllianceResearchBoardView.h"
#include "game/alliance/AllianceResearchDetail.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchListView.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceStore.h"
#include "game/alliance/AllianceStoreHistory.h"
#include "game/alliance/AllianceStoreList.h"
#include "game/equip/EquipCraftingView.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipmentDetailView.h"
#include "game/equip/PlayerEquipListView.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/EquipTypeListView.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/equip/MaterialsTabView.h"
#include "game/equip/StorageBoxListGridItem.h"
#include "game/equip/StorageBoxListView.h"
#include "game/items/ItemProxy.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/war/WorldList.h"
#include "game/war/WorldListItem.h"
#include "game/hud/ZRSwitch.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/AllianceMessageToAllTemplate.h"
#include "game/social/mail/AllianceTemplate.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/PrivateTemplate.h"
#include "engine/ui/UIInput.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/mail/NewsListItem.h"
#include "game/social/mail/NewsTemplate.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutSingleDialog.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <filesystem>
#include "game/dragon/DragonDialog.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/loginchest/ActivityLoginView.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "game/events/loginchest/ObtainChestView.h"
#include "game/events/sevendays/SevenDaysLoginView.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonStageDialogs.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "game/dragon/DragonTalentView.h"
#include "game/dragon/DragonTravalConfirm.h"
#include "game/dragon/DragonUpgradeSkill.h"
#include "game/property/HelperNavigation.h"
#include "game/purchase/IAPRewardView.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/IAPView.h"
#include "game/catalogue/NetProxy.h"
#include "content/tables/TroopTables.h"
#include "game/events/smallgame/SmallGame.h"
#include "game/events/smallgame/SmallGameBoard.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "game/city/City.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/events/activity/ActivityNavigation.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityRewardDisplayView.h"
#include "game/events/activity/ActivityTabEventView.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "game/events/activity/ActivityTopUpView.h"
#include "game/mainscene/MainGame.h"
#include "game/war/KingListContent.h"
#include "game/war/ThroneHelpContent.h"
#include "game/war/ThroneInfo.h"
#include "game/war/ThroneInfoContent.h"
#include "game/war/ThroneSelectFlag.h"
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "game/war/AllianceTerritoryResource.h"
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/popup/QuickWindow.h"
#include "game/map/MapCellVO.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryBuilding.h"
#include "game/war/AllianceTerritoryFlag.h"
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "game/war/AllianceTerritoryTutorialView.h"
#include "game/war/ThroneTitleInfo.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "game/war/ThroneTitleInfoItem.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "game/war/ThroneTitleInfoPlayer.h"
#include "game/war/ThroneTitleGrant.h"
#include "engine/ui/UIGrid.h"
#include "ui/pages/TabPanel.h"
#include <stdexcept>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Both tests share one pattern: drive the client against the fixture's server, move the clock with
// Run, scan the scene with CollectUntranslated while something is on screen, and at the end turn
// what gathered in errors and untranslated into failures. Neither collection fails a test by
// itself, so a new test on this fixture needs the two closing loops as well.
class MainJobLogTest : public ClientFixture {
protected:
    // The base class goes first because the lines after it use its folder, server and app. The log
    // listener goes last, so that lines logged while the fixture is being set up are not held
    // against the test. The client itself starts later, when the test body calls StartUp().
    void SetUp() override
    {
        ClientFixture::SetUp();
        // The built-in resources the executable ships: texts, the terrain library and the
        // placeholder pictures (the cave screen waits for its chest picture).
        for (const char* asset : { "Json", "-MapLib.bytes", "pictures.txt" })
            std::filesystem::copy(std::filesystem::path(testsupport::AssetsDir()) / asset, folder.root / "builtin" / asset,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        // The client is pointed at the fixture's own server before a test calls StartUp(), since
        // the login has to find that address in place.
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        // A frame counts as 0.05 s of game time however long it really takes, so Run(1) is about
        // 20 frames and Run(20) about 400. Frames can therefore pass faster than the server
        // answers. Where a reply may be late, wait with Pump on a condition instead of a longer
        // Run.
        app.GetClock().SetFrameLength(0.05);
        InstallContentServices();
        // The server's time is a fixed number and not the machine's clock, so the time it starts
        // from does not depend on the day of the run.
        server.SetServerTime(1767000000);
        // A line is kept for its type (Error or Exception) or for its text: the words "not find"
        // count whatever the type, so a missing table reported as a mere warning still fails the
        // test. Other warnings are let through. The callback captures this, which is why TearDown
        // has to remove it by the id kept here.
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception
                || m.find("not find") != std::string::npos)
                errors.push_back(m);
        });
    }
    // The listener is removed before the base class takes the client down. Lines logged during the
    // shutdown are thus not collected, and the callback does not outlive the fixture it points to.
    void TearDown() override
    {
        engine::Log::Remove(m_log);
        ClientFixture::TearDown();
    }

    // Runs the frame loop for seconds of the manual clock.
    void Run(float seconds)
    {
        // The end time is fixed once and the frames run until the clock has passed it, so
        // Run(0.5f) takes about ten frames. The ASSERT leaves Run alone, not the calling test: if
        // the pump gives up, the failure is recorded and the caller goes on to its next check.
        const float until = engine::Time::TimeSinceStart() + seconds;
        ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    }

    // The frame is looked up anew at each use and is null as long as there is no frame manager, so
    // the first steps of the session test the result before they use it.
    std::shared_ptr<ZRFrame> Frame()
    {
        auto manager = ZRFrameManager::Instance();
        return manager ? manager->ZRFrame() : nullptr;
    }

    // The current content of an open window as T; null without the window or the content.
    template <typename T>
    std::shared_ptr<T> Shown(std::string_view window)
    {
        // The cast also gives null when the window shows content of another type. One null check
        // in the caller thus covers a window that did not open, one without content and one with
        // the wrong content. The window is asked for what it shows now, so after a change of
        // content the same call can give another result.
        auto frame = Frame();
        auto shown = frame ? frame->GetWindow(std::string(window)) : nullptr;
        return shown ? std::dynamic_pointer_cast<T>(shown->getCurrentContent()) : nullptr;
    }

    // Texts shown untranslated ("@@key") in the scene.
    void CollectUntranslated()
    {
        // A key is a run of letters, digits, underscores, dots and hyphens after "@@", so
        // "@@shop.title 5" gives "@@shop.title". The scan sees the scene as it stands at the call:
        // it has to come while the dialog is open, after the frames that fill it and before the
        // windows are closed.
        static const std::regex marked("@@[A-Za-z0-9_.\\-]+");
        const std::string dump = engine::DumpScenes(app.Scenes());
        // The matches point into dump, so the text has to be a named variable that lives as long
        // as the loop; iterating over the call's temporary result would leave the iterator with
        // freed memory. The set takes a key once, so a text found by twenty scans makes one
        // failure line.
        for (auto it = std::sregex_iterator(dump.begin(), dump.end(), marked); it != std::sregex_iterator(); ++it)
            untranslated.insert(it->str());
    }

    // Written by the log listener in the order of the log, repeats included, so that the failures
    // at the end read like the log itself.
    std::vector<std::string> errors;
    // Filled by CollectUntranslated over the whole session, without duplicates and in sorted
    // order.
    std::set<std::string> untranslated;

private:
    // The listener's id from Log::OnMessage, kept for the removal in TearDown.
    engine::Log::Id m_log { 0 };
};

// One entry of the dialog table: what ZRFrameManager::Open needs, the window's id, the id of the
// content put into it and the window's style. The window id is also what the test looks for in the
// frame's list of open windows.
struct Dialog {
    std::string window, content, style;
};

}

// One long session in which the steps build on each other: invitations, recalls, combines, claims
// and unlocks change the world's state, and later counts rely on it. Moving a block can therefore
// change what another one finds. An ASSERT that fails ends the test at once, before the closing
// loops, so the collected log lines and texts are then not reported.
TEST_F(MainJobLogTest, TheCityTheMapAndTheMainDialogsRunWithTheWorldsDataWithoutAnErrorLine)
{
    StartUp();
    // Two conditions together mark the main scene: the settings are initialised and the start-up
    // object is gone. The leading :: is needed because inside the test plain StartUp names the
    // fixture's method, which hides the class.
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    // Twenty seconds of the clock, some 400 frames, let the city's timers and delayed work run and
    // log what they have to before a dialog is opened.
    Run(20);
    CollectUntranslated();

    // The map is entered by the notification, given five seconds to build, and scanned before the
    // way back, since its texts leave the screen with it. The three seconds after CITY_COMMAND let
    // the city return before the dialogs open over it.
    DefaultNotication::Send(SearchMapNotification::MAP_COMMAND);
    Run(5);
    CollectUntranslated();
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    Run(3);

    // The settings window is listed twice with two contents, which works because the loop closes
    // the windows between entries. Ids without a constant at hand are written as text, and the
    // constants are turned into std::string so that both kinds fit the same struct.
    const std::vector<Dialog> dialogs {
        { std::string(WindowID::TASKVIEW_DIALOG), std::string(ContentID::TASKVIEW_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::SETTTINGS_DIALOG), std::string(ContentID::SETTINGS_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::SETTTINGS_DIALOG), std::string(ContentID::SETTINGS_RANK), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::MESSAGE_DIALOG), std::string(ContentID::MESSAGE_LIST), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::ITEM_NAVIGATION_DIALOG), std::string(ContentID::ITEM_NAVIGATION), std::string(WindowStyle::BIG_TAB_WINDOW) },
        { std::string(WindowID::ALLIANCE_HELP_LIST), std::string(ContentID::ALLIANCE_HELP_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::VIPVIEW_DIALOG), std::string(ContentID::VIPVIEW_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::PLAYER_BUFF_DIALOG), std::string(ContentID::PLAYER_BUFF), std::string(WindowStyle::POP_WINDOW) },
        { "activity_dialog", "activity_content", std::string(WindowStyle::POP_BIG_WINDOW) },
        { "city_troopnavigationdialog", "city_troop_navigation", std::string(WindowStyle::POP_WINDOW) },
        { "researchboardview_dialog", "researchboardview_content", std::string(WindowStyle::POP_WINDOW) },
        { "hospitallistview_dialog", "hospitallistview_content", std::string(WindowStyle::POP_BIG_WINDOW) },
        { "equip_type_board_dialog", "equip_type_board_content", std::string(WindowStyle::POP_BIG_WINDOW) },
        { "equip_materials_dialog", "equip_materials_content", std::string(WindowStyle::POP_BIG_WINDOW) },
        { std::string(WindowID::DAILY_IAP_DIALOG), std::string(ContentID::DAILY_IAP_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
    };
    // Only dialogs whose content has a template: the others are not part of the client yet.
    auto templates = PrefabManager::Instance();
    // The template list decides below which entries are opened, so the test cannot go on without
    // it.
    ASSERT_NE(templates, nullptr);
    int opened = 0;
    // GetContentPath is called for its exception, not for its result: std::out_of_range means the
    // content has no template, and the entry is skipped before it is counted. Another kind of
    // exception is not caught and fails the test. The trace adds the window's id to a failure
    // inside the loop.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.window);
        try {
            templates->GetContentPath(d.content);
        } catch (const std::out_of_range&) {
            continue;
        }
        ++opened;
        // After a second of frames the window has to be in the frame's list under the id it was
        // opened with. The dialog gets no data ({}), so it has to come up from what the client
        // already holds or asks for itself.
        ZRFrameManager::Open(d.window, d.content, {}, d.style);
        Run(1);
        auto frame = Frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(std::find(frame->windowList.begin(), frame->windowList.end(), d.window), frame->windowList.end()) << d.window << " is not open";
        CollectUntranslated();
        // Closing needs frames too: the half second lets the window go before the next one opens.
        // The later steps end in the same pair of calls for the same reason.
        frame->CloseAllOpenWindows();
        Run(0.5f);
    }
    // Skipping entries without a template could leave the loop with nothing to do and still pass.
    // At least five of the fifteen entries must really have been opened.
    EXPECT_GE(opened, 5) << "too few of the main dialogs have templates to check";
    // The lord's own profile, with the player's record.
    if (auto player = PlayerProxy::Instance()) {
        // The record travels to the dialog inside a std::any, here explicitly wrapped. The content
        // can take it out only as the exact type that was put in, so the type passed here is part
        // of the dialog's contract.
        ZRFrameManager::Open(WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::PLAYER_INFO_VIEW, std::any(player->getApiPlayerInfoVO()), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        CollectUntranslated();
        if (auto frame = Frame())
            frame->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The pack store on the world's offers, then the details of its first pack.
    if (auto payment = PaymentProxy::Instance()) {
        // The store is opened through the proxy, as the rest of the client can do it, and not by
        // ZRFrameManager::Open, so the proxy's own choice of window and content is under test as
        // well.
        payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
        Run(1);
        auto store = Frame() ? Frame()->GetWindow(std::string(WindowID::PAYMENT_DIALOG)) : nullptr;
        ASSERT_NE(store, nullptr);
        auto packs = std::dynamic_pointer_cast<IAPView>(store->getCurrentContent());
        ASSERT_NE(packs, nullptr);
        // This check also guards the next line, which takes the first pack of the first page by
        // front().
        ASSERT_FALSE(packs->itemDataList.empty()) << "the store shows no page of the world's offers";
        // The details come up in a window of their own, so the result is looked for under another
        // id while the store stays open beneath.
        packs->OnClickPaymentMore(std::any(packs->itemDataList.front().voList.front()));
        Run(1);
        auto details = Frame()->GetWindow(std::string(WindowID::IAPREWARDVIEW_DIALOG));
        ASSERT_NE(details, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<IAPRewardView>(details->getCurrentContent()), nullptr);
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The random pack the world drew, from the HUD's dialog.
    if (auto net = NetProxy::Instance()) {
        // The list of random packs is requested first and gets a second of frames, so that its
        // reply can be in before the dialog that shows the pack opens.
        net->OnIapRandomList();
        Run(1);
        ZRFrameManager::Open(WindowID::IAP_RANDOM_DIALOG, ContentID::IAP_RANDOM_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto random = Frame() ? Frame()->GetWindow(std::string(WindowID::IAP_RANDOM_DIALOG)) : nullptr;
        ASSERT_NE(random, nullptr);
        auto offer = std::dynamic_pointer_cast<IAPRandomView>(random->getCurrentContent());
        ASSERT_NE(offer, nullptr);
        // The item widget and its record are checked apart: a missing widget would crash the next
        // line and so ends the test, while a widget without a pack is an ordinary failure.
        ASSERT_NE(offer->item.Get(), nullptr);
        EXPECT_NE(offer->item.Get()->iapVO, nullptr) << "the dialog shows no drawn pack";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The event centre stands in the city with its mark while the world's events are
    // unseen; the running event's page opens in the point event dialog, its log tab asks
    // the world's log, a log entry opens its rewards; then the top-up tiers.
    {
        // The chain from the game to the city is walked with a null check at each step, so a
        // missing scene shows as a failed assertion and not as a crash.
        auto game = MainGame::Instance();
        auto city = game ? game->city.Get() : nullptr;
        ASSERT_NE(city, nullptr);
        auto centre = city->activityBuilding.Get();
        ASSERT_NE(centre, nullptr) << "the event centre";
        // The mark can be checked only here, before the steps below open an event's page and so
        // may count as having seen it.
        EXPECT_TRUE(centre->tip.Get()->Object()->ActiveSelf()) << "nothing of the world's events is seen";
        auto activities = ActivityProxy::Instance();
        ASSERT_NE(activities, nullptr);
        ASSERT_NE(activities->mainActivity, nullptr) << "the world's running event";
        // Turns the request with its callback into a plain call: the callback stores the page and
        // the frames run until it is there. The wait uses EXPECT because gtest's ASSERT macros
        // need a function that returns void, and this lambda returns the page.
        const auto pageOf = [&](const ZRClient::ActivityPtr& activity) {
            ZRView::PaymentDataPtr page;
            NetProxy::Instance()->OnGetActivityInfoInstant(activity->id, [&](const ZRView::PaymentDataPtr& p) { page = p; });
            EXPECT_TRUE(Pump([&] { return page != nullptr; }));
            // The page is tied by hand to the activity it was asked for, since the window receives
            // the page alone. Without a reply there is nothing to tie.
            if (page)
                page->info = activity;
            // Null when no reply came in time; both callers assert on it before they open a
            // window.
            return page;
        };
        auto page = pageOf(activities->mainActivity);
        ASSERT_NE(page, nullptr);
        ZRFrameManager::Open(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_CONTENT, std::any(page), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        // The window is kept in a variable because the steps below change its content and come
        // back: the log entry's rewards replace the event page in this same window, and OnBack
        // restores it.
        auto eventWindow = Frame()->GetWindow(std::string(WindowID::ACTIVITY_KVK_DIALOG));
        ASSERT_NE(eventWindow, nullptr);
        auto events = std::dynamic_pointer_cast<ActivityPaymentView>(eventWindow->getCurrentContent());
        ASSERT_NE(events, nullptr);
        // An event with groups would have a further page; this one must have its details and its
        // log and nothing more.
        EXPECT_EQ(events->tabPage.Get()->NumPages(), 2) << "details and log, no groups";
        auto details = events->Activity_tab_event.Get();
        EXPECT_EQ(details->second_list.Get()->Object()->ChildCount(), 4) << "the world's four ways to earn points";
        CollectUntranslated();
        // The tab is switched by its index together with its name, as the tab bar reports it. The
        // log is filled from the server, hence the second of frames before its size is read.
        events->tabPage.Get()->Tab_ToggleSelected(1, std::string(ActivityPaymentView::TAB_LOG));
        Run(1);
        auto log = events->Activity_tab_log.Get();
        ASSERT_EQ(log->logList.size(), 1u) << "the world's past period";
        CollectUntranslated();
        // The search goes two levels deep, from the log's rows to the entries in each row's grid.
        // It takes the first entry whose check button is active; the test on ranked keeps that
        // first one, because the nested loops are not left early.
        std::shared_ptr<ActivityLogSubItem> ranked;
        for (const auto& item : log->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ActivityLogItem>(item))
                for (const auto& child : row->grid.Get()->Object()->Children())
                    if (auto entry = child->GetComponent<ActivityLogSubItem>(); entry && !ranked && entry->btnCheck.Get()->Object()->ActiveSelf())
                        ranked = entry;
        ASSERT_NE(ranked, nullptr) << "a ranked entry with its reward button";
        // The click is sent to the button's object by name, as a tap would reach it. This covers
        // the wiring from the button to its handler, which a direct call of the handler would pass
        // by. The other steps that use Notify do it for the same reason.
        engine::UICamera::Notify(ranked->btnCheck.Get()->Object(), "OnClick");
        Run(1);
        EXPECT_NE(std::dynamic_pointer_cast<ActivityRewardDisplayView>(eventWindow->getCurrentContent()), nullptr);
        CollectUntranslated();
        // Going back must show the page as it was left, on the log tab with index 1, and not start
        // again on the details. The view pointer taken before the rewards opened is used for this
        // check, so the page has to be the same object still.
        eventWindow->OnBack();
        Run(1);
        EXPECT_EQ(events->currentIndex, 1) << "back on the log tab";
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
        ASSERT_NE(activities->topupActivity, nullptr);
        // The same helper serves the top-up event: its page is fetched first and handed to its own
        // window with its own content.
        auto topUp = pageOf(activities->topupActivity);
        ASSERT_NE(topUp, nullptr);
        ZRFrameManager::Open(WindowID::ACTIVITY_TOPUP_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, std::any(topUp), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto topUpWindow = Frame()->GetWindow(std::string(WindowID::ACTIVITY_TOPUP_DIALOG));
        ASSERT_NE(topUpWindow, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<ActivityTopUpView>(topUpWindow->getCurrentContent()), nullptr);
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);

        // The centre's tap (its highlight, the camera move, then its dialog) opens the event
        // list with the world's events; the running one opens its page from there.
        centre->AddHitEffect(false);
        // Three seconds and not one, because the highlight and the camera move come before the
        // dialog and take frames of their own.
        Run(3);
        auto centreWindow = Frame()->GetWindow(std::string(WindowID::ACTIVITY_DIALOG));
        ASSERT_NE(centreWindow, nullptr) << "the event centre's window";
        auto navigation = std::dynamic_pointer_cast<ActivityNavigation>(centreWindow->getCurrentContent());
        ASSERT_NE(navigation, nullptr);
        // activity_list is an optional: having no list yet is different from having an empty one,
        // and the size below may be read only when a list is there.
        ASSERT_TRUE(navigation->activity_list.has_value());
        EXPECT_EQ(navigation->activity_list->size(), 2u) << "the world's two events";
        // The rows on screen are compared with the same number as the records, so an event that is
        // held but not drawn is noticed.
        EXPECT_EQ(navigation->menuListView.Get()->VisibleItems().size(), 2u);
        CollectUntranslated();
        // The menu's own jump is called with the event's record. The page replaces the list within
        // the centre's window, so centreWindow stays the place to look.
        navigation->JumpViewFromMenu(std::any(activities->mainActivity));
        Run(1);
        EXPECT_NE(std::dynamic_pointer_cast<ActivityPaymentView>(centreWindow->getCurrentContent()), nullptr) << "the running event's page";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The cave board, its first tier's monster screen and one attack on it.
    ZRFrameManager::Open(WindowID::SMALL_GAME_BOARD_DIALOG, ContentID::SMALL_GAME_BOARD_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
    Run(1);
    auto cave = Frame() ? Frame()->GetWindow(std::string(WindowID::SMALL_GAME_BOARD_DIALOG)) : nullptr;
    ASSERT_NE(cave, nullptr);
    auto board = std::dynamic_pointer_cast<SmallGameBoard>(cave->getCurrentContent());
    ASSERT_NE(board, nullptr);
    // A board without tiers would leave front() below without an element.
    ASSERT_FALSE(board->datas.empty()) << "the board shows no tier of the world";
    // The board keeps its rows as a more general type and its click handler wants the tier's
    // record. The static cast checks nothing at run time and relies on the board's rows being
    // MonsterGameGDS.
    board->clickSmallGameBoardItem(std::static_pointer_cast<MonsterGameGDS>(board->datas.front()));
    Run(2);
    auto monster = std::dynamic_pointer_cast<SmallGame>(cave->getCurrentContent());
    ASSERT_NE(monster, nullptr);
    // The monster screen exists before its state does; two seconds of frames were given for the
    // tier's data, and gds tells whether they arrived.
    ASSERT_NE(monster->gds, nullptr) << "the screen shows no state of its tier";
    CollectUntranslated();
    // The attack goes to the server and its reward comes back into the strip of items, so the
    // check waits three seconds for the reply and what is played after it.
    monster->OnSwitchAttackMode();
    Run(3);
    EXPECT_FALSE(monster->SmallGameItemList.empty()) << "the attack's reward did not reach the strip";
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The blacksmith's board leads through the weapons list to the crafting dialog.
    ZRFrameManager::Open(WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
    Run(1);
    auto forge = Frame() ? Frame()->GetWindow(std::string(WindowID::EQUIP_TYPE_BOARD_DIALOG)) : nullptr;
    ASSERT_NE(forge, nullptr);
    // The list is shown in the blacksmith's window straight away, with the data that the board
    // would pass for its weapons, instead of by a tap on the board.
    forge->ShowContent(std::string(ContentID::EQUIP_TYPE_LIST_CONTENT), EquipTypeListData(1, EquipMainTypeConstants::NORMAL, 0, {}));
    Run(1);
    auto kinds = std::dynamic_pointer_cast<EquipTypeListView>(forge->getCurrentContent());
    ASSERT_NE(kinds, nullptr);
    // The row is chosen by its ItemIndex and not by its place among the visible items, so the
    // search does not depend on the order in which the list view hands them out.
    std::shared_ptr<EquipTypeItem> first;
    for (const auto& item : kinds->listView.Get()->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<EquipTypeItem>(item); row && row->ItemIndex() == 0)
            first = row;
    ASSERT_NE(first, nullptr) << "the weapons list shows no row";
    engine::UICamera::Notify(first->btnCraft.Get()->Object(), "OnClick");
    Run(1);
    EXPECT_NE(std::dynamic_pointer_cast<EquipCraftingView>(forge->getCurrentContent()), nullptr);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The alliance button opens the player's alliance in its dialog; its store button leads
    // to the store's front page, then its store with the world's stock, its catalogue and
    // its history, then the production research list, in the same window.
    Utils::PressAllianceButton(false);
    Run(1);
    auto allianceWindow = Frame() ? Frame()->GetWindow(std::string(WindowID::ALLIANCE_DIALOG)) : nullptr;
    ASSERT_NE(allianceWindow, nullptr);
    auto allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    // The number of pages tells whose alliance is shown: the player's own has three, so this also
    // proves that the dialog recognised the membership.
    EXPECT_EQ(allianceDialog->pages.size(), 3u) << "the player's own alliance";
    // The dialog holds its page by a weak pointer; it has to be locked and checked before the
    // page's button can be searched for.
    auto functions = allianceDialog->pageOne.lock();
    ASSERT_NE(functions, nullptr);
    CollectUntranslated();
    // The button has no field to reach it by here, so it is found by its name among the page's
    // children. Renaming that object in the template would break this step.
    engine::UICamera::Notify(functions->Object()->Find("btnStore").get(), "OnClick");
    Run(1);
    EXPECT_NE(std::dynamic_pointer_cast<AllianceStore>(allianceWindow->getCurrentContent()), nullptr);
    CollectUntranslated();
    // The argument picks what the store lists: 0 gives the goods and 1, further down, the
    // catalogue. It is passed as a plain int inside the std::any.
    allianceWindow->ShowContent(std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT), std::any(0));
    Run(1);
    auto storeList = std::dynamic_pointer_cast<AllianceStoreList>(allianceWindow->getCurrentContent());
    ASSERT_NE(storeList, nullptr);
    EXPECT_EQ(storeList->storeList.size(), 2u) << "always on sale, then the world's stock";
    CollectUntranslated();
    // The same content is asked for again with another argument. The check after it reads the list
    // through the pointer taken before, so the window must refill the view it has and not put a
    // new one in its place.
    allianceWindow->ShowContent(std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT), std::any(1));
    Run(1);
    EXPECT_FALSE(storeList->storeList.empty()) << "the catalogue's sections";
    CollectUntranslated();
    allianceWindow->ShowContent(std::string(ContentID::ALLIANCE_STORE_HISTORY_CONTENT), std::any());
    Run(1);
    EXPECT_NE(std::dynamic_pointer_cast<AllianceStoreHistory>(allianceWindow->getCurrentContent()), nullptr);
    CollectUntranslated();
    // The research board, whose production button opens that group's list.
    allianceWindow->ShowContent(std::string(ContentID::ALLIANCE_RESEARCH_BOARD_VIEW), std::any());
    Run(1);
    auto researchBoard = std::dynamic_pointer_cast<AllianceResearchBoardView>(allianceWindow->getCurrentContent());
    ASSERT_NE(researchBoard, nullptr);
    // The recommendation mark is the board's sign that the server's research data reached it, not
    // just that the window opened.
    EXPECT_TRUE(researchBoard->goRecommend.Get()->ActiveSelf()) << "the world recommends a research";
    CollectUntranslated();
    researchBoard->onProductionClick();
    Run(1);
    auto researchs = std::dynamic_pointer_cast<AllianceResearchListView>(allianceWindow->getCurrentContent());
    ASSERT_NE(researchs, nullptr);
    EXPECT_FALSE(researchs->datas.empty()) << "the world's production researchs";
    CollectUntranslated();
    // A cell's tap opens the research's detail with its donation area.
    auto researchCells = researchs->Object()->GetComponentsInChildren<AllianceResearchItem>(false);
    ASSERT_FALSE(researchCells.empty());
    // The cells are held by shared pointers, so the tapped cell's record can still be read after
    // the detail has replaced the list. The ids are compared to show that the detail belongs to
    // the tapped cell and not to some default research.
    researchCells.front()->OnClick();
    Run(1);
    auto researchDetail = std::dynamic_pointer_cast<AllianceResearchDetail>(allianceWindow->getCurrentContent());
    ASSERT_NE(researchDetail, nullptr);
    ASSERT_NE(researchDetail->currVO, nullptr);
    EXPECT_EQ(researchDetail->currVO->id, researchCells.front()->vo->id);
    EXPECT_TRUE(researchDetail->donateGo.Get()->ActiveSelf()) << "the world's research collects donations";
    CollectUntranslated();
    // Back on the dialog, its management page: the donation ranking by its three tabs,
    // then the player search with the world's matches and one invitation.
    allianceWindow->ShowContent(std::string(ContentID::ALLIANCE_DIALOG), std::any(std::map<std::string, std::any> {
        { "id", int64_t { PlayerProxy::Instance()->allianceID() } }, { "from", int32_t { 1 } } }));
    Run(1);
    // The dialog was shown anew, so the pointer is fetched again; the one from the first opening
    // may belong to a view that is gone. The same is done after each OnBack below.
    allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    allianceDialog->OnDonateRank();
    Run(1);
    auto ranking = std::dynamic_pointer_cast<AllianceDonateRank>(allianceWindow->getCurrentContent());
    ASSERT_NE(ranking, nullptr);
    // Frames pass faster than a loaded machine answers: wait for each tab's rows.
    EXPECT_TRUE(Pump([&] { return ranking->rankList.size() == 5u; })) << "the world's day ranking";
    CollectUntranslated();
    // The expected rows per tab, in the order of the clicks: 3 for the week, 0 for the one before.
    // Together with the 5 rows of the day tab the numbers differ from step to step, so a wait
    // cannot be satisfied by the rows the previous tab left behind.
    const size_t tabRows[] = { 3, 0 };
    size_t tab = 0;
    // Pointers to the two handlers let one loop body serve both tabs. First round: OnWeekClick,
    // then rows is 3 and tab becomes 1. Second round: OnBeforeClick, rows is 0 and tab is 2. The
    // tab number in the failure text therefore counts from 1.
    for (auto click : { &AllianceDonateRank::OnWeekClick, &AllianceDonateRank::OnBeforeClick }) {
        ((*ranking).*click)();
        const size_t rows = tabRows[tab++];
        EXPECT_TRUE(Pump([&] { return ranking->rankList.size() == rows; })) << "the world's ranking of tab " << tab;
        Run(0.5f);
        CollectUntranslated();
    }
    // The ranking replaced the dialog in the same window, so one step back leads to the dialog,
    // from where the next page is opened.
    allianceWindow->OnBack();
    Run(1);
    allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    allianceDialog->OnSendInvites();
    Run(1);
    auto invites = std::dynamic_pointer_cast<AllianceInvites>(allianceWindow->getCurrentContent());
    ASSERT_NE(invites, nullptr);
    // The search text is put into the input first and the search then started by its handler. Two
    // matches are expected; the ASSERT on their number also protects the front() used for the
    // invitation.
    invites->input.Get()->SetValue("Dev");
    invites->OnClickSearch();
    Run(1);
    ASSERT_EQ(invites->playerList.size(), 2u) << "the world's matches";
    CollectUntranslated();
    invites->OnInvitePlayerHandler(invites->playerList.front()->id);
    Run(1);
    // The flag is read from the very record that was invited, after a second for the server's
    // reply.
    EXPECT_TRUE(invites->playerList.front()->haveInvite);
    // The gifts from the dialog: the world's openable and opened gift.
    allianceWindow->OnBack();
    Run(1);
    allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    allianceDialog->OnAllianceGift();
    Run(1);
    auto gifts = std::dynamic_pointer_cast<AllianceGift>(allianceWindow->getCurrentContent());
    ASSERT_NE(gifts, nullptr);
    // giftVO is null until the reply has come, so the condition tests it first and then the number
    // of gifts. The extra half second after it gives the rows time to be drawn before the scan.
    ASSERT_TRUE(Pump([&] { return gifts->giftVO && gifts->giftVO->items.size() == 2u; })) << "the world's two gifts";
    Run(0.5f);
    CollectUntranslated();
    // The member list from the dialog: the world's leader and recruit in their rank
    // sections, every section opened.
    allianceWindow->OnBack();
    Run(1);
    allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    allianceDialog->OnAllianceMembers();
    Run(1);
    auto members = std::dynamic_pointer_cast<AllianceMembersView>(allianceWindow->getCurrentContent());
    ASSERT_NE(members, nullptr);
    // The sections stand in a fixed order by rank: the leader's is the first, index 0, and the
    // recruit's the last one used here, index 4. The counts are known while the sections are still
    // folded; expandTitle then brings the rows on screen for the scan.
    EXPECT_EQ(members->ranks[0].Get()->count, 1) << "the world's leader";
    EXPECT_EQ(members->ranks[4].Get()->count, 1) << "the world's recruit";
    members->expandTitle();
    Run(0.5f);
    CollectUntranslated();
    // The block list from the dialog: the world's blocked player and alliance, the player
    // lifted.
    allianceWindow->OnBack();
    Run(1);
    allianceDialog = std::dynamic_pointer_cast<AllianceDialog>(allianceWindow->getCurrentContent());
    ASSERT_NE(allianceDialog, nullptr);
    allianceDialog->OnManageBlock();
    Run(1);
    // The list fills when the world's answer comes, which a loaded machine can send after
    // that second of frames.
    std::shared_ptr<AllianceBlockList> blocks;
    // The content is looked up again in each frame, because neither the view nor its first section
    // need exist yet. The pointers are tested from the outside in, so the count is read only when
    // the section is there. What the wait found stays in blocks for the checks below.
    ASSERT_TRUE(Pump([&] {
        blocks = std::dynamic_pointer_cast<AllianceBlockList>(allianceWindow->getCurrentContent());
        return blocks && blocks->ranks[0].Get() && blocks->ranks[0].Get()->count > 0;
    })) << "the block list and its answer";
    // The wait ended as soon as the count was above zero; this line demands the exact number.
    ASSERT_EQ(blocks->ranks[0].Get()->count, 1) << "the world's blocked player";
    EXPECT_EQ(blocks->ranks[1].Get()->count, 1) << "the world's blocked alliance";
    // Both sections are unfolded before their rows are used: the tap below needs the row of the
    // blocked player.
    blocks->OnClickPlayer();
    blocks->OnClickAlliance();
    Run(0.5f);
    CollectUntranslated();
    ASSERT_EQ(blocks->ranks[0].Get()->rows.size(), 1u);
    // The tap only sends the request. The count falls from 1 to 0 with the server's answer, so
    // this is a wait and not an immediate check.
    blocks->ranks[0].Get()->rows[0].Get()->OnClick();
    EXPECT_TRUE(Pump([&] { return blocks->ranks[0].Get()->count == 0; })) << "the world's reply lifts the player";
    Run(0.5f);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The embassy's entry of the city's menu: the allied groups of the world in their cards,
    // one opened, one sent home.
    {
        // The mediator is registered under its name and comes back as the general type, hence the
        // cast. It builds the same menu that a tap on the building would show, without the tap.
        auto cityMediator = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
        ASSERT_NE(cityMediator, nullptr);
        auto embassyBuilding = CityProxy::Instance()->City.FindEmbassyBuilding();
        ASSERT_NE(embassyBuilding, nullptr) << "the world's city has an embassy";
        auto menu = cityMediator->BuildMenu(embassyBuilding, nullptr);
        ASSERT_NE(menu, nullptr);
        // The entry is found by its icon, since its position depends on which other entries the
        // menu holds at the moment. Its action is then run as the menu would run it.
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_reinforce"; });
        ASSERT_NE(entry, menu->menuList.end());
        entry->action();
        Run(1);
        auto embassy = Shown<EmbassyView>(EmbassyView::WINDOW_ID);
        ASSERT_NE(embassy, nullptr);
        ASSERT_EQ(embassy->itemList.size(), 3u) << "the world's three groups";
        // The second card is opened and the first group sent home, so the removal is tried while
        // another card stands open.
        embassy->itemList[1].Get()->OnClickItem();
        Run(0.5f);
        CollectUntranslated();
        // The group is named by its job id, taken from the first record. Of the three cards one
        // must go, which leaves two; the second of frames is for the server's reply.
        embassy->OnRecallAllHandle(embassy->reinforceList.front()->job_id);
        Run(1);
        EXPECT_EQ(embassy->itemList.size(), 2u) << "the recalled group's card removed";
        CollectUntranslated();
    }
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The lord's weapons: their list, the worn one first, its gem holes, and its detail.
    ZRFrameManager::Open(WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::PLAYER_EQUIP_LIST_CONTENT,
        EquipTypeListData(1, EquipMainTypeConstants::PLAYER, 0, {}), WindowStyle::POP_BIG_WINDOW);
    Run(1);
    auto armoury = Frame()->GetWindow(std::string(WindowID::PLAYER_EQUIP_LIST_DIALOG));
    ASSERT_NE(armoury, nullptr);
    auto weapons = std::dynamic_pointer_cast<PlayerEquipListView>(armoury->getCurrentContent());
    ASSERT_NE(weapons, nullptr);
    ASSERT_FALSE(weapons->datas.empty()) << "the world's weapons";
    // The list's data are rows of records, so the first weapon is the first of the first row. The
    // worn weapon has to be sorted to that place, which isEquiped confirms. The check for an empty
    // list above protects both front() calls.
    auto worn = std::static_pointer_cast<ZRClient::EquipVO>(weapons->datas.front().front());
    EXPECT_TRUE(worn->isEquiped);
    CollectUntranslated();
    weapons->clickView();
    Run(1);
    auto holes = std::dynamic_pointer_cast<EquipInlayDetail>(armoury->getCurrentContent());
    ASSERT_NE(holes, nullptr);
    // The pointers are compared, not the values: the gem page has to work on the record the list
    // holds, not on a copy that would miss later changes.
    EXPECT_EQ(holes->equipVO, worn);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    // The record outlives the closed list because worn shares its ownership, so it can be handed
    // to the detail window afterwards.
    EquipmentDetailData detail;
    detail.equipVO = worn;
    ZRFrameManager::Open(WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT, detail, WindowStyle::TRANSFORM_WINDOW);
    Run(1);
    auto shown = Frame()->GetWindow(std::string(WindowID::EQUIP_DETAIL_DIALOG));
    ASSERT_NE(shown, nullptr);
    auto card = std::dynamic_pointer_cast<EquipmentDetailView>(shown->getCurrentContent());
    ASSERT_NE(card, nullptr);
    // A card without buffs would mean that the weapon's data were not looked up, even though the
    // window is open.
    EXPECT_FALSE(card->buffs.empty());
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    // The mailbox's reports tab opens each of the world's reports whose template is built.
    ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST, {}, WindowStyle::POP_BIG_WINDOW);
    Run(1);
    // The window and its content are each allowed to be missing until the single check on mailbox
    // below.
    auto mailWindow = Frame() ? Frame()->GetWindow(std::string(WindowID::MESSAGE_DIALOG)) : nullptr;
    auto mailbox = mailWindow ? std::dynamic_pointer_cast<MessageList>(mailWindow->getCurrentContent()) : nullptr;
    ASSERT_NE(mailbox, nullptr);
    engine::UICamera::Notify(mailbox->tabReports.toggle.Get()->Object(), "OnClick");
    Run(0.5f);
    int mails = 0;
    std::set<int64_t> openedTypes;
    // The list loads in pages, and OnListEndHandler asks for the next one as scrolling to the end
    // would. The loop stops when the list holds totalCount rows. The limit of four calls keeps it
    // from running on if a page brings nothing new.
    for (int page = 0; page < 4 && static_cast<int32_t>(mailbox->messageList.size()) < mailbox->totalCount; ++page)
        mailbox->OnListEndHandler();
    // The loop runs over a copy of the rows, because opening a message and going back may rebuild
    // messageList, which would make the iterators of the original invalid.
    for (const auto& row : std::vector(mailbox->messageList)) {
        const int64_t type = row->type();
        // A type whose template cannot be loaded is passed over and not counted; the minimum after
        // the loop keeps this from hiding too much.
        if (!engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(type))))
            continue;
        SCOPED_TRACE(type);
        mailbox->ClickMessage(row);
        Run(0.5f);
        // Exactly one template must stand in the content area: none means that the mail did not
        // open, two that the previous one was not cleared away.
        EXPECT_EQ(mailbox->content.Get()->templates.size(), 1u);
        CollectUntranslated();
        mailbox->OnBack();
        Run(0.2f);
        ++mails;
        openedTypes.insert(type);
    }
    // The skipped types are made up for by two demands: at least ten reports opened in all, and
    // among them the three types named below, so a template that vanished is noticed.
    EXPECT_GE(mails, 10) << "the world's station, system, being-scouted and rally-dismissed reports";
    for (int64_t type : { MessageContentType::SCOUT, MessageContentType::RESIDE, MessageContentType::TRANSPORT })
        EXPECT_TRUE(openedTypes.count(type)) << "the world's scout, reside and resource-help reports: " << type;
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    // A scout report shared in the alliance chat: the dialog asks for the world's mail 4.
    ZRFrameManager::Open(WindowID::SCOUT_DIALOG, ContentID::SCOUT_CONTENT, std::vector<std::string> { "4", "4" }, WindowStyle::POP_BIG_WINDOW);
    Run(1.5f);
    auto shared = Shown<ScoutSingleDialog>(WindowID::SCOUT_DIALOG);
    ASSERT_NE(shared, nullptr);
    // The window exists before the server's reply does; vo is null until the mail itself has
    // arrived. The id is checked after that, so that the dialog shows the mail asked for.
    ASSERT_NE(shared->vo, nullptr) << "the reply to 13135";
    EXPECT_EQ(shared->vo->id, 4);
    EXPECT_TRUE(std::any_of(shared->listView.Get()->VisibleItems().begin(), shared->listView.Get()->VisibleItems().end(),
        [](const auto& item) { return std::dynamic_pointer_cast<ScoutListItem>(item) != nullptr; }));
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST, {}, WindowStyle::POP_BIG_WINDOW);
    Run(1);
    // The mailbox was closed before the shared report opened, so window and view are fetched again
    // and the old pointers replaced.
    mailWindow = Frame() ? Frame()->GetWindow(std::string(WindowID::MESSAGE_DIALOG)) : nullptr;
    mailbox = mailWindow ? std::dynamic_pointer_cast<MessageList>(mailWindow->getCurrentContent()) : nullptr;
    ASSERT_NE(mailbox, nullptr);
    // The monster tab: the world's monster reports, one an attack on a monster that had gone.
    engine::UICamera::Notify(mailbox->tabMonster.toggle.Get()->Object(), "OnClick");
    Run(0.5f);
    int monsterMails = 0;
    // Other mails can share this tab and are left out by their type. No template is looked up
    // beforehand here, so a missing monster template fails the check on the content area instead
    // of being skipped.
    for (const auto& row : std::vector(mailbox->messageList)) {
        if (row->type() != MessageContentType::MONSTER)
            continue;
        mailbox->ClickMessage(row);
        Run(0.5f);
        EXPECT_EQ(mailbox->content.Get()->templates.size(), 1u);
        CollectUntranslated();
        mailbox->OnBack();
        Run(0.2f);
        ++monsterMails;
    }
    EXPECT_GE(monsterMails, 2) << "the world's monster reports";
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The dragons: the dialog on the default dragon, a tap to the egg's page and back, the
    // travel dialog from its button, and the egg's seven-day pack.
    auto dragons = DragonProxy::Instance();
    ASSERT_NE(dragons, nullptr);
    // The arrows below step from the first to the second of exactly two entries, so the number is
    // settled first.
    ASSERT_EQ(dragons->dragonList.size(), 2u) << "the world's dragon and egg";
    DragonProxy::OpenDragonDialog(dragons->getDefaultDragon());
    Run(1);
    auto lair = Shown<DragonDialog>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->dragon->DragonType(), 1);
    CollectUntranslated();
    // The arrow moves the index from 0 to 1, and the page has to follow: an active egg group shows
    // that the view changed with the index. The left arrow then brings it back to 0, where the
    // travel button is used.
    engine::UICamera::Notify(lair->rightArrow.Get().get(), "OnClick");
    Run(1);
    EXPECT_EQ(lair->currentIndex, 1);
    EXPECT_TRUE(lair->eggGroup.Get()->ActiveSelf()) << "the egg's page";
    CollectUntranslated();
    engine::UICamera::Notify(lair->leftArrow.Get().get(), "OnClick");
    Run(1);
    EXPECT_EQ(lair->currentIndex, 0);
    engine::UICamera::Notify(lair->btnTraval.Get()->Object(), "OnClick");
    Run(1);
    // The travel dialog is a window of its own over the dragon dialog, and closing the windows
    // ends both.
    auto travel = Frame()->GetWindow(std::string(WindowID::DRAGON_TRVAL_DIALOG));
    ASSERT_NE(travel, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DragonTravalConfirm>(travel->getCurrentContent()), nullptr);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    // The default dragon had type 1; the pack is asked for the one of type 2, the egg.
    PaymentProxy::OpenDragonGift(dragons->getDragonVOByType(2));
    Run(1);
    auto pack = Frame()->GetWindow(std::string(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG));
    ASSERT_NE(pack, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DragonSevenDaysLoginView>(pack->getCurrentContent()), nullptr);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The default dragon's first skill in its star dialog, as the skill tab opens it.
    const auto skills = dragons->getDefaultDragon()->SkillList();
    ASSERT_FALSE(skills.empty());
    // The dialog expects a map with the entries "dragon" and "skill", itself wrapped in a
    // std::any. The skill is passed by pointer, so the check below can ask for the very same
    // object.
    const std::map<std::string, std::any> skillData { { "dragon", dragons->getDefaultDragon() }, { "skill", skills.front() } };
    ZRFrameManager::Open(WindowID::DRAGON_UPGRADE_SKILL_DIALOG, ContentID::DRAGON_UPGRADE_SKILL, std::any(skillData), WindowStyle::SMALL_DETAIL_WINDOW);
    Run(1);
    auto star = Shown<DragonUpgradeSkill>(WindowID::DRAGON_UPGRADE_SKILL_DIALOG);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->skill, skills.front());
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The properties view from the dragon dialog's upgrade button, its evolve tab, and a
    // step-up whose reply opens the step result.
    DragonProxy::OpenDragonDialog(dragons->getDefaultDragon());
    Run(1);
    auto home = std::dynamic_pointer_cast<DragonDialog>(Frame()->GetWindow(std::string(WindowID::DRAGON_DIALOG))->getCurrentContent());
    ASSERT_NE(home, nullptr);
    home->OnClickUpgrade();
    Run(1);
    // The upgrade button replaced the content in the dragon dialog's window, so the window id
    // stays the same and only the content type tells that the properties are shown.
    auto prop = std::dynamic_pointer_cast<DragonPropView>(Frame()->GetWindow(std::string(WindowID::DRAGON_DIALOG))->getCurrentContent());
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->lblLevel.Get()->Text(), "3");
    EXPECT_EQ(prop->CurrentTab(), 0);
    CollectUntranslated();
    // Two calls stand for one tap on the third tab: the tab page brings up the page at index 2,
    // and the view is told of the selection so that it can fill that page.
    prop->tabPage.Get()->OpenPageAt(2, {});
    prop->Tab_ToggleSelected(2);
    Run(1);
    auto evolve = prop->talentPage.Get();
    ASSERT_NE(evolve, nullptr);
    EXPECT_FALSE(evolve->lblSoulCount.Get()->Text().empty()) << "the next step's soul stones";
    CollectUntranslated();
    // The step-up goes to the server, and its reply opens the result in another window. The
    // result's text "1" shows the stage that was reached.
    evolve->OnClickStep();
    Run(1);
    auto stepped = Shown<DragonStepSuccess>(WindowID::DRAGON_STEP_SUCCESS_DIALOG);
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(stepped->lblToLevel.Get()->Text(), "1");
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The buff dialog's talent tab: the talents of the world's dragons.
    ZRFrameManager::Open(WindowID::PLAYER_BUFF_DIALOG, ContentID::PLAYER_BUFF, {}, WindowStyle::POP_WINDOW);
    Run(1);
    auto buffs = Shown<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG);
    ASSERT_NE(buffs, nullptr);
    buffs->Tab_ToggleSelected(1, {});
    Run(1);
    // The tab holds an object and not the view itself, so the view is taken from it as a
    // component. Each step may give null, and one check covers both.
    auto talentPage = buffs->dragonTalentView.Get();
    auto talents = talentPage ? talentPage->GetComponent<DragonTalentView>() : nullptr;
    ASSERT_NE(talents, nullptr);
    EXPECT_FALSE(talents->itemList.empty()) << "the world's dragon's talents";
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The storage box's materials: a crystal combined on the materials dialog, back to the
    // box with the new counts; then a gem fused from the gem tab.
    EquipProxy::switchToMaterialWindow();
    Run(1);
    auto boxWindow = Frame()->GetWindow(std::string(WindowID::EQUIP_MATERIALS_DIALOG));
    ASSERT_NE(boxWindow, nullptr);
    auto box = std::dynamic_pointer_cast<StorageBoxListView>(boxWindow->getCurrentContent());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::MATERIAL);
    // Looks among the rows on screen for the cell of an item id and gives null when there is none.
    // It captures box by reference, so after box is set to the view that comes back later, the
    // same helper searches the new rows. A cell should be asked for again after a change rather
    // than kept.
    auto cellOf = [&](int32_t id) -> std::shared_ptr<StorageBoxItem> {
        for (const auto& visible : box->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<StorageBoxListGridItem>(visible))
                if (auto cell = row->getItem(id))
                    return cell;
        return nullptr;
    };
    auto crystal = cellOf(12);
    ASSERT_NE(crystal, nullptr) << "the world's crystals";
    // The starting count for the combine below: the crystal shows 4 here and must show 5 after the
    // reply.
    EXPECT_EQ(crystal->number.Get()->Text(), "4");
    engine::UICamera::Notify(crystal->Object(), "OnClick");
    Run(1);
    auto materials = std::dynamic_pointer_cast<MaterialsTabView>(boxWindow->getCurrentContent());
    ASSERT_NE(materials, nullptr);
    // The combine view is a component on a page inside the tabbed dialog, unlike the gem's below,
    // where it is the window's content itself.
    auto combinePage = materials->combinePage.Get() ? materials->combinePage.Get()->GetComponent<MaterialsCombineView>() : nullptr;
    ASSERT_NE(combinePage, nullptr);
    EXPECT_EQ(combinePage->curIndex, 1);
    CollectUntranslated();
    engine::UICamera::Notify(combinePage->btnCombine.Get()->Object(), "OnClick");
    // Two seconds cover both the reply and the effect that is played after it; the button stays
    // disabled until the effect is over.
    Run(2);
    // The count is read from the proxy, so this tests the client's stock. The text in the box,
    // read further down after going back, tests that the view took the new number over: 4 and one
    // more is 5.
    EXPECT_EQ(ItemProxy::Instance()->getPlayerItemCount(12), 5) << "the combine reply's counts";
    EXPECT_TRUE(combinePage->btnCombine.Get()->IsEnabled()) << "the effect has ended";
    // The other tab is shown for the scan alone before the way back to the box.
    materials->onTabPage(1, "1");
    Run(0.5f);
    CollectUntranslated();
    boxWindow->OnBack();
    Run(1);
    box = std::dynamic_pointer_cast<StorageBoxListView>(boxWindow->getCurrentContent());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(cellOf(12), nullptr);
    EXPECT_EQ(cellOf(12)->number.Get()->Text(), "5");
    // The toggles stand in the order of the box's tabs: index 2 is the gems and index 0, used at
    // the end, the equipment. CurrentTab is checked to show that the tap changed the view's state
    // too.
    engine::UICamera::Notify(box->toggles[2].Get()->Object(), "OnClick");
    Run(0.5f);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::GEM);
    auto ruby = cellOf(10101);
    ASSERT_NE(ruby, nullptr);
    engine::UICamera::Notify(ruby->Object(), "OnClick");
    Run(1);
    auto fuse = std::dynamic_pointer_cast<MaterialsCombineView>(boxWindow->getCurrentContent());
    ASSERT_NE(fuse, nullptr);
    // The same view class serves crystals and gems; its type tells that it was opened in the gem
    // mode.
    EXPECT_EQ(fuse->type, MaterialsCombineView::CELL::GEM);
    CollectUntranslated();
    engine::UICamera::Notify(fuse->btnFree.Get()->Object(), "OnClick");
    Run(2);
    // The fused gem has another id than the one tapped: 10101 goes in, and the count of 10102 is
    // what has to grow.
    EXPECT_EQ(ItemProxy::Instance()->getPlayerItemCount(10102), 4) << "the fuse reply's counts";
    CollectUntranslated();
    boxWindow->OnBack();
    Run(0.5f);
    // After going back, the box fetched before the fuse is used again, so the window must have
    // returned to that same view.
    engine::UICamera::Notify(box->toggles[0].Get()->Object(), "OnClick");
    Run(0.5f);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::EQUIPMENT);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    // The login chests as the HUD's chest button opens them: the silver chest's free open
    // through the obtain chest dialog; then the seven-day login from the big ship, claimed.
    ZRFrameManager::Open(WindowID::ACTIVITY_LOGIN_DIALOG, ContentID::ACTIVITY_LOGIN_CONTENT);
    Run(1);
    auto login = Shown<ActivityLoginView>(WindowID::ACTIVITY_LOGIN_DIALOG);
    ASSERT_NE(login, nullptr);
    // Without the server's data the dialog has a silver chest widget but no chest record, and the
    // texts below would say nothing.
    ASSERT_NE(login->silverChest.Get()->chest, nullptr) << "the world's chests";
    EXPECT_EQ(login->silverChest.Get()->lblBtnOpen.Get()->Text(), "Free Open");
    EXPECT_EQ(login->imageTotal(), 2) << "the cards and the growth fund";
    CollectUntranslated();
    engine::UICamera::Notify(login->silverChest.Get()->btnOpen.Get()->Object(), "OnClick");
    Run(1);
    auto obtain = Shown<ObtainChestView>(WindowID::OBTAIN_CHEST_DIALOG);
    ASSERT_NE(obtain, nullptr);
    // The chest's certain and its possible contents are kept in two lists, one item and two here.
    EXPECT_EQ(obtain->fixItemList.size(), 1u);
    EXPECT_EQ(obtain->randItemList.size(), 2u);
    CollectUntranslated();
    // The first tap, on the login page, only led to this dialog; the tap on the chest here is what
    // opens it on the server.
    engine::UICamera::Notify(obtain->btnChest.Get()->Object(), "OnClick");
    Run(2);
    // The result is read from the proxy's record and not from a label, so it shows that the reply
    // was taken into the client's own data.
    EXPECT_EQ(ActivityLoginProxy::Instance()->GetLoginBoxByType(LoginChestType::bronze)->addupCount, 2) << "the open reply's chests";
    Frame()->CloseAllOpenWindows();
    Run(0.5f);
    ZRFrameManager::Open(WindowID::SEVENDAYS_LOGIN_DIALOG, ContentID::SEVENDAYS_LOGIN_CONTENT, {}, WindowStyle::POP_WINDOW);
    Run(1);
    auto seven = Shown<SevenDaysLoginView>(WindowID::SEVENDAYS_LOGIN_DIALOG);
    ASSERT_NE(seven, nullptr);
    // The window was opened with empty data, so the record can have come only from a request made
    // by the view itself.
    ASSERT_NE(seven->sevenVO, nullptr) << "asked for: the ship hands over no record";
    EXPECT_EQ(seven->sevenVO->day, 2);
    CollectUntranslated();
    engine::UICamera::Notify(seven->btnClaim.Get()->Object(), "OnClick");
    Run(2);
    // The claim moves the day from 2 to 3. The cells are counted from 0, so the cell of the third
    // day, now marked as claimed, is the one at index 2.
    EXPECT_EQ(seven->sevenVO->day, 3) << "claimed";
    EXPECT_TRUE(seven->cells[2].Get()->isClaimed);
    CollectUntranslated();
    Frame()->CloseAllOpenWindows();
    Run(0.5f);

    {
        // The world's conversation with DevFriend, opened from the mailbox's mail tab; a reply
        // goes out and, once the server holds it, the sync it asks for brings it on top.
        ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST, {}, WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto window = Frame()->GetWindow(std::string(WindowID::MESSAGE_DIALOG));
        auto box = window ? std::dynamic_pointer_cast<MessageList>(window->getCurrentContent()) : nullptr;
        ASSERT_NE(box, nullptr);
        engine::UICamera::Notify(box->tabMail.toggle.Get()->Object(), "OnClick");
        Run(0.5f);
        // A private conversation is told from other mails by a type above MIN_PM_RELATION_ID. The
        // loop does not stop at a match, so with several conversations the last in the list would
        // be taken; this world is expected to give one.
        ZRClient::MessageSummaryPtr conversation;
        for (const auto& row : box->messageList)
            if (row->type() > MessageContentType::MIN_PM_RELATION_ID)
                conversation = row;
        ASSERT_NE(conversation, nullptr) << "the world's mails with DevFriend";
        box->ClickMessage(conversation);
        Run(0.5f);
        ASSERT_EQ(box->content.Get()->templates.size(), 1u);
        auto talk = std::dynamic_pointer_cast<PrivateTemplate>(box->content.Get()->templates.front());
        ASSERT_NE(talk, nullptr);
        // Collects the texts now on screen, in the list view's order. Rows that are not visible or
        // carry no record are left out, so leftover bubbles do not get into the comparison.
        const auto lines = [&] {
            std::vector<std::string> out;
            for (const auto& item : talk->listView.Get()->VisibleItems())
                if (auto bubble = std::dynamic_pointer_cast<ChatMessageListItem>(item); bubble && bubble->Visible() && bubble->vo)
                    out.push_back(bubble->vo->ContentDetails());
            return out;
        };
        // The newest line comes first, and the whole list is compared, so a missing, doubled or
        // misplaced line fails.
        EXPECT_EQ(lines(), (std::vector<std::string> { "thanks for the help", "see you on the map", "hi friend", "hello, lord" }));
        EXPECT_EQ(talk->lblSend.Get()->Text(), "Send");
        CollectUntranslated();
        // The mail is put into the server's world before the client sends. The sync that follows
        // the sending then finds it there; added afterwards, it could come too late for that sync.
        ASSERT_TRUE(server.AddMail(R"({"id":47,"channel":0,"type":10000001002,"from_id":1001,"from_name":"DevLord","from_icon":1,"to_id":1002,)"
                                   R"("to_name":"DevFriend","to_icon":2,"title":"o","content_plain":"on my way{#&tag&#}DVG","reward_list":[],)"
                                   R"("send_time":1767028200,"life_time":0,"reward_time":0,"reward_status":0,"status":2})"));
        talk->txtContent.Get()->SetValue("on my way");
        engine::UICamera::Notify(talk->btnSend.Get()->Object(), "OnClick");
        Run(2);
        // The emptied input, the new mail's id in front of the list and its bubble on top show
        // three stages: the message was sent, the sync stored it, and the view drew it. The bubble
        // shows the text before the tag marker only.
        EXPECT_EQ(talk->txtContent.Get()->Value(), "");
        ASSERT_FALSE(talk->privateList.empty());
        EXPECT_EQ(talk->privateList.front()->id, 47);
        EXPECT_EQ(lines().front(), "on my way");
        EXPECT_TRUE(talk->btnSend.Get()->IsEnabled()) << "the sync ended the sending state";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The alliance battles as the hall of war opens them: the world's rally on the rally
    // tab, then the history's first page and the next one.
    {
        // The type int32_t is spelled out because a std::any gives its value back only as the
        // exact type it holds.
        ZRFrameManager::Open(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG, ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT, std::any(int32_t { 1 }));
        Run(1);
        auto battles = Shown<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG);
        ASSERT_NE(battles, nullptr);
        auto warList = battles->warView.Get();
        ASSERT_NE(warList, nullptr);
        // The rally list is asked for when the view opens. The flag falls when the reply has been
        // handled, which is a surer sign than a number of frames.
        EXPECT_TRUE(Pump([&] { return !warList->isRequesting; })) << "the world's rally list";
        // A row is matched by the record's player name and judged by the label, so the record and
        // what is drawn from it are both tested. The label puts the alliance's tag in brackets
        // before the name.
        bool rallyRow = false;
        for (const auto& item : warList->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceWarItem>(item); row && row->record && row->record->a_player_name == "DevFriend")
                rallyRow = row->lblAttackName.Get()->Text() == "(DVG)DevFriend";
        EXPECT_TRUE(rallyRow) << "the world's rally led by the player's ally";
        CollectUntranslated();
        battles->tabPage.Get()->tab.Get()->ToggleSelected(AllianceWarNavigation::HISTORY_INDEX, std::string("3"));
        auto history = battles->warHistory.Get();
        ASSERT_NE(history, nullptr);
        // The first page brings two titles, and the second must add two more to make four. A page
        // that replaced the first would stay at two and let the wait below fail.
        EXPECT_TRUE(Pump([&] { return history->titles.size() == 2u; })) << "the world's first history page";
        Run(0.5f);
        CollectUntranslated();
        // The list's last row is the one that loads more. It is tapped only while active, as an
        // inactive one has no further page to offer.
        for (const auto& item : history->listView.Get()->VisibleItems())
            if (auto more = std::dynamic_pointer_cast<ListViewItemMoreLoading>(item); more && more->Object()->ActiveSelf())
                engine::UICamera::Notify(more->Object(), "OnClick");
        Run(1);
        EXPECT_TRUE(Pump([&] { return history->titles.size() == 4u; })) << "the world's second history page";
        Run(0.5f);
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The throne information window as the map's throne menu opens it, on the world's throne
    // in battle; its past kings and its help. Then the king's flag chooser saves a flag, and
    // the kingdom's broadcast of the new flag moves the marker there.
    {
        ZRFrameManager::Open(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto throneInfo = Shown<ThroneInfo>(WindowID::THRONE_INFO_DIALOG);
        ASSERT_NE(throneInfo, nullptr);
        // The three pages belong to one view and are reached through its fields; the tabs below
        // are addressed by the constants KINGS and HELP instead of bare numbers.
        auto infoPage = throneInfo->info.Get();
        ASSERT_NE(infoPage, nullptr);
        EXPECT_EQ(infoPage->lblTitle.Get()->Text(), "The throne is open for contest");
        EXPECT_EQ(infoPage->lblPlayerName.Get()->Text(), "DevKing");
        EXPECT_EQ(infoPage->lblAllianceName.Get()->Text(), "Dev Crown");
        EXPECT_FALSE(infoPage->lblTime.Get()->Text().empty()) << "the holding's countdown";
        CollectUntranslated();
        engine::UICamera::Notify(throneInfo->tabs[ThroneInfo::KINGS].Get()->Object(), "OnClick");
        Run(1);
        auto kingsPage = throneInfo->kings.Get();
        ASSERT_NE(kingsPage, nullptr);
        // isInit tells that the page was set up by the tap on its tab; the list of past kings is
        // read only after that and the second of frames.
        EXPECT_TRUE(kingsPage->isInit);
        EXPECT_EQ(kingsPage->throne.historyKings.size(), 1u) << "the world's past king";
        CollectUntranslated();
        engine::UICamera::Notify(throneInfo->tabs[ThroneInfo::HELP].Get()->Object(), "OnClick");
        Run(0.5f);
        EXPECT_FALSE(throneInfo->help.Get()->lblContent.Get()->Text().empty());
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);

        ZRFrameManager::Open(WindowID::THRONE_SELECT_FLAG_DIAlOG, ContentID::THRONE_SELECT_FLAG, std::any(), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto flags = Shown<ThroneSelectFlag>(WindowID::THRONE_SELECT_FLAG_DIAlOG);
        ASSERT_NE(flags, nullptr);
        // The button's state follows the choice: disabled while nothing new is chosen, enabled by
        // the tap on a flag, and disabled again once the chosen flag is the kingdom's.
        auto save = flags->btnSave.Get();
        EXPECT_FALSE(save->IsEnabled());
        engine::UICamera::Notify(flags->buttons.Get()->Find("fr").get(), "OnClick");
        EXPECT_TRUE(save->IsEnabled());
        // What the server received so far is thrown away, so that the packet found below must come
        // from this tap on the save button.
        server.ClearReceived();
        engine::UICamera::Notify(save->Object(), "OnClick");
        Run(1);
        const auto packets = server.ReceivedPackets();
        // The body is compared as text, so the packet has to carry the flag and nothing else. Its
        // position among the packets does not matter, since others may be sent in the same second.
        EXPECT_TRUE(std::any_of(packets.begin(), packets.end(), [](const auto& p) { return p.cmd == 17009 && p.body == R"({"flag":5})"; }));
        CollectUntranslated();
        // Saving does not by itself change the kingdom's flag in the client; this broadcast does.
        // It is pushed by the test, with the same flag number that was saved.
        server.Push(0, R"({"kingdom_flag":{"flag":5,"player_id":1001,"player_name":"DevLord","alliance_tag":"DVG","alliance_name":"Dev Guard"}})");
        Run(1);
        EXPECT_FALSE(save->IsEnabled()) << "the flag is the kingdom's now";
        // The marker has to stand exactly where the button of the chosen flag stands. Only x and y
        // are compared, so the two may lie at different depths.
        const auto marker = flags->select_effect.Get()->Object()->LocalPosition();
        const auto fr = flags->buttons.Get()->Find("fr")->LocalPosition();
        EXPECT_EQ(marker.x, fr.x);
        EXPECT_EQ(marker.y, fr.y);
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The world's gathering rally as a chat link opens it: its joined members first, the
    // reserved and free slots, the locked rest; a marching member's time runs on the clock;
    // a free slot's tap leads through the warning to the troop selection of a join.
    {
        // Asked again as the war views do: its times are the server clock's of now.
        NetProxy::Instance()->OnGetHallofwarRallyList();
        Run(1);
        auto alliance = AllianceProxy::Instance();
        // The proxy, its reply and the optional list in it are tested in one chain from left to
        // right, so none is used before it is known to exist.
        ASSERT_TRUE(alliance && alliance->RallyListResponse() && alliance->RallyListResponse()->rally_attack);
        // The rally is picked by its object type from the raw entries and turned into the record
        // that the window takes, as a chat link would supply it.
        std::shared_ptr<AllianceWarAttackItemVO> rally;
        for (const auto& entry : *alliance->RallyListResponse()->rally_attack)
            if (entry.d_objtype == 2) {
                rally = std::make_shared<AllianceWarAttackItemVO>();
                rally->Seed(entry);
            }
        ASSERT_NE(rally, nullptr) << "the world's rally";
        ZRFrameManager::Open(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, rally);
        Run(1);
        auto view = Shown<AllianceWarRallyView>(WindowID::ALLIANCEWARRALLYVIEW_DIALOG);
        ASSERT_NE(view, nullptr);
        // Each slot is counted under one name, the first that fits in the order joined, unlocked,
        // locked, closed. The map holds only states that occurred, so comparing it whole also
        // proves that no slot is closed: 2 joined, 3 free and 45 locked make 50.
        std::map<std::string, int> states;
        std::shared_ptr<AllianceWarRallyItem> marching, freeSlot;
        for (const auto& weak : view->slots) {
            auto slot = weak.Get();
            ASSERT_NE(slot, nullptr);
            states[slot->isJoined ? "joined" : slot->isUnlocked ? "unlocked" : slot->isLocked ? "locked" : "closed"]++;
            // Joined but not yet rallied means that the member's troops are still on the way; that
            // slot has a running time to watch.
            if (slot->isJoined && !slot->isRallied)
                marching = slot;
            if (slot->isUnlocked && !freeSlot)
                freeSlot = slot;
        }
        EXPECT_EQ(states, (std::map<std::string, int> { { "joined", 2 }, { "locked", 45 }, { "unlocked", 3 } }));
        ASSERT_NE(marching, nullptr) << "Brenna is on her way";
        EXPECT_EQ(marching->lblName.Get()->Text(), "Brenna");
        // The text is copied before the frames run. Two seconds are enough for a display in whole
        // seconds to change at least once.
        const std::string before = marching->lblTime.Get()->Text();
        Run(2);
        EXPECT_NE(marching->lblTime.Get()->Text(), before) << "the march time runs";
        CollectUntranslated();
        ASSERT_NE(freeSlot, nullptr);
        engine::UICamera::Notify(freeSlot->Object(), "OnClick");
        Run(0.5f);
        auto alertWindow = Frame()->GetWindow(std::string(WindowID::ALERT));
        // The alert's pointer alone does not prove that the warning is on screen, so isShow is
        // asked too. The troop window below is tested the same way.
        ASSERT_TRUE(alertWindow && alertWindow->isShow) << "the warning before a join";
        auto warning = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent());
        ASSERT_NE(warning, nullptr);
        CollectUntranslated();
        engine::UICamera::Notify(warning->btnOk.Get()->Object(), "OnClick");
        Run(1);
        auto troopWindow = Frame()->GetWindow(std::string(WindowID::SELECT_TROOPS));
        ASSERT_TRUE(troopWindow && troopWindow->isShow) << "the troop selection of the join";
        auto selection = std::dynamic_pointer_cast<SelectTroopList>(troopWindow->getCurrentContent());
        ASSERT_TRUE(selection && selection->marchVO);
        // The march type and the target prove that the free slot's tap was carried through the
        // warning: the selection is for joining this rally and not for an ordinary march.
        EXPECT_EQ(selection->marchVO->marchType, MarchSubType::RALLY_JOIN);
        EXPECT_EQ(selection->marchVO->targetJobId, 5601) << "the leader's march";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The bottom bar's chat strip with the world's two newest kingdom lines; the jump to the
    // map shows it again after the chat hid it, and it stays on the way back; a tap on it
    // opens the chat.
    {
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        auto bottom = chrome ? chrome->bottom.Get() : nullptr;
        ASSERT_NE(bottom, nullptr);
        auto strip = bottom->bottemChatView.Get();
        ASSERT_NE(strip, nullptr) << "the bottom bar's chat strip";
        auto chat = ChatProxy::Instance();
        ASSERT_NE(chat, nullptr);
        const auto& cached = chat->GetChatCacheList(ChatProxy::kingdom());
        ASSERT_GE(cached.size(), 2u) << "the world's kingdom lines";
        EXPECT_EQ(strip->CurrentRow(), 0) << "the kingdom row";
        // The strip keeps its lines per channel and shows two. They must be the same objects as
        // the first two in the chat cache, which shows that the strip reads from the cache in its
        // order.
        ASSERT_EQ(strip->bottomChatDic[ChatProxy::kingdom()].size(), 2u);
        EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][0], cached[0]);
        EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][1], cached[1]);
        // Finds the row of the kingdom channel by its index. The last return spells out its type,
        // because the returns of a lambda without a declared type must agree. The row is searched
        // again before the tap further down, since the scene changes in between may have rebuilt
        // the list.
        const auto kingdomRow = [&] {
            for (const auto& visible : strip->listView.Get()->VisibleItems())
                if (visible && visible->ItemIndex() == 0)
                    return std::dynamic_pointer_cast<BottomChatViewItem>(visible);
            return std::shared_ptr<BottomChatViewItem>();
        };
        auto row = kingdomRow();
        ASSERT_NE(row, nullptr);
        // The label adds a colon and a space to the title, while the content label carries the
        // message alone.
        EXPECT_EQ(row->lblChatTitles[0].Get()->Text(), cached[0]->chatTitle + ": ");
        EXPECT_EQ(row->lblChatContents[0].Get()->Text(), cached[0]->chatMSG());
        EXPECT_EQ(row->lblChatTitles[1].Get()->Text(), cached[1]->chatTitle + ": ");
        EXPECT_TRUE(strip->Object()->ActiveInHierarchy());
        CollectUntranslated();

        // Hidden as the chat's opening leaves it.
        strip->Display(false);
        auto city = CityProxy::Instance();
        ASSERT_NE(city, nullptr);
        // The jump goes to the player's own city in his own kingdom, so the map has known cells to
        // show. Five seconds cover the change of scene.
        SceneProxy::Instance()->GoToMap(city->City.xCoord, city->City.yCoord, ZRGameVO::kid, false, nullptr);
        Run(5);
        EXPECT_TRUE(strip->Object()->ActiveInHierarchy()) << "the jump to the map shows it";
        CollectUntranslated();
        DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
        Run(3);
        EXPECT_TRUE(strip->Object()->ActiveInHierarchy()) << "back in the city";

        // Only once the chat dialog has its template: the others are not part of the client yet.
        bool chatDialog = true;
        // The lookup is made for its exception again: without a template the tap would have
        // nothing to open, and the last part of this block is left out.
        try {
            PrefabManager::Instance()->GetContentPath(ContentID::CHAT_NAVIGATION);
        } catch (const std::out_of_range&) {
            chatDialog = false;
        }
        if (chatDialog) {
            row = kingdomRow();
            ASSERT_NE(row, nullptr);
            engine::UICamera::Notify(row->Object(), "OnClick");
            Run(1);
            auto frame = Frame();
            ASSERT_NE(frame, nullptr);
            const std::string chatWindow(WindowID::CHAT_NAVIGATION_DIALOG);
            EXPECT_NE(std::find(frame->windowList.begin(), frame->windowList.end(), chatWindow), frame->windowList.end()) << "the tap opens the chat";
            // Opening the chat has to hide the strip itself; the windows are closed again
            // afterwards, so the next block starts without the dialog.
            EXPECT_FALSE(strip->Object()->ActiveSelf()) << "hidden while the chat is open";
            CollectUntranslated();
            frame->CloseAllOpenWindows();
            Run(0.5f);
        }
    }

    // The chat dialog as the HUD's chat strip opens it: the kingdom page filled from the
    // chat cache once the dialog is in place, the alliance page and back, and a kingdom line
    // sent that the server shows to everyone, this player too.
    {
        // Opens the chat the way the strip does and waits out the opening animation. It is a
        // lambda because the branch for a player without an alliance has to open the dialog a
        // second time. The result is null when the window is missing or shows something else.
        const auto openChat = [&]() -> std::shared_ptr<ChatNavigation> {
            BottomChatView::ShowChatView("");
            Run(1);
            auto chatWindow = Frame()->GetWindow(std::string(WindowID::CHAT_NAVIGATION_DIALOG));
            return std::dynamic_pointer_cast<ChatNavigation>(chatWindow ? chatWindow->getCurrentContent() : nullptr);
        };
        auto nav = openChat();
        ASSERT_NE(nav, nullptr);
        EXPECT_TRUE(nav->isReverse) << "the opening animation ended";
        // The current page and the kingdom page have different static types, so the second is cast
        // to the common base before the two pointers are compared.
        EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(nav->kingdomView.Get()));
        ASSERT_NE(nav->kingdomView.Get(), nullptr);
        EXPECT_FALSE(nav->kingdomView.Get()->_ChatList.empty()) << "the world's kingdom lines";
        CollectUntranslated();
        // The earlier dialogs may have left the player without an alliance: then the
        // alliance tab leads to the alliance tutorial instead.
        const bool member = AllianceProxy::Instance() && AllianceProxy::Instance()->HasAlliance();
        nav->onTabPage(1, std::string(ChatNavigation::TAB_ALLIANCE));
        Run(0.5f);
        // Both branches end in the same state, with the chat open on its kingdom page, so the
        // sending below does not depend on which one ran. For a member that means going back to
        // the first tab, otherwise closing the tutorial and opening the chat anew.
        if (member) {
            ASSERT_NE(nav->allianceView.Get(), nullptr);
            EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(nav->allianceView.Get()));
            EXPECT_FALSE(nav->allianceView.Get()->_ChatList.empty()) << "the world's alliance lines";
            CollectUntranslated();
            nav->onTabPage(0, std::string(ChatNavigation::TAB_KINGDOM));
            Run(0.5f);
        } else {
            EXPECT_NE(Frame()->GetWindow(std::string(WindowID::ALLIANCE_TUTORIAL_DIALOG)), nullptr);
            Frame()->CloseAllOpenWindows();
            Run(0.5f);
            nav = openChat();
            ASSERT_NE(nav, nullptr);
        }
        auto kingdom = nav->kingdomView.Get();
        ASSERT_NE(kingdom, nullptr);
        // The number of lines is taken before the sending. The list must grow by exactly one: a
        // line added locally and again by the server's push would make it two.
        const size_t before = kingdom->_ChatList.size();
        kingdom->SetInputText("Hello from the driven session");
        engine::UICamera::Notify(kingdom->chat.Get()->sendButton.Get()->Object(), "OnClick");
        Run(1);
        ASSERT_EQ(kingdom->_ChatList.size(), before + 1) << "the server's push of the line";
        // New lines stand in front. isSelf shows that the player recognises his own line in what
        // the server sent to everyone.
        EXPECT_EQ(kingdom->_ChatList.front()->chatMSG(), "Hello from the driven session");
        EXPECT_TRUE(kingdom->_ChatList.front()->isSelf());
        // The sending state and the input are cleared when the line returns, which makes the page
        // ready for the next message.
        EXPECT_FALSE(kingdom->isButtonDoing) << "the line came back";
        EXPECT_EQ(kingdom->InputText(), "");
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    {
        // The news tab's welcome mail, its link and its rewards claimed; the reports tab's
        // alliance invitation; the mail tab's messages to the whole alliance.
        ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST, {}, WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto window = Frame()->GetWindow(std::string(WindowID::MESSAGE_DIALOG));
        ASSERT_NE(window, nullptr);
        auto box = std::dynamic_pointer_cast<MessageList>(window->getCurrentContent());
        ASSERT_NE(box, nullptr);
        // Opens the mail whose row has the given type and whose first content has the given id,
        // loading up to four further pages first. It walks over a copy of the rows, since
        // ClickMessage may change the list, and returns null if no row fits or nothing was opened.
        // The callers cast the result to the template they expect.
        auto open = [&](int64_t type, int64_t id) -> std::shared_ptr<BaseMessageContentTemplate> {
            for (int page = 0; page < 4 && static_cast<int32_t>(box->messageList.size()) < box->totalCount; ++page)
                box->OnListEndHandler();
            for (const auto& row : std::vector(box->messageList))
                if (row->type() == type && !row->contentList().empty() && row->contentList().front()->id == id) {
                    box->ClickMessage(row);
                    Run(0.5f);
                    auto area = box->content.Get();
                    return area && !area->templates.empty() ? area->templates.back() : nullptr;
                }
            return nullptr;
        };
        engine::UICamera::Notify(box->tabNews.toggle.Get()->Object(), "OnClick");
        Run(0.5f);
        auto news = std::dynamic_pointer_cast<NewsTemplate>(open(MessageContentType::SYSTEM, 1));
        ASSERT_NE(news, nullptr) << "the world's welcome mail";
        // Searches the row on screen anew. The claim may rebuild the list, so the row taken before
        // it must not be relied on afterwards.
        auto newsRow = [&]() -> std::shared_ptr<NewsListItem> {
            for (const auto& item : news->listView.Get()->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<NewsListItem>(item); row && row->Visible())
                    return row;
            return nullptr;
        };
        auto welcome = newsRow();
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->lblTitle.Get()->Text(), "Welcome to the kingdom");
        // The link has to arrive in the label as markup, so only its presence in the text is
        // tested and not the whole content.
        EXPECT_NE(welcome->lblContent.Get()->Text().find("[url=https://www.example.com/news]"), std::string::npos);
        EXPECT_EQ(welcome->rewards.size(), 2u);
        EXPECT_EQ(welcome->lblCollect.Get()->Text(), "Claim");
        CollectUntranslated();
        // The label goes from "Claim" to "Claimed" only after the server's reply, so the row is
        // fetched again after a second of frames.
        engine::UICamera::Notify(welcome->btnCollect.Get()->Object(), "OnClick");
        Run(1);
        welcome = newsRow();
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->lblCollect.Get()->Text(), "Claimed") << "the reply to 13134";
        CollectUntranslated();
        box->OnBack();
        Run(0.2f);
        engine::UICamera::Notify(box->tabReports.toggle.Get()->Object(), "OnClick");
        Run(0.5f);
        auto notice = std::dynamic_pointer_cast<AllianceTemplate>(open(MessageContentType::ALLIANCE_REPORT, 11));
        ASSERT_NE(notice, nullptr) << "the world's invitation";
        // The visible items are kept in a variable, so the check for an empty list and the use of
        // its first item refer to the same list.
        const auto notices = notice->listView.Get()->VisibleItems();
        ASSERT_FALSE(notices.empty());
        auto invitation = std::dynamic_pointer_cast<AllianceListItem>(notices.front());
        ASSERT_NE(invitation, nullptr);
        EXPECT_NE(invitation->lblDesc.Get()->Text().find("(DVG)Dev Guard"), std::string::npos);
        // The group with the answer buttons shows only while the invitation is open.
        EXPECT_TRUE(invitation->btnGroup.Get()->ActiveSelf()) << "not answered yet";
        CollectUntranslated();
        box->OnBack();
        Run(0.2f);
        engine::UICamera::Notify(box->tabMail.toggle.Get()->Object(), "OnClick");
        Run(0.5f);
        auto toAll = std::dynamic_pointer_cast<AllianceMessageToAllTemplate>(open(MessageContentType::ALLIANCE_TOALL, 33));
        ASSERT_NE(toAll, nullptr) << "the world's messages to the alliance";
        // One row stands for the whole conversation with the alliance; the template's own count
        // tells how many messages it holds.
        EXPECT_EQ(toAll->totalCount, 2);
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The comment board from the alliance dialog: the world's comments in their rows.
    {
        ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(std::map<std::string, std::any> {
            { "id", int64_t { PlayerProxy::Instance()->allianceID() } }, { "from", int32_t { 1 } } }));
        // Window and dialog are declared outside the condition, because the condition sets them
        // and the steps after the wait go on using them. This way of opening leaves the window's
        // style at its default.
        std::shared_ptr<ZRWindow> window;
        std::shared_ptr<AllianceDialog> dialog;
        EXPECT_TRUE(Pump([&] {
            window = Frame()->GetWindow(std::string(WindowID::ALLIANCE_DIALOG));
            dialog = window ? std::dynamic_pointer_cast<AllianceDialog>(window->getCurrentContent()) : nullptr;
            return dialog != nullptr;
        }));
        ASSERT_NE(dialog, nullptr);
        Run(1);
        // The dialog is there before its data are; the comments belong to an alliance, so the step
        // waits for that record first.
        EXPECT_TRUE(Pump([&] { return dialog->allianceVO != nullptr; })) << "the world's alliance";
        // Directly: the gem fuse earlier in the session took the player out of the alliance
        // (its reply's player record has no alliance), which hides the board's button.
        dialog->OnComments();
        std::shared_ptr<AllianceCommentView> board;
        // The assignment inside the condition keeps the view that ended the wait, so it need not
        // be looked up again.
        EXPECT_TRUE(Pump([&] { return (board = std::dynamic_pointer_cast<AllianceCommentView>(window->getCurrentContent())) != nullptr; }));
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(Pump([&] { return board->CommentList.size() == 3u; })) << "the world's comments";
        Run(0.5f);
        // The three comments must also be three rows on screen, and the hint for an empty board
        // must be hidden.
        EXPECT_EQ(board->Object()->GetComponentsInChildren<AllianceCommentViewCell>(false).size(), 3u);
        EXPECT_FALSE(board->empty.Get()->ActiveSelf());
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The territory's resource tab with the world's funds, tower and sites, on its own in
    // the alliance dialog's window; a row's place button opens the multi-site window, whose
    // slider moved to its end asks for as many sites as the funds pay for.
    {
        ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_TERRITORY_RESOURCE_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        std::shared_ptr<AllianceTerritoryResource> tab;
        // vo is an optional that is empty until the territory reply has come. The tab is tested
        // before it, since it may itself be missing in the first frames.
        EXPECT_TRUE(Pump([&] {
            tab = Shown<AllianceTerritoryResource>(WindowID::ALLIANCE_DIALOG);
            return tab && tab->vo.has_value();
        })) << "the tab and the world's territory reply";
        ASSERT_NE(tab, nullptr);
        Run(0.5f);
        EXPECT_EQ(tab->lblCoord.Get()->Text(), "X: 160 Y: 260") << "the world's tower";
        std::vector<std::shared_ptr<AllianceTerritoryResourceListItem>> rows;
        for (const auto& item : tab->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryResourceListItem>(item); row && row->Visible())
                rows.push_back(row);
        // The rows are put in the order of the list by their index, because the checks below name
        // them by position: 0 is the farm and 2 the quarry.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        ASSERT_EQ(rows.size(), 4u) << "the world's four site kinds";
        // The expected texts include the colour tag, so the colours are tested too: one for a
        // price the funds cover, another for a count at its limit, as 10/10 is, and a third for a
        // count below it, as 2/10 is.
        EXPECT_EQ(rows[0]->lblCost.Get()->Text(), "[D38D12]30,000") << "the world's funds pay for a farm";
        EXPECT_EQ(rows[0]->lblCount.Get()->Text(), "[242217]2/10");
        EXPECT_EQ(rows[2]->lblCount.Get()->Text(), "[9D1E00]10/10") << "the quarries at their limit";
        EXPECT_EQ(rows[0]->btnPlace.Get()->NormalSprite(), "greenbtn");
        CollectUntranslated();
        engine::UICamera::Notify(rows[0]->btnPlace.Get()->Object(), "OnClick");
        Run(1);
        auto quick = QuickWindow::instance.Get();
        ASSERT_NE(quick, nullptr);
        auto sites = std::dynamic_pointer_cast<AllianceResourceMultySiteWindow>(quick->subContent);
        ASSERT_NE(sites, nullptr) << "the multi-site window";
        // The smaller of two limits counts. The funds pay for 95,000 / 30,000, which is 3 whole
        // sites, and 10 - 2 leaves 8 places, so 3 sites can be placed.
        EXPECT_EQ(sites->total_count, 3) << "95,000 funds for sites of 30,000, 8 left to place";
        // The slider runs from 0 to 1, and its end means the largest number, 3. The input and the
        // cost, 3 x 30,000 = 90,000, follow at once, so no frames are run between the move and the
        // checks.
        sites->slider.Get()->SetValue(1.0f);
        EXPECT_EQ(sites->input.Get()->Value(), "3");
        EXPECT_EQ(sites->lblCost.Get()->Text(), "90,000");
        CollectUntranslated();
        // The quick window is hidden by its own call, apart from the frame's windows that are
        // closed next.
        quick->Hide();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The territory dialog as the tile menu opens it: the building tab's city and tower
    // rows, then the flag tab's rows of the world's territory.
    {
        // The dialog takes a pair of the map cell and a starting tab. The second value has to be
        // an int32_t and the first a shared pointer of this type, or the content could not take
        // the pair out of the std::any.
        auto cell = std::make_shared<ZRClient::MapCellVO>(121, 221, ZRGameVO::kid);
        ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_DIALOG, ContentID::ALLIANCE_TERRITORY_CONTENT, std::any(std::make_pair(cell, int32_t { 0 })),
            WindowStyle::POP_BIG_WINDOW);
        std::shared_ptr<AllianceTerritory> territory;
        EXPECT_TRUE(Pump([&] {
            auto window = Frame()->GetWindow(std::string(WindowID::ALLIANCE_TERRITORY_DIALOG));
            territory = window ? std::dynamic_pointer_cast<AllianceTerritory>(window->getCurrentContent()) : nullptr;
            return territory != nullptr;
        }));
        ASSERT_NE(territory, nullptr);
        Run(1);
        // The cell is kept in a static member shared by the dialog's tabs; it has to be the object
        // passed in and not a copy.
        EXPECT_EQ(AllianceTerritory::vo, cell);
        auto panel = territory->tabPage.Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_GE(panel->NumPages(), 2);
        // The pages are reached through the tab panel, and the view of a page is a component of
        // its content object. The number of pages is checked before an index is used.
        auto building = panel->GetPageAt(0)->content.Get()->GetComponent<AllianceTerritoryBuilding>();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->citygroup.Get()->lblTitle.Get()->Text(), "Alliance Fortress");
        EXPECT_EQ(building->towergroup.Get()->lblTitle.Get()->Text(), "Alliance Resource Tower");
        CollectUntranslated();
        // The tower's conditions from its row's info button.
        engine::UICamera::Notify(building->towergroup.Get()->btnInfo.Get()->Object(), "OnClick");
        Run(1);
        auto conditions = Shown<AllianceTerritoryTutorialView>(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG);
        ASSERT_NE(conditions, nullptr) << "the tower's conditions";
        EXPECT_FALSE(conditions->lblTitle.Get()->Text().empty());
        EXPECT_FALSE(conditions->lblDescs[0].Get()->Text().empty()) << "the alliance city's row";
        CollectUntranslated();
        // Only the window with the conditions is closed here. The territory dialog must stay open,
        // because its panel is used for the next tabs.
        Frame()->CloseWindow(std::string(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG));
        Run(0.5f);
        panel->tab.Get()->ToggleSelected(1, std::string("1"));
        Run(1);
        auto flags = panel->GetPageAt(1)->content.Get()->GetComponent<AllianceTerritoryFlag>();
        ASSERT_NE(flags, nullptr);
        EXPECT_EQ(panel->CurrentPageIndex(), 1);
        EXPECT_FALSE(flags->flags.empty()) << "the flag slots";
        std::shared_ptr<AllianceTerritoryFlagListItem> row;
        // Takes the first visible flag row; the test on row keeps later ones from replacing it.
        for (const auto& item : flags->listView.Get()->VisibleItems())
            if (auto r = std::dynamic_pointer_cast<AllianceTerritoryFlagListItem>(item); r && r->Visible() && !row)
                row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->group.Get()->lblTitle.Get()->Text(), "Alliance Flag");
        EXPECT_EQ(row->lblWarningTitle.Get()->Text(), "Expand the territory");
        CollectUntranslated();
        panel->tab.Get()->ToggleSelected(2, std::string("2"));
        Run(1);
        // The third page has to exist before it is asked for. It holds the same view as the one
        // shown alone in the alliance window above, so it is checked by the same tower
        // coordinates.
        ASSERT_GE(panel->NumPages(), 3);
        auto sites = panel->GetPageAt(2)->content.Get()->GetComponent<AllianceTerritoryResource>();
        ASSERT_NE(sites, nullptr) << "the resource tab in the territory window";
        EXPECT_EQ(sites->lblCoord.Get()->Text(), "X: 160 Y: 260") << "the world's tower";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The title dialog as the map's throne menu opens it: the world's king and holders, the
    // king's chests; then as the king's city menu opens it for a lord, at his gifts.
    {
        ZRFrameManager::Open(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(int32_t { 0 }), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto titles = Shown<ThroneTitleInfo>(WindowID::THRONE_TITLE_INFO_DIALOG);
        ASSERT_NE(titles, nullptr);
        auto kingPage = titles->kingPage.Get();
        ASSERT_NE(kingPage, nullptr);
        EXPECT_TRUE(kingPage->isInit);
        EXPECT_EQ(kingPage->lblKingName.Get()->Text(), "(DVC)DevKing");
        const auto rows = kingPage->Object()->GetComponentsInChildren<ThroneTitleInfoItem>(false);
        EXPECT_EQ(rows.size(), 2u) << "reward and punishment titles";
        // The flag gathers over both title groups and their slots, so it does not matter where the
        // holder stands. Slots without a widget are passed over by the null test.
        bool knight = false;
        for (const auto& row : rows)
            for (const auto& slot : row->slots)
                knight = knight || (slot.Get() && slot.Get()->lblName.Get()->Text() == "(DVC)DevKnight");
        EXPECT_TRUE(knight) << "the world's holder of title 3";
        CollectUntranslated();
        titles->Tab_ToggleSelected(1, std::string(ThroneTitleInfo::GIFT_TAB));
        Run(1);
        auto giftPage = titles->giftPage.Get();
        ASSERT_NE(giftPage, nullptr);
        EXPECT_EQ(giftPage->gifts.size(), 2u) << "the world's chests";
        const auto giftRows = giftPage->Object()->GetComponentsInChildren<ThroneTitleInfoGiftItem>(false);
        ASSERT_FALSE(giftRows.empty());
        // Opened without a lord, the chests are for viewing only, so the send button must be
        // hidden. The second opening below passes a lord and expects it shown.
        EXPECT_FALSE(giftRows.front()->btnGrant.Get()->Object()->ActiveSelf()) << "nobody to send it to";
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);

        auto lord = std::make_shared<ZRClient::PlayerVO>();
        // The lord needs no more than his id here.
        lord->id = 2005;
        // The dialog takes a map in this form: "index" chooses the tab to start on, here 1 for the
        // gifts, and "playerId" carries the whole player record despite its name. The numbers are
        // int32_t so that they can be taken out again as such.
        std::map<std::string, std::any> data { { "index", std::any(int32_t { 1 }) }, { "type", std::any(int32_t { 1 }) }, { "playerId", std::any(lord) } };
        ZRFrameManager::Open(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(data), WindowStyle::POP_BIG_WINDOW);
        Run(1);
        auto grant = Shown<ThroneTitleInfo>(WindowID::THRONE_TITLE_INFO_DIALOG);
        ASSERT_NE(grant, nullptr);
        EXPECT_EQ(grant->currentIndex, 1);
        const auto sendRows = grant->giftPage.Get()->Object()->GetComponentsInChildren<ThroneTitleInfoGiftItem>(false);
        ASSERT_FALSE(sendRows.empty());
        EXPECT_TRUE(sendRows.front()->btnGrant.Get()->Object()->ActiveSelf());
        CollectUntranslated();
        grant->Tab_ToggleSelected(0, std::string(ThroneTitleInfo::TITLE_TAB));
        Run(0.5f);
        // With a lord given, the titles tab shows the page for granting and not the king's page
        // seen before.
        EXPECT_FALSE(grant->grantPage.Get()->titles.empty());
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The information window of the world's alliance city from its tile menu on the map: its
    // lines from the building's details, its members and its buff panel.
    {
        ASSERT_TRUE(AllianceProxy::Instance()->HasAlliance()) << "the world's player stays in his alliance";
        // The coordinates are given within the kingdom; Seed combines them with the kingdom's id,
        // and the map is then asked by the world coordinates that result. Using 108 and 190
        // directly would be right for no kingdom that lies further along the world map.
        ZRClient::MapCellVO at;
        at.Seed(108, 190, ZRGameVO::kid);
        auto cell = MapProxy::Instance()->MapVO()->GetCell(at.worldx(), at.worldy());
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->building, nullptr) << "the world's alliance city";
        auto menu = std::make_shared<ZRView::MenuListItemVO>();
        // The menu is filled by the mediator's own function into an empty record, as a tap on the
        // tile would do. The entry is then found by its icon, as its position can vary.
        MapMediator::ShowAllianceBuilding(cell, menu);
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_allianceinfo"; });
        ASSERT_NE(entry, menu->menuList.end());
        entry->action();
        std::shared_ptr<AllianceTerritoryInfo> info;
        // The window opens before the building's details are there, so the wait covers both the
        // view and its record.
        EXPECT_TRUE(Pump([&] {
            info = Shown<AllianceTerritoryInfo>(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG);
            return info && info->building;
        })) << "the details of 16202";
        ASSERT_NE(info, nullptr);
        Run(0.5f);
        EXPECT_EQ(info->lblBuildingDesc.Get()->Text(), "Defense: ");
        EXPECT_EQ(info->lblBuildingValue.Get()->Text(), "100,000/100,000");
        EXPECT_EQ(info->lblTroopValue.Get()->Text(), "11,500/200,000");
        EXPECT_FALSE(info->lblBannerDesc.Get()->Text().empty());
        ASSERT_TRUE(info->building->IsSameAlliance());
        // Rows for free places have no name and are left out by isJoined. The list is compared
        // whole, so the order of the members counts as well.
        std::vector<std::string> names;
        for (const auto& item : info->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryInfoListItem>(item); row && row->Visible() && row->isJoined)
                names.push_back(row->joinedName.Get()->Text());
        EXPECT_EQ(names, (std::vector<std::string> { "DevFriend", "Brenna" }));
        engine::UICamera::Notify(info->btnInfo.Get()->Object(), "OnClick");
        Run(0.5f);
        // The buff panel may not exist until the info button is tapped, so its pointer is checked
        // after the tap.
        ASSERT_NE(info->buffs.Get(), nullptr);
        EXPECT_TRUE(info->buffs.Get()->Object()->ActiveSelf()) << "the city's buff panel";
        EXPECT_EQ(info->buffs.Get()->lblTitle.Get()->Text(), "View");
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The kingdom list from the map's switch: the world's crowned kingdom 2 on its item, a
    // tap that moves the map there, and back home through the list again.
    {
        auto game = MainGame::Instance();
        ASSERT_NE(game, nullptr);
        auto sceneSwitch = game->chrome.Get()->sceneSwitch.Get();
        ASSERT_NE(sceneSwitch, nullptr);
        // The switch's own call: the session's tutorial step holds the city's buttons.
        SceneProxy::Instance()->ChangeScene(SceneState::MAP);
        Run(5);
        // The list button belongs to the map's side of the switch, so the state is confirmed
        // before it is used.
        ASSERT_EQ(MainGame::state, SceneState::MAP);
        engine::UICamera::Notify(sceneSwitch->btnWorldList.Get()->Object(), "OnClick");
        Run(1);
        auto shown = game->worldList.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->ActiveInHierarchy()) << "the switch opens the list";
        auto list = shown->GetComponent<WorldList>();
        ASSERT_NE(list, nullptr);
        // Finds a kingdom's item by its object name and gives null if there is none. The names
        // count from 0 and the kingdoms from 1, so "world_1" is kingdom #2, "world_2" is #3 and
        // "world_0" is the player's home.
        auto item = [&](const char* name) {
            auto o = list->worldLayer.Get()->Find(name);
            return o ? o->GetComponent<WorldListItem>() : nullptr;
        };
        auto crowned = item("world_1");
        ASSERT_NE(crowned, nullptr);
        // The labels of an item can be missing, as the flag is for a kingdom without a king below.
        // They are checked together before their texts are read.
        ASSERT_TRUE(crowned->worldName && crowned->worldKing && crowned->worldState && crowned->flag);
        EXPECT_EQ(crowned->worldName.Get()->Text(), "Dev Crown #2");
        EXPECT_EQ(crowned->worldKing.Get()->Text(), "King: DevKing");
        EXPECT_EQ(crowned->worldState.Get()->Text(), "Protected\nPopulation: [ff6815]Very High");
        EXPECT_EQ(crowned->flag.Get()->SpriteName(), "au");
        auto south = item("world_2");
        ASSERT_NE(south, nullptr);
        EXPECT_EQ(south->worldName.Get()->Text(), "Dev South #3");
        // A kingdom without a king shows a single space and not an empty text.
        EXPECT_EQ(south->worldKing.Get()->Text(), " ");
        EXPECT_FALSE(south->flag) << "no king, no flag";
        CollectUntranslated();
        engine::UICamera::Notify(crowned->Object()->Find(WorldListItem::HOLDER).get(), "OnClick");
        Run(3);
        EXPECT_FALSE(shown->ActiveInHierarchy()) << "the tap closes the list";
        // CurrentKid is the kingdom being viewed and changes with the tap; kid, the player's own,
        // stays and is what the way home is compared with.
        EXPECT_EQ(ZRGameVO::CurrentKid, 2);
        auto hex = game->map.Get()->hexLayer.Get();
        ASSERT_NE(hex, nullptr);
        // The kingdoms lie side by side along x: the second starts at 800, and its middle is 399
        // further on, so the centre is at 1199. The y coordinate is the same 399 as in the first
        // kingdom.
        EXPECT_EQ(hex->center.x, 800 + 399) << "the middle of kingdom 2";
        EXPECT_EQ(hex->center.y, 399);
        CollectUntranslated();
        engine::UICamera::Notify(sceneSwitch->btnWorldList.Get()->Object(), "OnClick");
        Run(1);
        // The frame around the viewed kingdom has to stand on the item that was tapped, which is
        // tested by equal positions.
        EXPECT_EQ(list->border.Get()->LocalPosition(), crowned->Object()->LocalPosition()) << "on the kingdom viewed";
        engine::UICamera::Notify(item("world_0")->Object()->Find(WorldListItem::HOLDER).get(), "OnClick");
        Run(3);
        EXPECT_EQ(ZRGameVO::CurrentKid, ZRGameVO::kid) << "back home";
        // The same button opens and closes the list: the first tap shows it again after the
        // journey home, the second must hide it.
        engine::UICamera::Notify(sceneSwitch->btnWorldList.Get()->Object(), "OnClick");
        Run(1);
        engine::UICamera::Notify(sceneSwitch->btnWorldList.Get()->Object(), "OnClick");
        Run(1);
        EXPECT_FALSE(shown->ActiveInHierarchy()) << "the switch closes it again";
        // The next block taps flags in the city, so the session has to return there from the map.
        DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
        Run(3);
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The city's locked field areas (4 to 6 in the world's lock map): their unlock flags show;
    // area 5's flag asks to confirm and its unlock opens the area's slots.
    {
        auto game = MainGame::Instance();
        auto city = game ? game->city.Get() : nullptr;
        auto layer = city ? city->buildings.Get() : nullptr;
        ASSERT_NE(layer, nullptr);
        // Three flags for the areas 4, 5 and 6 in this order, so area 5 is at index 1.
        ASSERT_EQ(layer->unlockFlags.size(), 3u);
        auto area5 = layer->unlockFlags[1].Get();
        ASSERT_TRUE(area5 && area5->Object()->ActiveInHierarchy()) << "no unlock flag over area 5";
        engine::UICamera::Notify(area5->Object(), "OnClick");
        Run(0.5f);
        // The flag's tap only asks; nothing is unlocked until the confirmation's OK button is
        // tapped.
        auto alertWindow = Frame()->GetWindow(std::string(WindowID::ALERT));
        ASSERT_TRUE(alertWindow && alertWindow->isShow) << "the unlock's confirmation";
        auto confirm = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent());
        ASSERT_NE(confirm, nullptr);
        CollectUntranslated();
        engine::UICamera::Notify(confirm->btnOk.Get()->Object(), "OnClick");
        Run(1);
        // Area 5 covers the five slots from 120 to 124. They have to be shown after the unlock,
        // and the area's flag has to be gone.
        for (int32_t slot = 120; slot < 125; ++slot)
            EXPECT_TRUE(layer->FindSlot(slot)->Object()->ActiveSelf()) << "slot " << slot << " of the unlocked area";
        EXPECT_FALSE(area5->Object()->ActiveSelf());
        CollectUntranslated();
        Frame()->CloseAllOpenWindows();
        Run(0.5f);
    }

    // The collected lines are turned into failures here, one for each. ADD_FAILURE does not end
    // the test, so a single run lists them all together with the untranslated texts.
    for (const auto& line : errors)
        ADD_FAILURE() << "logged: " << line;
    for (const auto& text : untranslated)
        ADD_FAILURE() << "shown untranslated: " << text;
}

// A session of its own: gtest makes a new fixture for it, so it starts from a fresh login and with
// empty collections, independent of what the long test did.
TEST_F(MainJobLogTest, TheMapDrawsTheWorldsMarchesWithoutAnErrorLine)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    Run(5);
    // As the HUD's map button does: to the player's castle on the map.
    ASSERT_NE(SceneProxy::Instance(), nullptr);
    SceneProxy::Instance()->ChangeScene(SceneState::MAP);
    Run(5);
    // The map view is reached through its mediator, then its layer and the container of the lines.
    // Each step yields null if the one before is missing, and the single check reports it.
    auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
    auto map = mediator ? mediator->MapView() : nullptr;
    auto layer = map ? map->hexLayer.Get() : nullptr;
    auto lines = layer ? layer->marchLine.Get() : nullptr;
    ASSERT_NE(lines, nullptr) << "the map's march lines";
    // The container keeps one view per march, so its size is the number of marches drawn.
    EXPECT_EQ(lines->marchLineViewLib.size(), 3u) << "the world's three marches";
    // A view in the container is not enough: it has to be set up, be active on screen and have
    // left its starting point. The last check relies on the five seconds run above, in which a
    // march has to move.
    for (const auto& [id, weak] : lines->marchLineViewLib) {
        auto view = weak.Get();
        ASSERT_NE(view, nullptr) << id;
        EXPECT_TRUE(view->isInited) << id;
        EXPECT_TRUE(view->ObjectPtr()->ActiveInHierarchy()) << id;
        EXPECT_NE(view->currentPos, view->start) << id << " is under way";
    }
    CollectUntranslated();
    // The same two closing loops as in the long test; without them this test would pass whatever
    // had been logged.
    for (const auto& line : errors)
        ADD_FAILURE() << "logged: " << line;
    for (const auto& text : untranslated)
        ADD_FAILURE() << "shown untranslated: " << text;
}

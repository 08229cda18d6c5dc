// The alliance: its dialog as the HUD's button opens it and every page it leads to, the
// introduction, the join list and the creation a player without an alliance meets, the
// member list and the embassy of the city's buildings, the market, the help list, and the
// territory's windows on the map.
#include "tests/integration/screens/ScreenWalk.h"
#include "content/tables/BuildingConstants.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/hud/MenuListItemVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/war/AllianceTerritory.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace {

using Step = std::function<void(ScreenWalk&)>;

std::shared_ptr<ZRWindow> Open(std::string_view window)
{
    auto manager = ZRFrameManager::Instance();
    auto frame = manager ? manager->ZRFrame() : nullptr;
    return frame ? frame->GetWindow(std::string(window)) : nullptr;
}

template <typename T>
std::shared_ptr<T> Shown(std::string_view window)
{
    auto open = Open(window);
    return open ? std::dynamic_pointer_cast<T>(open->getCurrentContent()) : nullptr;
}

Step Then(Step first, Step second)
{
    return [first, second](ScreenWalk& w) {
        first(w);
        second(w);
    };
}

// The speaking tutorial's tap-anywhere button, while it speaks.
engine::SceneObject* Speech()
{
    auto quick = QuickWindow::instance.Get();
    auto box = quick ? quick->Object()->GetComponentInChildren<TutorialSpeechBoxQuickWindow>(false) : nullptr;
    auto button = box ? box->Button.Get() : nullptr;
    return box && box->Object()->ActiveInHierarchy() && button && button->Object()->ActiveInHierarchy() ? button->Object() : nullptr;
}

// Taps through what a speaking tutorial says: its box takes every tap meanwhile.
void PastTheSpeech(ScreenWalk& w)
{
    for (int taps = 0; taps < 10 && Speech(); ++taps)
        w.Click(Speech());
    EXPECT_EQ(Speech(), nullptr) << "the tutorial keeps speaking";
}

// The first opening from the HUD starts the join-alliance tutorial, whose speech holds
// every other control until the player taps it away.
void PastTheJoinSpeech(ScreenWalk& w)
{
    ASSERT_TRUE(w.Until([] { return Speech() != nullptr; })) << "the join-alliance tutorial speaks";
    PastTheSpeech(w);
}

// The city's small tutorials start at any check of the idle city while no window is open,
// so a tap on the HUD could land on a speech box come a moment before. The walked player
// has seen them, as the monitor records it.
void ThePlayerHasSeenTheCitysTutorials()
{
    using Keys = SmallFTEMonitorMediator::Keys;
    for (auto suffix : { Keys::WISH_TREE, Keys::MARKET, Keys::BLACKSMITH, Keys::HALL_OF_WAR, Keys::EMBASSY, Keys::LEADERBOARD, Keys::VIP, Keys::HOSPITAL,
             Keys::TENT, Keys::MEDICAL_TENT, Keys::COLLEGE, Keys::SKILL, Keys::FORGE, Keys::RUNE, Keys::SPEEDUP, Keys::SMALL_DRAGON })
        engine::PlayerPrefs::SetString(SmallFTEMonitorMediator::Key(suffix), "1");
}

// What the last tap asked for answered.
void Answered(ScreenWalk& w) { w.Settle(nullptr); }

// A tap in the window's shown page, on its button calling method.
Step In(std::string_view window, std::string method)
{
    return [window, method](ScreenWalk& w) { w.TapIn(window, method); };
}

// Whether a shown button of the window calls method.
bool Offers(std::string_view window, std::string_view method)
{
    auto open = Open(window);
    if (!open || !open->Object())
        return false;
    for (const auto& button : open->Object()->GetComponentsInChildren<engine::UIButton>())
        for (const auto& d : button->OnClick)
            if (d.MethodName() == method)
                return true;
    return false;
}

// The page's scrolled area moved on a row at a time until a button calling method shows,
// as a player scrolls down to it (a drag, not a tap).
Step ScrolledTo(std::string_view window, std::string method)
{
    return [window, method](ScreenWalk& w) {
        auto open = Open(window);
        auto page = open ? open->getCurrentContent() : nullptr;
        auto scroll = page ? page->Object()->GetComponentInChildren<engine::UIScrollView>() : nullptr;
        ASSERT_NE(scroll, nullptr) << "the page scrolls";
        for (int step = 0; step < 20 && !Offers(window, method); ++step) {
            scroll->MoveRelative({ 0, 130, 0 });
            scroll->RestrictWithinBounds(true);
            w.Run(0.1f);
        }
        EXPECT_TRUE(Offers(window, method)) << "a row offers " << method;
    };
}

// The window's back button until it shows content.
Step BackTo(std::string_view window, std::string_view content)
{
    return [window, content](ScreenWalk& w) {
        for (int step = 0; step < 5; ++step) {
            auto open = Open(window);
            if (!open || open->CurrentContentId() == content)
                return;
            w.TapIn(window, "OnBack");
            w.Run(0.5f);
        }
    };
}

// Back to the alliance dialog's front page, then the tap on its button calling method.
Step FromTheDialog(std::string method)
{
    return Then(BackTo(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG), In(WindowID::ALLIANCE_DIALOG, std::move(method)));
}

// The same from the management page, the second of the front page's list, which the list
// makes only once an arrow has turned to it.
Step FromTheManagementPage(std::string method)
{
    return [method](ScreenWalk& w) {
        constexpr int MANAGEMENT_PAGE = 1;
        BackTo(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG)(w);
        const auto focused = [] {
            auto dialog = Shown<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
            return dialog ? dialog->currentIndex : -1;
        };
        for (int turns = 0; turns < 2 && focused() != MANAGEMENT_PAGE; ++turns) {
            w.TapIn(WindowID::ALLIANCE_DIALOG, focused() < MANAGEMENT_PAGE ? "OnClickRightArrow" : "OnClickLeftArrow");
            w.Run(1); // the turn of the page
        }
        ASSERT_EQ(focused(), MANAGEMENT_PAGE) << "the management page";
        w.TapIn(WindowID::ALLIANCE_DIALOG, method);
    };
}

// A tap on a tab of the territory content shown in window.
Step TerritoryTab(std::string_view window, size_t index)
{
    return [window, index](ScreenWalk& w) {
        auto territory = Shown<AllianceTerritory>(window);
        auto panel = territory ? territory->tabPage.Get() : nullptr;
        auto bar = panel ? panel->tab.Get() : nullptr;
        ASSERT_TRUE(bar && index < bar->tabs.size()) << "the territory's tab " << index;
        w.Click(bar->tabs[index]->Object());
    };
}

// The panel parks the tabs it has not opened yet out of view (local y 10000, still
// active); each comes into view once its tab is tapped. So every tab is opened once, back
// to the first, before the first one is checked.
Step EveryTerritoryTabOnce(std::string_view window)
{
    return [window](ScreenWalk& w) {
        for (size_t tab : { 1, 2, 0 })
            TerritoryTab(window, tab)(w);
    };
}

// A tap on one of the settings' folding section headers.
Step SettingsSection(std::string method) { return In(WindowID::ALLIANCE_DIALOG, std::move(method)); }

// The world's player is an R4, to whom the dialog does not offer the settings: shown as
// the dialog's button shows them, with the record the alliance model holds.
void ShowTheSettings(ScreenWalk& w)
{
    BackTo(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG)(w);
    auto alliances = AllianceProxy::Instance();
    ASSERT_TRUE(alliances && alliances->alliance);
    ScreenWalk::ShowPage(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_SETTINGS, std::any(alliances->alliance));
}

// The introduction a player without an alliance meets, as the HUD's button and the chat
// open it.
void OpenTheIntroduction(ScreenWalk&)
{
    ScreenWalk::OpenWith(WindowID::ALLIANCE_TUTORIAL_DIALOG, ContentID::ALLIANCE_TUTORIAL_CONTENT, {}, WindowStyle::POP_ALLIANCE_WINDOW);
}

// The entry of a city building's radial menu showing sprite, chosen as a tap on it does.
Step CityMenuEntry(BuildingConstants type, std::string sprite)
{
    return [type, sprite](ScreenWalk&) {
        auto city = CityProxy::Instance();
        auto building = city ? city->City.FindOneBuildingByType(static_cast<int32_t>(type)) : nullptr;
        ASSERT_NE(building, nullptr) << "the world's city has the building";
        auto mediator = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
        ASSERT_NE(mediator, nullptr);
        auto menu = mediator->BuildMenu(building, city->GetBusyWorkerByBuilding(*building));
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [&](const auto& item) { return item.spriteName == sprite; });
        ASSERT_NE(entry, menu->menuList.end()) << "the building's menu offers " << sprite;
        entry->action();
    };
}

// On the map at a cell of the world, as a search for it leads there, and the cell as the
// map holds it once it has come in.
std::shared_ptr<ZRClient::MapCellVO> OnTheMapAt(ScreenWalk& w, int32_t x, int32_t y, const std::function<bool(const ZRClient::MapCellVO&)>& loaded)
{
    ZRClient::MapCellVO at;
    at.Seed(x, y, ZRGameVO::kid);
    SceneProxy::Instance()->GoToMap(x, y, ZRGameVO::kid, false, nullptr);
    w.Run(2); // the change of scene
    std::shared_ptr<ZRClient::MapCellVO> cell;
    EXPECT_TRUE(w.Until([&] { return (cell = MapProxy::Instance()->MapVO()->GetCell(at.worldx(), at.worldy())) && loaded(*cell); })) << "the world's cell " << x << "," << y;
    return cell;
}

// The entry showing sprite of the menu a tap on the map's cell at (x, y) shows, chosen.
Step MapMenuEntry(int32_t x, int32_t y, std::string sprite, void (*fill)(const MapMediator::CellPtr&, const MapMediator::MenuPtr&),
    bool (*loaded)(const ZRClient::MapCellVO&))
{
    return [=](ScreenWalk& w) {
        auto cell = OnTheMapAt(w, x, y, loaded);
        ASSERT_NE(cell, nullptr);
        auto menu = std::make_shared<ZRView::MenuListItemVO>();
        fill(cell, menu);
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [&](const auto& item) { return item.spriteName == sprite; });
        ASSERT_NE(entry, menu->menuList.end()) << "the cell's menu offers " << sprite;
        entry->action();
    };
}

// The world's alliance city and an empty tile beside the player's castle.
constexpr int32_t ALLIANCE_CITY_X = 108, ALLIANCE_CITY_Y = 190;
constexpr int32_t EMPTY_TILE_X = 121, EMPTY_TILE_Y = 221;
// A member of the player's alliance, with a city and a market: the world's DevRecruit.
constexpr int32_t MEMBER_ID = 3003;
constexpr std::string_view MEMBER_NAME = "DevRecruit";

const bool added = screens::Add({
    { "alliance", WindowID::ALLIANCE_DIALOG,
        [](ScreenWalk& w) {
            ThePlayerHasSeenTheCitysTutorials();
            w.TapHud("OnAlliance");
            PastTheJoinSpeech(w);
        },
        {
            { std::string(ContentID::ALLIANCE_STORE_CONTENT), FromTheDialog("OnAllianceStore") },
            { std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT), In(WindowID::ALLIANCE_DIALOG, "OnStoreList") },
            { std::string(ContentID::ALLIANCE_STORE_HISTORY_CONTENT), In(WindowID::ALLIANCE_DIALOG, "OnStoreHistory") },
            { std::string(ContentID::ALLIANCE_STORE_LIST_CONTENT),
                Then(BackTo(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_STORE_CONTENT), In(WindowID::ALLIANCE_DIALOG, "OnCataLogList")) },
            { std::string(ContentID::ALLIANCE_HELP_CONTENT), FromTheDialog("OnAllianceHelp") },
            { std::string(ContentID::ALLIANCEMEMBERSVIEW_CONTENT), FromTheDialog("OnOpenMarket") },
            { std::string(ContentID::MARKET_CONTENT), Then(ScrolledTo(WindowID::ALLIANCE_DIALOG, "OnClickHelp"), In(WindowID::ALLIANCE_DIALOG, "OnClickHelp")) },
            { std::string(ContentID::ALLIANCEMEMBERSVIEW_CONTENT), FromTheDialog("OnOpenReinforce") },
            { std::string(ContentID::ALLIANCE_TERRITORY_CONTENT),
                Then(FromTheDialog("OnAllianceTerritory"), EveryTerritoryTabOnce(WindowID::ALLIANCE_DIALOG)) },
            { std::string(ContentID::ALLIANCE_TERRITORY_CONTENT), TerritoryTab(WindowID::ALLIANCE_DIALOG, 1) },
            { std::string(ContentID::ALLIANCE_TERRITORY_CONTENT), TerritoryTab(WindowID::ALLIANCE_DIALOG, 2) },
            { std::string(ContentID::ALLIANCE_RESEARCH_BOARD_VIEW), FromTheDialog("OnAllianceTech") },
            { std::string(ContentID::ALLIANCE_RESEARCH_LISTVIEW), In(WindowID::ALLIANCE_DIALOG, "onProductionClick") },
            { std::string(ContentID::ALLIANCE_RESEARCH_DETAIL), In(WindowID::ALLIANCE_DIALOG, "OnClick") },
            { std::string(ContentID::ALLIANCE_INVITES), FromTheManagementPage("OnSendInvites") },
            { std::string(ContentID::ALLIANCE_BLOCK_LIST), FromTheManagementPage("OnManageBlock") },
            { std::string(ContentID::ALLIANCE_RANK_PREVIEW), FromTheManagementPage("OnViewRank") },
            { std::string(ContentID::ALLIANCE_DONATE_RANK_PREVIEW), FromTheManagementPage("OnDonateRank") },
            { std::string(ContentID::ALLIANCEMEMBERSVIEW_CONTENT), FromTheDialog("OnAllianceMembers") },
            { std::string(ContentID::ALLIANCE_COMMENT_CONTENT), FromTheDialog("OnComments") },
            { std::string(ContentID::ALLIANCE_GIFT_CONTENT), FromTheDialog("OnAllianceGift") },
            { std::string(ContentID::ALLIANCE_SETTINGS), ShowTheSettings },
            // Each section unfolded in turn, then folded again by the next tap.
            { std::string(ContentID::ALLIANCE_SETTINGS), SettingsSection("OnToggleName") },
            { std::string(ContentID::ALLIANCE_SETTINGS), Then(SettingsSection("OnToggleName"), SettingsSection("OnToggleTag")) },
            { std::string(ContentID::ALLIANCE_SETTINGS), Then(SettingsSection("OnToggleTag"), SettingsSection("OnToggleBadge")) },
            { std::string(ContentID::ALLIANCE_SETTINGS), Then(SettingsSection("OnToggleBadge"), SettingsSection("OnToggleLanguage")) },
            { std::string(ContentID::ALLIANCE_SETTINGS), Then(SettingsSection("OnToggleLanguage"), SettingsSection("OnToggleRecruitment")) },
            // The notice line's tap shows the alliance's news over the pages.
            { std::string(ContentID::ALLIANCE_DIALOG), FromTheDialog("OnClickAllianceDynamic") },
        } },
    // The building tab's information button on the alliance city.
    { "alliance", WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG,
        [](ScreenWalk& w) {
            w.TapHud("OnAlliance");
            Answered(w);
            In(WindowID::ALLIANCE_DIALOG, "OnAllianceTerritory")(w);
            Answered(w);
            In(WindowID::ALLIANCE_DIALOG, "OnClickInfo")(w);
        } },
    { "alliance", WindowID::ALLIANCE_TUTORIAL_DIALOG, OpenTheIntroduction },
    { "alliance", WindowID::JOINALLIANCEVIEW_DIALOG, Then(OpenTheIntroduction, In(WindowID::ALLIANCE_TUTORIAL_DIALOG, "OnJoin")),
        {
            { std::string(ContentID::ALLIANCE_DIALOG), In(WindowID::JOINALLIANCEVIEW_DIALOG, "OnClickItem") },
            { std::string(ContentID::ALLIANCEMEMBERSVIEW_CONTENT), In(WindowID::JOINALLIANCEVIEW_DIALOG, "OnAllianceMembers") },
            { std::string(ContentID::ALLIANCE_COMMENT_CONTENT),
                Then(BackTo(WindowID::JOINALLIANCEVIEW_DIALOG, ContentID::ALLIANCE_DIALOG), In(WindowID::JOINALLIANCEVIEW_DIALOG, "OnComments")) },
        } },
    { "alliance", WindowID::CREATE_ALLIANCE_DIALOG, Then(OpenTheIntroduction, In(WindowID::ALLIANCE_TUTORIAL_DIALOG, "OnCreate")) },
    { "alliance", WindowID::ALLIANCEMEMBERSVIEW_DIALOG, CityMenuEntry(BuildingConstants::MARKET, "ico_resourcehelp"),
        { { std::string(ContentID::MARKET_CONTENT),
            Then(ScrolledTo(WindowID::ALLIANCEMEMBERSVIEW_DIALOG, "OnClickHelp"), In(WindowID::ALLIANCEMEMBERSVIEW_DIALOG, "OnClickHelp")) } } },
    { "alliance", WindowID::EMBASSY_DIALOG, CityMenuEntry(BuildingConstants::EMBASSY, "ico_reinforce") },
    { "alliance", WindowID::ALLIANCE_HELP_LIST, [](ScreenWalk& w) { w.TapHud("OnAllianceHelpClick"); } },
    // The map menu's resource help on a member's city.
    { "alliance", WindowID::MARKET_DIALOG,
        [](ScreenWalk&) {
            if (auto alliances = AllianceProxy::Instance())
                alliances->OpenMarket(MEMBER_ID, std::string(MEMBER_NAME), false, nullptr);
        } },
    { "alliance", WindowID::ALLIANCE_TERRITORY_INFO_DIALOG,
        MapMenuEntry(ALLIANCE_CITY_X, ALLIANCE_CITY_Y, "ico_allianceinfo", &MapMediator::ShowAllianceBuilding,
            [](const ZRClient::MapCellVO& cell) { return cell.building != nullptr; }) },
    { "alliance", WindowID::ALLIANCE_TERRITORY_DIALOG,
        Then(MapMenuEntry(EMPTY_TILE_X, EMPTY_TILE_Y, "ico_placecity", &MapMediator::ShowTile, [](const ZRClient::MapCellVO&) { return true; }),
            EveryTerritoryTabOnce(WindowID::ALLIANCE_TERRITORY_DIALOG)),
        {
            { std::string(ContentID::ALLIANCE_TERRITORY_CONTENT), TerritoryTab(WindowID::ALLIANCE_TERRITORY_DIALOG, 1) },
            { std::string(ContentID::ALLIANCE_TERRITORY_CONTENT), TerritoryTab(WindowID::ALLIANCE_TERRITORY_DIALOG, 2) },
        } },
});

}

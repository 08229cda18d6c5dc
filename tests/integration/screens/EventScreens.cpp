// The events and the mini games: the event centre with its pages, the top-up and contest
// dialogs, the login chests, the seven-day login, the wishing tree, the cave, the wheel and
// the evaluation gift.
#include "tests/integration/screens/Openers.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/events/activity/ActivityNavigation.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/loginchest/ActivityLoginView.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/city/HoleBuilding.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "game/hud/RightButtonList.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindowParts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <functional>
#include <string>

namespace {

using screens::CityShown;
using screens::TapBuilding;
using screens::ShipEntry;
using screens::TapHud;
using screens::WindowOf;

std::shared_ptr<RightButtonList> Hud()
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto right = chrome ? chrome->rightLayout.Get() : nullptr;
    EXPECT_NE(right, nullptr) << "the HUD's right buttons";
    return right;
}

std::shared_ptr<ActivityNavigation> EventList()
{
    auto window = WindowOf(WindowID::ACTIVITY_DIALOG);
    return window ? std::dynamic_pointer_cast<ActivityNavigation>(window->getCurrentContent()) : nullptr;
}

std::shared_ptr<ActivityPaymentView> EventPage(std::string_view window)
{
    auto shown = WindowOf(window);
    return shown ? std::dynamic_pointer_cast<ActivityPaymentView>(shown->getCurrentContent()) : nullptr;
}

// The event list's row of the event that pick chooses, tapped; the list scrolled on, a row
// at a time, as a player looks for it.
void TapEvent(ScreenWalk& w, const std::function<bool(const ZRClient::ActivityVO&)>& pick)
{
    std::shared_ptr<ActivityMenuItem> row;
    const auto find = [&] {
        auto list = EventList();
        auto menu = list ? list->menuListView.Get() : nullptr;
        if (!menu)
            return false;
        for (const auto& item : menu->VisibleItems())
            if (auto r = std::dynamic_pointer_cast<ActivityMenuItem>(item); r && r->vo && pick(*r->vo))
                row = r;
        return row != nullptr;
    };
    ASSERT_TRUE(w.Until([&] { return EventList() && EventList()->activity_list; })) << "the event list";
    // Down the list, then back up.
    for (int step = 0; step < 20 && !find(); ++step) {
        auto scroll = EventList()->menuListView.Get()->dragPanel.Get();
        ASSERT_NE(scroll, nullptr);
        const float by = static_cast<float>(ActivityMenuItem::SPECIAL_HEIGHT);
        scroll->MoveRelative({ 0, step < 10 ? by : -by, 0 });
        scroll->RestrictWithinBounds(true);
        w.Run(0.1f);
    }
    ASSERT_NE(row, nullptr) << "the event list shows no such event";
    w.Click(row->Object());
}

// The tab of the page id on the event page of the window.
void TapTab(ScreenWalk& w, std::string_view window, std::string_view id)
{
    auto page = EventPage(window);
    auto panel = page ? page->tabPage.Get() : nullptr;
    auto bar = panel ? panel->tab.Get() : nullptr;
    ASSERT_NE(bar, nullptr) << "the event page has no tab bar";
    auto tab = bar->tabLib.find(std::string(id));
    ASSERT_NE(tab, bar->tabLib.end()) << "the event page has no tab " << id;
    w.Click(tab->second->Object());
}

// The window's back button, tapped.
void TapBack(ScreenWalk& w, std::string_view window)
{
    auto shown = WindowOf(window);
    auto head = shown ? shown->head.Get() : nullptr;
    auto back = head ? head->backButton.Get() : nullptr;
    ASSERT_NE(back, nullptr) << window << " has no back button";
    w.Click(back->Object());
}

// From the page back to the event list, then the row of the event that pick chooses.
void BackToEvent(ScreenWalk& w, const std::function<bool(const ZRClient::ActivityVO&)>& pick)
{
    TapBack(w, WindowID::ACTIVITY_DIALOG);
    ASSERT_TRUE(w.Until([] { return EventList() != nullptr; })) << "back on the event list";
    TapEvent(w, pick);
}

// The event page's log tab.
screens::Page LogTab(std::string_view window)
{
    return { std::string(ContentID::ACTIVITY_PAYMENT_CONTENT), [window](ScreenWalk& w) { TapTab(w, window, ActivityPaymentView::TAB_LOG); } };
}

// From the log tab, a ranked entry's rewards.
screens::Page LogEntryRewards(std::string_view window)
{
    return { std::string(ContentID::ACTIVITY_PAYMENT_REWARD_CONTENT), [window](ScreenWalk& w) {
                std::shared_ptr<ActivityLogSubItem> ranked;
                ASSERT_TRUE(w.Until([&] {
                    auto page = EventPage(window);
                    auto log = page ? page->Activity_tab_log.Get() : nullptr;
                    if (!log || !log->listView.Get())
                        return false;
                    for (const auto& item : log->listView.Get()->VisibleItems())
                        if (auto row = std::dynamic_pointer_cast<ActivityLogItem>(item))
                            for (const auto& child : row->grid.Get()->Object()->Children())
                                if (auto entry = child->GetComponent<ActivityLogSubItem>(); entry && entry->btnCheck.Get()->Object()->ActiveSelf())
                                    ranked = entry;
                    return ranked != nullptr;
                })) << "a ranked entry of the log";
                w.Click(ranked->btnCheck.Get()->Object());
            } };
}

// Back on the event page, its alliance list as the alliance section hands it over: only an
// alliance event shows that section, and the world has none.
screens::Page AllianceList(std::string_view window)
{
    return { std::string(ContentID::ACTIVITY_PAYMENT_ALLIANCE_CONTENT), [window](ScreenWalk& w) {
                TapBack(w, window);
                ASSERT_TRUE(w.Until([window] { return EventPage(window) != nullptr; }));
                auto page = EventPage(window);
                ASSERT_TRUE(page->vo);
                page->CheckAlliance(std::any(page->vo->alliance_points));
            } };
}

bool Running(const ZRClient::ActivityVO& a)
{
    auto events = ActivityProxy::Instance();
    return events && events->mainActivity && a.id == events->mainActivity->id;
}

const bool added = screens::Add(
    {
        { "events", WindowID::ACTIVITY_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnOpenEvent"); },
            {
                { std::string(ContentID::ACTIVITY_PAYMENT_CONTENT), [](ScreenWalk& w) { TapEvent(w, Running); } },
                LogTab(WindowID::ACTIVITY_DIALOG),
                LogEntryRewards(WindowID::ACTIVITY_DIALOG),
                AllianceList(WindowID::ACTIVITY_DIALOG),
                { std::string(ContentID::ACTIVITY_PAYMENT_CONTENT),
                    [](ScreenWalk& w) {
                        TapBack(w, WindowID::ACTIVITY_DIALOG);
                        BackToEvent(w, [](const ZRClient::ActivityVO& a) { return a.isGroupActivity(); });
                    } },
                { std::string(ContentID::ACTIVITY_PAYMENT_CONTENT), [](ScreenWalk& w) { TapTab(w, WindowID::ACTIVITY_DIALOG, ActivityPaymentView::TAB_LORD); } },
                { std::string(ContentID::ACTIVITY_PRE_DETAIL_CONTENT),
                    [](ScreenWalk& w) { BackToEvent(w, [](const ZRClient::ActivityVO& a) { return a.event_type == 4; }); } },
                { std::string(ContentID::ACTIVITY_TOPUP_CONTENT),
                    [](ScreenWalk& w) { BackToEvent(w, [](const ZRClient::ActivityVO& a) { return a.isTopUp(); }); } },
            } },
        // The HUD keeps its contest button hidden: the button's own call, which asks for the
        // events and opens the first cross-kingdom one's page. Its alliance list belongs to
        // alliance events, which the event list shows in its own window (walked there).
        { "events", WindowID::ACTIVITY_KVK_DIALOG,
            [](ScreenWalk&) {
                if (auto hud = Hud())
                    hud->OnClickKVK();
            },
            { LogTab(WindowID::ACTIVITY_KVK_DIALOG), LogEntryRewards(WindowID::ACTIVITY_KVK_DIALOG) } },
        // The HUD shows its top-up button while the top-up event runs, and the world's has
        // ended: the button's own call, which asks for the event and opens its page.
        { "events", WindowID::ACTIVITY_TOPUP_DIALOG, [](ScreenWalk&) {
            if (auto hud = Hud())
                hud->OnOpenTopUp();
        } },
        // While a gift is held the HUD shows the gift's button in the chest button's place
        // (the world holds one): the chest button's own call.
        { "events", WindowID::ACTIVITY_LOGIN_DIALOG, [](ScreenWalk&) {
            if (auto hud = Hud())
                hud->OnOpenChest();
        } },
        { "events", WindowID::OBTAIN_CHEST_DIALOG,
            [](ScreenWalk& w) {
                screens::EndIdleTutorial(w);
                if (auto hud = Hud())
                    hud->OnOpenChest();
                std::shared_ptr<ActivityLoginView> login;
                ASSERT_TRUE(w.Until([&] {
                    auto window = WindowOf(WindowID::ACTIVITY_LOGIN_DIALOG);
                    login = window ? std::dynamic_pointer_cast<ActivityLoginView>(window->getCurrentContent()) : nullptr;
                    return login && login->silverChest.Get() && login->silverChest.Get()->chest;
                })) << "the login chests";
                w.Settle(login->Object());
                w.Click(login->silverChest.Get()->btnOpen.Get()->Object());
            } },
        { "events", WindowID::SEVENDAYS_LOGIN_DIALOG, [](ScreenWalk& w) { ShipEntry(w, MenuItemIcoConstants::SEVEN_DAYS); } },
        { "events", WindowID::WISHING_TREE_DIALOG,
            [](ScreenWalk& w) {
                auto city = CityShown();
                TapBuilding(w, city ? city->wishTreeBuilding.Get().get() : nullptr, WindowID::WISHING_TREE_DIALOG);
            },
            { { std::string(ContentID::WISHING_TREE_DETAIL_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::WISHING_TREE_DIALOG, "ClickDetail"); } } } },
        { "events", WindowID::SMALL_GAME_BOARD_DIALOG,
            [](ScreenWalk& w) {
                auto city = CityShown();
                TapBuilding(w, city ? city->holeBuilding.Get().get() : nullptr, WindowID::SMALL_GAME_BOARD_DIALOG);
            },
            { { std::string(ContentID::SMALL_GAME),
                [](ScreenWalk& w) {
                    auto window = WindowOf(WindowID::SMALL_GAME_BOARD_DIALOG);
                    ASSERT_NE(window, nullptr);
                    std::shared_ptr<SmallGameBoardItem> tier;
                    ASSERT_TRUE(w.Until([&] {
                        tier = window->Object()->GetComponentInChildren<SmallGameBoardItem>(false);
                        return tier && tier->vo && tier->isUnlock();
                    })) << "an open tier on the board";
                    w.Click(tier->Object());
                    w.Run(1); // the board's move to the tier
                } } } },
        { "events", WindowID::WHEEL_GAME_DIALOG,
            [](ScreenWalk& w) {
                auto city = CityShown();
                TapBuilding(w, city ? city->wheelGameBuilding.Get().get() : nullptr, WindowID::WHEEL_GAME_DIALOG);
            } },
        { "events", WindowID::EVAGIFT_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnOpenEvaGift"); } },
    },
    {},
    {
        { WindowID::SMALL_GAME_DIALOG, "no caller opens it: the cave board shows the monster screen in its own window" },
    });

}

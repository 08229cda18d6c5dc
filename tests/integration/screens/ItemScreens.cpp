// The item dialog (the bag and the store), the item windows the features open, the rewards'
// dialogs and the buff dialogs.
#include "tests/integration/screens/CityWalk.h"
#include "tests/integration/screens/ScreenWalk.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerProxy.h"
#include "game/items/ItemNavigation.h"
#include "game/items/PlayerItemListView.h"
#include "game/items/QuickShopVO.h"
#include "game/items/StoreItem.h"
#include "game/items/StoreNavigation.h"
#include "game/property/BuffItem.h"
#include "game/property/HelperNavigation.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include <string>

namespace {

// The bag's choose-box of the development world, and the player whose profile the gift
// window is opened from.
constexpr char CHOOSE_BOX[] = "13001";
constexpr int32_t OTHER_PLAYER = 2002;
// The store's catalogue tabs of the development world: the hot tab and five.
constexpr int STORE_TABS = 6;

// A row of the group, opened with the tutorials kept away.
screens::Row Row(std::string_view window, std::function<void(ScreenWalk&)> open, std::vector<screens::Page> pages = {})
{
    return { "items", window, [open = std::move(open)](ScreenWalk& w) {
                citywalk::KeepTutorialsAway(w);
                open(w);
            },
        std::move(pages) };
}

template <typename T>
std::shared_ptr<T> PageOf(std::string_view window)
{
    return std::dynamic_pointer_cast<T>(ScreenWalk::PageShown(window));
}

// The tab at index of a tab panel, tapped where it is drawn.
void TapTab(ScreenWalk& w, const std::shared_ptr<TabPanel>& panel, int index)
{
    auto bar = panel ? panel->tab.Get() : nullptr;
    ASSERT_TRUE(bar && index < static_cast<int>(bar->tabs.size())) << "no tab " << index;
    w.Click(bar->tabs[static_cast<size_t>(index)]->Object());
}

// The first shown object below root carrying T, once there is one.
template <typename T>
engine::SceneObject* FirstShown(ScreenWalk& w, const std::function<engine::SceneObject*()>& root)
{
    engine::SceneObject* found = nullptr;
    w.Until([&] {
        auto* r = root();
        if (!r)
            return false;
        for (const auto& c : r->GetComponentsInChildren<T>())
            if (c->Object()->ActiveInHierarchy())
                return (found = c->Object()) != nullptr;
        return false;
    });
    return found;
}

std::shared_ptr<ItemNavigation> ItemDialog() { return PageOf<ItemNavigation>(WindowID::ITEM_NAVIGATION_DIALOG); }

std::shared_ptr<StoreNavigation> Store()
{
    auto items = ItemDialog();
    auto page = items ? items->storNavigation.Get() : nullptr;
    return page ? page->GetComponent<StoreNavigation>() : nullptr;
}

std::shared_ptr<PlayerItemListView> Bag(ScreenWalk& w)
{
    std::shared_ptr<PlayerItemListView> bag;
    w.Until([&] {
        auto items = ItemDialog();
        auto page = items ? items->playerItemListView.Get() : nullptr;
        bag = page ? page->GetComponent<PlayerItemListView>() : nullptr;
        return bag && !bag->datas.empty();
    });
    return bag;
}

// The HUD's bag, the cell of the item tapped, then the use button.
void UseFromTheBag(ScreenWalk& w, const std::string& item)
{
    w.TapHud("OnStoreItems");
    auto bag = Bag(w);
    ASSERT_NE(bag, nullptr) << "the bag shows no item";
    if (!item.empty()) {
        // The player drags the grid until the item's row comes into view.
        auto list = bag->listView.Get();
        auto scroll = list->dragPanel.Get();
        engine::SceneObject* cell = nullptr;
        for (int row = 0; row < 100 && !(cell = list->Object()->FindDeep(item, false).get()); ++row) {
            scroll->MoveRelative({ 0, list->cellHeight, 0 });
            scroll->RestrictWithinBounds(true);
            w.Frame();
        }
        ASSERT_NE(cell, nullptr) << "the bag shows no item " << item;
        w.Click(cell);
    }
    w.Click(bag->btn_use.Get()->Object());
}

// The HUD's bar of the second builder, which the player has not taken on: its tap offers
// the item that takes one on.
void HireTheSecondBuilder(ScreenWalk& w)
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto bar = chrome ? chrome->Object()->FindDeep("payBuildingWorker", false) : nullptr;
    auto button = bar ? bar->Find("btn") : nullptr;
    ASSERT_NE(button, nullptr) << "the HUD shows no bar of the second builder";
    w.Click(button.get());
}

// A study's research button while a research is under way: the quick shop offers to
// finish that one first. The tree's studies do not take a tap where they are drawn yet (a
// mending of the research dialogs), so the walk shows it as the button does.
void StudyWhileOneIsUnderWay(ScreenWalk&)
{
    auto job = CityProxy::Instance()->GetResearchWorker();
    ASSERT_TRUE(job && job->isBusy()) << "the world's research under way";
    auto shop = std::make_shared<ZRView::QuickShopVO>();
    shop->busyWorker = job;
    auto top = TopWindow::instance.Get();
    ASSERT_NE(top, nullptr);
    top->Show(std::string(ContentID::QUICK_SHOP), std::any(shop));
}

std::vector<screens::Page> ItemDialogPages()
{
    std::vector<screens::Page> pages { { std::string(ContentID::ITEM_NAVIGATION), [](ScreenWalk& w) {
                                            auto items = ItemDialog();
                                            ASSERT_NE(items, nullptr);
                                            TapTab(w, items->tabPage.Get(), 1);
                                        } } };
    // The store opens on its first tab; the others, one by one.
    for (int tab = 1; tab < STORE_TABS; ++tab)
        pages.push_back({ std::string(ContentID::ITEM_NAVIGATION), [tab](ScreenWalk& w) {
                             auto store = Store();
                             ASSERT_NE(store, nullptr) << "the store page";
                             TapTab(w, store->tabPage.Get(), tab);
                         } });
    return pages;
}

const bool added = screens::Add(
    {
        Row(WindowID::ITEM_NAVIGATION_DIALOG, [](ScreenWalk& w) { w.TapHud("OnStoreItems"); }, ItemDialogPages()),
        Row(WindowID::CHOOSE_ITEM_DIALOG, [](ScreenWalk& w) { UseFromTheBag(w, CHOOSE_BOX); }),
        Row(WindowID::BUYITEM_WINDOW_DIALOG,
            [](ScreenWalk& w) {
                w.TapHud("OnStoreItems");
                ASSERT_TRUE(w.Until([] { return ItemDialog() != nullptr; }));
                TapTab(w, ItemDialog()->tabPage.Get(), 1);
                auto* cell = FirstShown<StoreItem>(w, [] {
                    auto store = Store();
                    auto list = store ? store->storeItems.Get() : nullptr;
                    return list ? list.get() : nullptr;
                });
                ASSERT_NE(cell, nullptr) << "the store shows no offer";
                w.Click(cell);
            }),
        Row(WindowID::PLAYER_ITEM_DIALOG,
            [](ScreenWalk& w) {
                // The profile of another player, as a tap on a name in the chat asks for it.
                NetProxy::Instance()->OnGetOtherPlayerInfo(OTHER_PLAYER);
                ASSERT_TRUE(w.Until([] { return ScreenWalk::PageShown(WindowID::PLAYER_INFO_VIEW_DIALOG) != nullptr; })) << "the other player's profile";
                w.Settle(ScreenWalk::Window(WindowID::PLAYER_INFO_VIEW_DIALOG)->Object());
                w.TapIn(WindowID::PLAYER_INFO_VIEW_DIALOG, "clickSendGift");
            }),
        Row(WindowID::GETANDUSE_ITEM_DIALOG, HireTheSecondBuilder),
        Row(WindowID::QUICK_SHOP_DIALOG, StudyWhileOneIsUnderWay),
        Row(WindowID::SPEEDUP_ITEM_DIALOG,
            [](ScreenWalk&) {
                // The city menu's speed-up of the building under way.
                auto jobs = CityProxy::Instance()->GetBusyBuildWorkers();
                ASSERT_FALSE(jobs.empty()) << "the world's building job";
                WorkerProxy::Instance()->SpeedUp(jobs.front());
            }),
        Row(WindowID::PLAYER_BUFF_DIALOG, [](ScreenWalk& w) { w.TapHud("OnClickBuffs"); },
            { { std::string(ContentID::PLAYER_BUFF), [](ScreenWalk& w) {
                   auto buffs = PageOf<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG);
                   ASSERT_NE(buffs, nullptr);
                   TapTab(w, buffs->tabPage.Get(), 1);
               } } }),
        Row(WindowID::PLAYER_BUFF_SUB_DIALOG,
            [](ScreenWalk& w) {
                w.TapHud("OnClickBuffs");
                auto* cell = FirstShown<BuffItem>(w, [] {
                    auto buffs = PageOf<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG);
                    auto grid = buffs ? buffs->buffList.Get() : nullptr;
                    return grid ? grid.get() : nullptr;
                });
                ASSERT_NE(cell, nullptr) << "the buff grid shows no buff";
                w.Settle(ScreenWalk::Window(WindowID::PLAYER_BUFF_DIALOG)->Object());
                w.Click(cell);
            }),
        // Last: the use's reply changes the items held and the building under way, which
        // the rows above open their windows for.
        Row(WindowID::OBTAIN_DIALOG, [](ScreenWalk& w) { UseFromTheBag(w, {}); }),
    },
    {},
    {
        { WindowID::STORE_DIALOG, "no caller opens it: its page, the store list, is walked inside the item dialog's store tab" },
        { WindowID::STORE_NAVIGATION_DIALOG, "no caller opens it: its page is the item dialog's store tab, walked there" },
        { WindowID::PLAYERITEM_NAVIGATION_DIALOG, "no caller opens it, and its page has no template" },
    });

}

// The item bag: its order and filters, the description and the count chooser, the use
// routes, the gift window, the new-item marks and the inventory and castle changes.
#include "tests/game/items/ItemDialogFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/items/ItemNavigation.h"
#include "game/items/ItemNotication.h"
#include "game/items/PlayerItem.h"
#include "game/items/PlayerItemData.h"
#include "game/items/PlayerItemListView.h"
#include "game/items/PlayerListGridItem.h"
#include "tests/support/LogCapture.h"
#include "ui/list/ZRListView.h"

namespace {

using itemdialogtest::ItemDialogTest;

// 2001 and 2002 are multiple-use; 2003 is locked at castle 5; 13001 a choose box; 45001 the
// gift item; 2009 is not usable.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "2001,1,0,item.a,icon_a,,,,,0,1,1,,0,0\n"
                              "2002,1,0,item.b,icon_b,,,,,0,1,1,,0,0\n"
                              "2003,1,0,item.c,icon_c,,,,,5,1,1,,0,0\n"
                              "2009,1,0,item.d,icon_d,,,,,0,0,0,,0,0\n"
                              "13001,13,{1001:1},item.box,icon_e,,,,,0,1,0,,0,0\n"
                              "40101,401,0,item.rename,icon_f,,,,,0,1,0,,0,0\n"
                              "45001,450,0,item.gift,icon_g,,,,,0,1,0,,0,0\n";

// Runs the same list view in its two settings: as a page inside the navigation dialog (OpenBag)
// and as a window of its own with a receiver (OpenGift). Tests seed the inventory first, open a
// view, then compare its fields and visible cells. Listed reads the view's data, Cell the widgets
// drawn from it.
class ItemBagTest : public ItemDialogTest {
protected:
    void SetUp() override
    {
        ItemDialogTest::SetUp();
        Table(GDS::GDS_items, ITEMS);
        // Only the header, so the store table exists but sells nothing.
        Table(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n");
    }
    std::shared_ptr<PlayerItemListView> OpenBag()
    {
        Show("itemnavigationdialog", "item_navigation", {}, "popbigtabwindow");
        app.Step();
        auto dialog = Content<ItemNavigation>("itemnavigationdialog");
        // A missing dialog, page or component all end as null, which the tests catch with
        // ASSERT_TRUE before they use the view.
        auto page = dialog ? dialog->playerItemListView.Get() : nullptr;
        return page ? page->GetComponent<PlayerItemListView>() : nullptr;
    }
    std::shared_ptr<PlayerItemListView> OpenGift(std::vector<std::string> receiver)
    {
        PlayerItemData data;
        data.hideItems = { ItemProxy::ID_SENDGIFT };
        // Expected as id, then name; an empty list is allowed and is one of the gift cases.
        data.obj = std::move(receiver);
        Show("playeritemdialog", "player_item", data, "popbigwindow");
        app.Step();
        return Content<PlayerItemListView>("playeritemdialog");
    }
    static std::vector<int32_t> Listed(const PlayerItemListView& view)
    {
        // Flattens the rows of the grid in order, so a comparison checks the order as well as the
        // content, including items scrolled out of sight.
        std::vector<int32_t> ids;
        for (const auto& row : view.datas)
            for (const auto& r : row)
                ids.push_back(std::static_pointer_cast<ZRClient::ItemVO>(r)->id());
        return ids;
    }
    static std::shared_ptr<PlayerItem> Cell(const PlayerItemListView& view, int32_t id)
    {
        // Searches only the rows the list currently shows. Null means that no visible row has the
        // item, not that the bag lacks it.
        for (const auto& visible : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<PlayerListGridItem>(visible))
                if (auto cell = row->getItem(id))
                    return cell;
        return nullptr;
    }
    static bool Shown(const engine::Component* widget) { return widget->Object()->ActiveSelf(); }
};

TEST_F(ItemBagTest, TheBagListsHeldItemsByIdAndDescribesTheFirst)
{
    // Seeded out of order on purpose: 2002, 2009, 2001 can only be listed as 2001, 2002, 2009 if
    // the view sorts by id.
    items->SeedPlayerItem(2002, 1200);
    items->SeedPlayerItem(2009, 1);
    items->SeedPlayerItem(2001, 10);
    auto bag = OpenBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(Listed(*bag), (std::vector<int32_t> { 2001, 2002, 2009 }));
    EXPECT_EQ(bag->currItem, 2001);
    EXPECT_EQ(bag->label_name.Get()->Text(), ItemProxy::getItemName(2001));
    EXPECT_EQ(bag->label_useCount.Get()->Text(), "/10");
    EXPECT_TRUE(bag->descPanel.Get()->ActiveSelf());
    EXPECT_TRUE(Shown(bag->btn_use.Get().get()));
    EXPECT_TRUE(Shown(bag->slider_use.Get().get()));
    EXPECT_EQ(bag->label_use.Get()->Text(), "common.use");
    auto first = Cell(*bag, 2001);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->select.Get()->ActiveSelf());
    // The held 1200 is printed with a thousands separator.
    EXPECT_EQ(Cell(*bag, 2002)->number.Get()->Text(), "1,200");
    // The cell object is named after its item id, the same text that clickItem takes in the other
    // tests.
    EXPECT_EQ(first->Object()->Name(), "2001");

    // A tap on the not usable item: no chooser, no use button; the old cell is deselected.
    Click(*Cell(*bag, 2009)->Object()->GetComponent<engine::UIButton>());
    EXPECT_EQ(bag->currItem, 2009);
    EXPECT_FALSE(Shown(bag->btn_use.Get().get()));
    EXPECT_FALSE(Shown(bag->slider_use.Get().get()));
    // This is the cell fetched before the tap, so the mark is seen to move from one existing cell
    // to another.
    EXPECT_FALSE(first->select.Get()->ActiveSelf());
    EXPECT_TRUE(Cell(*bag, 2009)->select.Get()->ActiveSelf());
}

TEST_F(ItemBagTest, AnEmptyBagHidesTheDescriptionAndItsUseDoesNothing)
{
    auto bag = OpenBag();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->datas.empty());
    EXPECT_TRUE(bag->emptyWarning.Get()->ActiveSelf());
    EXPECT_FALSE(bag->descPanel.Get()->ActiveSelf());
    // With nothing selected the click must return before it disables the button, since no reply or
    // closing window would follow to enable it.
    bag->clickItemUse();
    EXPECT_TRUE(bag->btn_use.Get()->IsEnabled());

    // A cell on an object without children reports each missing part in the log and carries on.
    // The capture has to exist before initUI runs.
    LogCapture log;
    engine::SceneObject::Create("bare")->AddComponent<PlayerItem>()->initUI(nullptr);
    for (const char* part : { "number", "select" })
        EXPECT_TRUE(log.Has(engine::LogType::Info, std::string("-----Can't find child '") + part + "' in PlayerItem!")) << part;
}

TEST_F(ItemBagTest, TheCountChooserKeepsTheCountBetweenOneAndTheHeldCount)
{
    items->SeedPlayerItem(2001, 10);
    auto bag = OpenBag();
    ASSERT_TRUE(bag);
    auto slider = bag->slider_use.Get();
    auto input = bag->countInput.Get();
    struct Case {
        const char* name;
        std::function<void()> act;
        int32_t count;
        // The expected slider position, usually count / 10; after a drag it stays where it was
        // put.
        float slider;
        // Empty stands for the count as text, so only the refused "4x" has to be spelled out.
        std::string input;
    };
    // The cases share one bag and run in order, each starting from the count the last one left.
    // "minus at 1" relies on the 1 from the input of 0, and "plus" then gives 2. At 0.25 the
    // product 2.5 rounds to 2 while the slider stays at 0.25; at 0 the count is raised to 1 and
    // the slider moves to 0.1. "1,0" is read as 10 once the separator is dropped.
    const Case cases[] = {
        { "the slider at 0.3 of 10", [&] { slider->SetValue(0.3f); }, 3, 0.3f, "" },
        { "the slider at 0.25 rounds half to even", [&] { slider->SetValue(0.25f); }, 2, 0.25f, "" },
        { "the slider at 0 gives 1", [&] { slider->SetValue(0); }, 1, 0.1f, "" },
        { "an input of 50", [&] { input->SetValue("50"); bag->onInputReturn(); }, 10, 1.f, "" },
        { "an input of 0", [&] { input->SetValue("0"); bag->onInputReturn(); }, 1, 0.1f, "" },
        { "an input that is no number changes nothing", [&] { input->SetValue("4x"); bag->onInputReturn(); }, 1, 0.1f, "4x" },
        { "minus at 1", [&] { bag->onClickSubCount(); }, 1, 0.1f, "" },
        { "plus", [&] { bag->onClickAddCount(); }, 2, 0.2f, "" },
        { "an input with a separator", [&] { input->SetValue("1,0"); bag->onInputReturn(); }, 10, 1.f, "" },
        { "plus at 10", [&] { bag->onClickAddCount(); }, 10, 1.f, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(bag->useCount, c.count);
        EXPECT_FLOAT_EQ(slider->Value(), c.slider);
        EXPECT_EQ(input->Value(), c.input.empty() ? std::to_string(c.count) : c.input);
    }
}

TEST_F(ItemBagTest, UseRoutesByItemAndReenablesTheButton)
{
    items->SeedPlayerItem(40101, 1);
    items->SeedPlayerItem(13001, 2);
    auto bag = OpenBag();
    ASSERT_TRUE(bag);
    auto button = bag->btn_use.Get();

    // The rename item opens its window and leaves the button as it is.
    bag->clickItem("40101");
    bag->clickItemUse();
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(quick->IsShowUI() || quick->subContent == nullptr) << "a content without a template shows nothing";

    // A choose box opens the choose-item dialog with the count; the button waits for it.
    bag->clickItem("13001");
    bag->clickItemUse();
    // Disabled while the dialog is open, so a second click cannot start the same use again.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(frame->GetWindow("choose_item_dialog"));

    // An alert closing enables it again.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>("alert"));
    EXPECT_TRUE(button->IsEnabled());
    // The button is already enabled here, so this shows only that closing some other window does
    // not disable it.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>("other"));
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(ItemBagTest, TheGiftWindowSendsWithAValidReceiverOnly)
{
    // 2001 is multiple-use and the gift item is not, so the missing chooser below shows that the
    // gift item's record decides, not the selected item's.
    items->SeedPlayerItem(2001, 8);
    items->SeedPlayerItem(ItemProxy::ID_SENDGIFT, 3);
    struct Case {
        const char* name;
        std::vector<std::string> receiver;
        bool sent;
    };
    // The whole text must be a number that fits: "10x2" is refused rather than read as 10, and
    // 4294967296 is 2^32, which would wrap to 0 if it were cut to 32 bits. The last case has
    // neither id nor name.
    const Case cases[] = {
        { "a decimal id", { "1002", "Bob" }, true },
        { "no number", { "10x2", "Bob" }, false },
        { "beyond 32 bits", { "4294967296", "Bob" }, false },
        { "nothing", {}, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gift = OpenGift(c.receiver);
        ASSERT_TRUE(gift);
        EXPECT_EQ(Listed(*gift), (std::vector<int32_t> { 2001 })) << "the gift item is left out";
        EXPECT_EQ(gift->label_use.Get()->Text(), "common.send");
        // The tip does not depend on the id: the name appears even for receivers that are refused
        // on sending, and is empty when there is none.
        EXPECT_EQ(gift->label_type_desc.Get()->Text(), "tip.gift.send playername=" + std::string(c.receiver.size() > 1 ? "Bob" : ""));
        EXPECT_EQ(gift->Object()->Find(PlayerItemListView::INNER_CONTAINER)->LocalPosition().y, 0) << "outside the item dialog";
        EXPECT_FALSE(Shown(gift->slider_use.Get().get())) << "no chooser without multiple use";
        EXPECT_TRUE(Shown(gift->btn_use.Get().get()));
        // Starts after the window has opened, so only what the click logs is counted.
        LogCapture log;
        gift->clickItemUse();
        app.Step();
        // Exactly one outcome per case: either the gift is sent or this error is logged.
        EXPECT_EQ(log.Has(engine::LogType::Error, "PlayerItemListView: the gift has no receiver id"), !c.sent);
        // Sending closes the window, which may show as a window the manager no longer has or as
        // one that is inactive; both count as closed.
        EXPECT_EQ(frame->GetWindow("playeritemdialog") == nullptr || !frame->GetWindow("playeritemdialog")->Object()->ActiveSelf(), c.sent);
        // A refused gift leaves the button enabled for another try.
        EXPECT_EQ(gift->btn_use.Get() && gift->btn_use.Get()->IsEnabled(), !c.sent);
        // A refused gift leaves its window open, so it is hidden here and a step is run before the
        // next case opens its own.
        ZRFrameManager::Instance()->Hide("playeritemdialog");
        app.Step();
    }
}

TEST_F(ItemBagTest, TheSeenItemsLoseTheirNewMarksAndTheBagFollowsTheInventory)
{
    items->SeedPlayerItem(2001, 2);
    items->SeedPlayerItem(2002, 5);
    // Seeding an item that was not held marks it as new, the starting point for the checks after
    // opening.
    ASSERT_TRUE(items->getPlayerItemVO(2001)->isNew);
    // Registered before the bag opens, because the notification is sent during opening.
    auto heard = std::make_shared<gametest::Names>(std::vector<std::string> { std::string(ItemNotication::PLAYER_ITEM_NEW_POINT_CHANGE) });
    ZR::MVC::Facade::Instance().RegisterMediator(heard);
    auto bag = OpenBag();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(Cell(*bag, 2001)->newItem.Get()->Object()->ActiveSelf()) << "the mark stays until the cell is rebuilt";
    EXPECT_FALSE(items->getPlayerItemVO(2001)->isNew);
    EXPECT_FALSE(items->getPlayerItemVO(2002)->isNew);
    EXPECT_TRUE(bag->sawItems.empty());
    // Two items were seen but one notification went out: the marks are cleared as a batch.
    EXPECT_EQ(heard->seen.size(), 1u);

    // A new count of a listed item keeps the selection; the last unit rebuilds the list.
    bag->clickItem("2002");
    items->SeedPlayerItem(2002, 7);
    EXPECT_EQ(bag->currItem, 2002);
    // The selected item's total follows the inventory from 5 to 7 without another click.
    EXPECT_EQ(bag->totalCount, 7);
    EXPECT_EQ(Cell(*bag, 2002)->number.Get()->Text(), "7");
    EXPECT_TRUE(Cell(*bag, 2002)->newItem.Get()->Object()->ActiveSelf()) << "more than seen is new again";
    items->SeedPlayerItem(2002, 0);
    EXPECT_EQ(Listed(*bag), (std::vector<int32_t> { 2001 }));
    // The selected item is gone, so the selection falls back to the first one left.
    EXPECT_EQ(bag->currItem, 2001);

    // A locked item shows up once the castle reaches its level; the selection stays.
    items->SeedPlayerItem(2003, 1);
    // 2003 is listed before Castle(5) runs, so its unlock level does not keep it out of the list.
    EXPECT_EQ(Listed(*bag), (std::vector<int32_t> { 2001, 2003 }));
    Castle(5);
    // The castle change must not move the selection to the item it unlocks.
    EXPECT_EQ(bag->currItem, 2001);
    bag->clickItem("2003");
    EXPECT_TRUE(Shown(bag->btn_use.Get().get())) << "unlocked now";
}

}

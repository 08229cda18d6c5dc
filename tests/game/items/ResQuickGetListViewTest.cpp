// The HUD's resource quick-get panel through the HUD mediator: opening and switching kinds,
// the owned text, the rows and buttons, the slide out, closing at once, the HUD top depth
// kept across all of them, and the rows following the inventory.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/hud/Chrome.h"
#include "game/hud/Floating.h"
#include "game/hud/ZRResource.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/ResQuickGetItem.h"
#include "game/items/ResQuickGetListView.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"

namespace {

// Wood items 1001 (sold), 1002 (sold), 1003 (held only); food item 1101 (sold).
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "1001,100,1000,item.w1,icon,,,,,0,1,0,,0,0\n"
                              "1002,100,10000,item.w2,icon,,,,,0,1,0,,0,0\n"
                              "1003,100,50000,item.w3,icon,,,,,0,1,0,,0,0\n"
                              "1101,101,1000,item.f1,icon,,,,,0,1,0,,0,0\n";
// 1003 has no row here, so its place in the panel depends on being held. The price 1500 of 1002 is
// long enough for the grouping comma, which a later test expects as "1,500".
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n1,1001,1,50,50,0\n1,1002,2,1500,1500,0\n1,1101,3,60,60,0\n";
constexpr int TOP_DEPTH = 5;

using Type = ItemTypeConstants;

// Builds just enough of the HUD by hand for a request to travel its usual way: Ask sends a
// notification, the mediator registered on the Chrome object picks it up, and the panel hung on
// Floating opens. Tests then read the panel's fields directly. The player's amounts and the item
// counts are changed through the two proxies kept here.
class ResQuickGetListViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        items = std::make_shared<ItemProxy>();
        facade.RegisterProxy(items);
        player = std::make_shared<PlayerProxy>();
        facade.RegisterProxy(player);
        player->playerVO->wood = 1234567;
        player->playerVO->food = 42;
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();

        main = engine::SceneObject::Create("MainGame");
        auto game = main->AddComponent<MainGame>();
        game->frame = frame;
        frame->top.Get()->SetDepth(TOP_DEPTH);
        auto hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        hud->AddComponent<__RegisterMediator>();
        game->chrome = chrome;
        auto floatingLayer = engine::SceneObject::Create("floating", hud);
        panel = ItemDialogTemplates::BuildResQuickGet(floatingLayer);
        auto floating = floatingLayer->AddComponent<Floating>();
        floating->resQuickGet = panel;
        chrome->floating = floating;
        auto bar = engine::SceneObject::Create("resource", hud);
        auto resource = bar->AddComponent<ZRResource>();
        // The order fixes the meaning of the toggles array: 0 is food, 1 wood, 2 stone, 3 ore. The
        // selection test turns on toggles[1] and counts on it being the wood one.
        engine::Weak<engine::UIToggle>* fields[] = { &resource->toggleFood, &resource->toggleWood, &resource->toggleStone, &resource->toggleOre };
        for (size_t i = 0; i < toggles.size(); ++i) {
            toggles[i] = engine::SceneObject::Create("toggle" + std::to_string(i), bar)->AddComponent<engine::UIToggle>();
            *fields[i] = toggles[i];
        }
        chrome->resource = resource;
        app.Step();
    }
    void TearDown() override
    {
        // The floating layer and the resource bar are children of this object, so the panel and
        // the toggles go with it. All of it is destroyed before the base fixture is taken down.
        engine::SceneObject::DestroyImmediate(chrome->ObjectPtr());
        engine::SceneObject::DestroyImmediate(main);
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        FrameFixture::TearDown();
    }
    // The tests check the panel straight after this call without running a frame, so the
    // notification has to be handled before it returns.
    static void Ask(Type type) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResQuickGetNotication>(type)); }
    // Frames until the slide has run its course.
    void Slide()
    {
        // A fixed count of frames in place of a test on the tween: a slide that took longer than
        // twenty frames would still count as open in the step that expects the panel closed.
        for (int i = 0; i < 20; ++i)
            app.Step();
    }
    int TopDepth() const { return frame->top.Get()->Depth(); }
    int PanelDepth() const { return panel->mainPanel.Get()->Depth(); }
    // Read from the panel's data rather than its visible rows, so rows scrolled out of view count
    // too. Each entry must be an ItemVO, as the cast is unchecked.
    std::vector<int32_t> Rows() const
    {
        std::vector<int32_t> ids;
        for (const auto& r : panel->datas)
            ids.push_back(std::static_pointer_cast<ZRClient::ItemVO>(r)->id());
        return ids;
    }
    // Finds a row the list has on screen. The Visible test passes over rows that are hidden but
    // may still carry an earlier id. Null when no visible row shows the id.
    std::shared_ptr<ResQuickGetItem> Row(int32_t id) const
    {
        for (const auto& item : panel->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ResQuickGetItem>(item); row && row->Visible() && row->id == id)
                return row;
        return nullptr;
    }
    static bool Shown(const engine::Component* c) { return c->Object()->ActiveSelf(); }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items;
    std::shared_ptr<PlayerProxy> player;
    std::shared_ptr<QuickWindow> quick;
    std::shared_ptr<engine::SceneObject> main;
    std::shared_ptr<Chrome> chrome;
    std::shared_ptr<ResQuickGetListView> panel;
    std::array<std::shared_ptr<engine::UIToggle>, 4> toggles;
};

}

// One panel goes through the whole list, and each step starts from the state the one before left
// behind, so the order of the steps is part of the test.
TEST_F(ResQuickGetListViewTest, TheHudTopDepthIsRaisedWhileOpenAndRestoredHoweverItCloses)
{
    // Taken once, before the first opening. With a panel depth of 20 the top is expected at 29 in
    // each open step; adding a further 9 on a switch or a reopening would give 38 and fail.
    const int raised = PanelDepth() + 9;
    // The flag open covers both isShow and isShowing, and tab is checked apart from it: as soon as
    // a hide starts the tab is NONE, while the panel counts as open and keeps the raised depth
    // until the slide ends.
    struct Step {
        const char* what;
        std::function<void()> run;
        bool open;
        int depth;
        Type tab;
    };
    // The step that opens during the slide out is the delicate one. If the top's current depth
    // were saved again there, with a panel depth of 20 the saved value would be 29 instead of 5,
    // and the later close at once would leave the HUD's top at 29.
    const Step steps[] = {
        { "closed", [] { }, false, TOP_DEPTH, Type::NONE },
        { "show wood", [] { Ask(Type::WOOD); }, true, raised, Type::WOOD },
        { "show wood again: nothing", [] { Ask(Type::WOOD); }, true, raised, Type::WOOD },
        { "switch to food", [this] { Ask(Type::FOOD); Slide(); }, true, raised, Type::FOOD },
        { "hide: still sliding", [this] { panel->Hide(); }, true, raised, Type::NONE },
        { "the slide ends", [this] { Slide(); }, false, TOP_DEPTH, Type::NONE },
        { "show", [this] { Ask(Type::WOOD); Slide(); }, true, raised, Type::WOOD },
        { "hide", [this] { panel->clickClose(); app.Step(); }, true, raised, Type::NONE },
        // Opened again while sliding out: the depth to restore stays the one from before.
        { "show while closing", [] { Ask(Type::WOOD); }, true, raised, Type::WOOD },
        { "the slide in ends", [this] { Slide(); }, true, raised, Type::WOOD },
        { "close at once", [this] { panel->closeImmediately(); }, false, TOP_DEPTH, Type::NONE },
        { "close at once again: nothing", [this] { panel->closeImmediately(); }, false, TOP_DEPTH, Type::NONE },
        { "show, then gold runs short", [this] { Ask(Type::FOOD); DefaultNotication::Send(DefaultNotication::GOLD_NOT_ENOUGH); }, false, TOP_DEPTH, Type::NONE },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(panel->isShow(), s.open);
        EXPECT_EQ(panel->isShowing(), s.open);
        EXPECT_EQ(TopDepth(), s.depth);
        EXPECT_EQ(panel->tab, s.tab);
    }
    // No frame runs between the end of the last slide in and this check, so no slide out can have
    // carried the panel back to its starting place.
    EXPECT_EQ(panel->ObjectPtr()->LocalPosition(), panel->tweenPos.Get()->From) << "closing at once resets the slide";
}

TEST_F(ResQuickGetListViewTest, ClosingClearsTheResourceBarSelection)
{
    for (const auto& close : std::vector<std::function<void()>> { [this] { panel->Hide(); }, [this] { panel->closeImmediately(); } }) {
        Ask(Type::WOOD);
        // A toggle is turned on first, as the check below would otherwise pass with nothing to
        // clear.
        toggles[1]->Set(true, false);
        close();
        // Checked before any frame runs, so the selection must go when closing starts and not when
        // the slide ends.
        for (const auto& t : toggles)
            EXPECT_FALSE(t->Value());
        Slide();
    }
}

TEST_F(ResQuickGetListViewTest, TheRowsTheOwnedAmountAndTheButtons)
{
    items->SeedPlayerItem(1002, 2500);
    items->SeedPlayerItem(1003, 1);
    Ask(Type::WOOD);
    EXPECT_EQ(Rows(), (std::vector<int32_t> { 1001, 1002, 1003 }));
    EXPECT_EQ(panel->you_own.Get()->Text(), "common.youown: \n1,234,567");
    EXPECT_EQ(panel->currItemID, 1001);
    EXPECT_TRUE(Row(1001)->select.Get()->ActiveSelf());
    EXPECT_FALSE(Row(1001)->number.Get()->Object()->ActiveSelf());
    EXPECT_EQ(Row(1002)->number.Get()->Text(), "2,500");
    // 1001 is not held: buy and use at one item's price.
    EXPECT_FALSE(Shown(panel->useButton.Get().get()));
    EXPECT_TRUE(Shown(panel->getuseButton.Get().get()));
    EXPECT_TRUE(panel->price.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_EQ(panel->price.Get()->Text(), "50");
    EXPECT_EQ(panel->use.Get()->Text(), "common.use");
    EXPECT_EQ(panel->getuse.Get()->Text(), "common.buyanduse");
    const auto useSprite = panel->useButton.Get()->Object()->GetComponent<engine::UISprite>();
    // The button fits its text: the printed width is cut to a whole number before the margin is
    // added, so a text 60.7 wide gives 60 + 112 = 172. The buy-and-use button follows the same
    // rule with a margin of 124.
    EXPECT_EQ(useSprite->Width(), static_cast<int>(panel->use.Get()->PrintedSize().x) + 112);
    EXPECT_EQ(useSprite->Height(), 35);
    EXPECT_EQ(panel->getuseButton.Get()->Object()->GetComponent<engine::UISprite>()->Width(),
        static_cast<int>(panel->getuse.Get()->PrintedSize().x) + 124);

    engine::UICamera::Notify(Row(1002)->Object(), "OnClick");
    EXPECT_EQ(panel->currItemID, 1002);
    EXPECT_FALSE(Row(1001)->select.Get()->ActiveSelf());
    EXPECT_TRUE(Row(1002)->select.Get()->ActiveSelf());
    EXPECT_TRUE(Shown(panel->useButton.Get().get()));
    EXPECT_FALSE(Shown(panel->getuseButton.Get().get()));
    EXPECT_FALSE(panel->price.Get()->Object()->Parent()->ActiveSelf());

    engine::UICamera::Notify(panel->useButton.Get()->Object(), "OnClick");
    EXPECT_EQ(items->currentItemID(), 1002);
    EXPECT_EQ(items->currCount(), 1);
    EXPECT_FALSE(items->isBuy());
    EXPECT_FALSE(items->currObj().has_value());
    EXPECT_TRUE(panel->useButton.Get()->IsEnabled()) << "no request catalogue here: refused at once, the button comes back";
    EXPECT_TRUE(panel->isShow()) << "the panel stays";

    // The owned amount follows the resources while open, and only then.
    player->playerVO->wood = 7;
    // The value is written straight into the player's record, so the notification is what tells
    // the panel to read it again.
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(panel->you_own.Get()->Text(), "common.youown: \n7");
    panel->closeImmediately();
    player->playerVO->wood = 8;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(panel->you_own.Get()->Text(), "common.youown: \n7");
}

TEST_F(ResQuickGetListViewTest, TheRowsFollowTheInventory)
{
    items->SeedPlayerItem(1002, 3);
    items->SeedPlayerItem(1003, 1);
    Ask(Type::WOOD);
    engine::UICamera::Notify(Row(1002)->Object(), "OnClick");
    // Sold, used up: the row stays with its count hidden, buy-and-use at the price.
    items->SeedPlayerItem(1002, 0);
    // The test sends no notification and runs no frame: seeding the item is enough to refresh the
    // panel. 1002 keeps its row because the store sells it.
    EXPECT_EQ(Rows(), (std::vector<int32_t> { 1001, 1002, 1003 }));
    EXPECT_FALSE(Row(1002)->number.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(Shown(panel->getuseButton.Get().get()));
    EXPECT_EQ(panel->price.Get()->Text(), "1,500");
    // Held only, used up: the list is rebuilt without it and the first row picked.
    items->SeedPlayerItem(1003, 0);
    // The pick was 1002, which is still in the list, yet the rebuild moves it to the first row.
    EXPECT_EQ(Rows(), (std::vector<int32_t> { 1001, 1002 }));
    EXPECT_EQ(panel->currItemID, 1001);
    // A closed panel hears nothing.
    panel->closeImmediately();
    items->SeedPlayerItem(1003, 5);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ResQuickGetListViewTest, AKindWithoutItemsIsLogged)
{
    LogCapture log;
    Ask(Type::STONE);
    // The item table has types 100 and 101 alone, so stone finds nothing. The panel opens all the
    // same, with -1 as its mark for no item picked.
    EXPECT_TRUE(panel->isShow());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(panel->currItemID, -1);
    EXPECT_TRUE(log.Count("----tab: STONE is null!") == 1);
}

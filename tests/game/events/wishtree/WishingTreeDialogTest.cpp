// The wishing tree in the city and its dialog on a real frame: the unlock level, the
// building's label and shake, the slide-in, the wishes with the first paid one confirmed
// once, level-ups, the max level, castle upgrades and the level table.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/events/wishtree/WishTreeTemplates.h"
#include "game/events/wishtree/WishingTreeDetailView.h"
#include "game/events/wishtree/WishingTreeNotifaction.h"
#include "game/events/wishtree/WishingTreeTextEffect.h"
#include "game/events/wishtree/WishingTreeView.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/TweenShake.h"
#include <map>
#include <string>
#include <vector>

namespace {

// Gives each key back as its own text, so the tests can compare labels with keys. The gold warning
// alone gets a placeholder, which lets a test see the price put into it.
struct Texts final : II18n {
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        return key == "city.wishing.warn" ? "pay {0} gold?" : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
};

// Three levels, so level 3 is the last one. Every yield that is not zero differs between levels,
// so a number on a button tells which row it was read from.
constexpr const char* TREE = "LEVEL,XP_REQUIRED,FREE,WISH_FOOD,WISH_WOOD,WISH_STONE,WISH_ORE,WISH_SILVER\n"
                             "1,10,3,1000,900,0,0,50\n"
                             "2,40,3,2000,1800,600,300,100\n"
                             "3,90,3,3000,2700,900,450,150\n";
// Stone comes with castle level 6.
constexpr const char* RESOURCES = "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n1,Food,0,1,0\n2,Wood,0,1,0\n3,Stone,6,1,0\n4,Ore,10,1,0\n5,Silver,1,1,0\n";

// Opens the real dialog from a tree in the city while the tests play the server: Castle sets the
// castle's level, Seed puts a tree into the model, and Button and Buttons press and read the
// wishes. 13106 asks the tree's state and 13105 makes a wish.
class WishingTreeDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The texts are installed before anything that could show a label is made.
        Service<II18n>::Install(std::make_shared<Texts>());
        FrameTemplates::Register();
        WishTreeTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        WishTreeTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // Both tables are replaced before the frame exists, so the expected yields and unlock
        // levels come from the constants above and not from the catalogue's own tables.
        gds->SetGDSText(GDS::GDS_wishtree, TREE);
        gds->SetGDSText(GDS::GDS_resources, RESOURCES);
        // The tests play the server's tree themselves.
        server.SetReply(13106, R"({"reward_rate":1})");
        server.SetReply(13105, R"({"reward_rate":1})");
        MakeFrame();
        app.Step();
    }
    void TearDown() override
    {
        // The language is static and one test switches it to Arabic, so it is put back here even
        // if that test stops early.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        DestroyObjects();
        // The texts are taken out after the objects, which may still show them, are destroyed.
        Service<II18n>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Seeds the whole building list anew, the castle being the first entry. It changes the model
    // and sends no building notification.
    void Castle(int32_t level) { city->SeedBuildings({ Building(1, 1, level, 0), Building(2, 1002, 3, 1) }); }
    // Every row named, food's and wood's paid wishes as given.
    static std::vector<ZRServer::WishTypeVO> Rows(int32_t foodGold = 0, int32_t woodGold = 0)
    {
        return { { 1, 0, 0, foodGold }, { 2, 0, 0, woodGold }, { 3, 0, 0, 0 }, { 4, 0, 0, 0 }, { 5, 0, 0, 0 } };
    }
    // Stands in for a server update: views that are open react within the call, so labels and
    // toasts can be read right after it. The rate is the reward rate that came with the update; 0
    // stands for an update without a wish.
    void Seed(int32_t level, int32_t exp, int32_t freeCount, std::vector<ZRServer::WishTypeVO> content = Rows(), int32_t rate = 1)
    {
        ZRServer::WishTreeVO tree;
        tree.wish_level = level;
        tree.wish_exp = exp;
        tree.free_count = freeCount;
        tree.wish_content = std::move(content);
        wish->Seed(tree, rate);
    }
    // The tree standing in a city of its own, its mediator registered.
    std::shared_ptr<CityWishTree> Tree()
    {
        objects.push_back(engine::SceneObject::Create("wishTree"));
        auto tree = objects.back()->AddComponent<CityWishTree>();
        // The label is set before the mediator is registered, because the mediator writes the
        // tree's state into it. Registering also sends the request for that state.
        tree->lblLevel = TemplateParts::Label(objects.back(), "lblLevel");
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<CityWishMediator>(tree));
        return tree;
    }
    // The dialog opened from the tree and slid in.
    std::shared_ptr<WishingTreeView> Open()
    {
        Tree()->OpenDialog();
        app.Step();
        auto view = Current<WishingTreeView>(WindowID::WISHING_TREE_DIALOG);
        // The view fills itself after the slide, so a test that read it earlier would find empty
        // labels.
        Advance(WishingTreeView::SLIDE_SECONDS + 0.1, 0.05);
        return view;
    }
    static std::shared_ptr<WishingTreeItem> Button(const WishingTreeView& view, int32_t tag)
    {
        // Finds hidden buttons as well, and gives null for a tag that no button has.
        for (const auto& w : view.itemList)
            if (auto item = w.Get(); item && item->wishTag == tag)
                return item;
        return nullptr;
    }
    // "tag:yield/price" of each shown button, the price "-" while its box is hidden.
    static std::vector<std::string> Buttons(const WishingTreeView& view)
    {
        std::vector<std::string> out;
        // Hidden buttons are left out, so the list also shows which wishes the castle has
        // unlocked. A free food wish at level 2 reads "1:2,000/-".
        for (const auto& w : view.itemList) {
            auto item = w.Get();
            if (!Shown(item))
                continue;
            out.push_back(std::to_string(item->wishTag) + ":" + Text(item->lblNum) + "/" + (Shown(item->goldObj) ? Text(item->lblGold) : "-"));
        }
        return out;
    }
    // Gives "none" when no wish has been sent since the last clearing.
    std::string Wished() const { return Body(13105); }
};

TEST_F(WishingTreeDialogTest, TheTreeOpensItsDialogFromTheUnlockLevelAndWarnsBelow)
{
    // Level 3 is refused and level 4 accepted, so the pair pins the limit from both sides.
    Castle(3);
    Tree()->OpenDialog();
    app.Step();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.warning.wishtree.limitlevel");
    EXPECT_EQ(Alert()->title, "common.warning");
    EXPECT_FALSE(IsOpen(WindowID::WISHING_TREE_DIALOG));
    // The first alert is answered so that it isn't in the way of the second attempt.
    Answer(true);

    Castle(4);
    Tree()->OpenDialog();
    app.Step();
    EXPECT_TRUE(IsOpen(WindowID::WISHING_TREE_DIALOG));
    EXPECT_TRUE(Current<WishingTreeView>(WindowID::WISHING_TREE_DIALOG));
}

TEST_F(WishingTreeDialogTest, TheTreeAsksForItsStateAndItsLabelShakesOnlyWhileWishesAreFree)
{
    std::shared_ptr<CityWishTree> tree;
    EXPECT_EQ(SentBy([&] { tree = Tree(); }), (std::vector<int32_t> { 13106 }));
    // The level is set but must not show yet: while free wishes are left, the label says so
    // instead and carries the shake. At zero the level comes back and the shake component is
    // removed, not merely stopped.
    Seed(3, 0, 2);
    auto label = tree->lblLevel.Get();
    EXPECT_EQ(label->Text(), "common.free");
    EXPECT_TRUE(label->Object()->GetComponent<TweenShake>());

    Seed(3, 0, 0);
    EXPECT_EQ(label->Text(), "common.lv3");
    EXPECT_FALSE(label->Object()->GetComponent<TweenShake>());
    // The city shown again shakes only with free wishes.
    DefaultNotication::Send(DefaultNotication::SHOW_CITY);
    EXPECT_FALSE(label->Object()->GetComponent<TweenShake>());
}

TEST_F(WishingTreeDialogTest, TheDialogSlidesInThenFillsWithTheModelsState)
{
    Castle(5);
    Seed(2, 20, 1);
    Tree()->OpenDialog();
    app.Step();
    auto view = Current<WishingTreeView>(WindowID::WISHING_TREE_DIALOG);
    ASSERT_TRUE(view);
    auto* w = Window(WindowID::WISHING_TREE_DIALOG)->Object();
    // The model already holds the tree, yet the labels stay empty during the slide and are filled
    // once the window has arrived.
    EXPECT_EQ(w->LocalPosition(), WishingTreeView::SLIDE_FROM);
    EXPECT_EQ(Text(view->lblLevel), "");
    Advance(WishingTreeView::SLIDE_SECONDS + 0.1, 0.05);
    EXPECT_EQ(w->LocalPosition(), WishingTreeView::SLIDE_TO);
    EXPECT_EQ(Title(WindowID::WISHING_TREE_DIALOG), "common.wishingtree");
    EXPECT_EQ(Text(view->lblLevel), "common.lv2");
    EXPECT_EQ(Text(view->lblFreeTimes), "1");
    EXPECT_EQ(Text(view->lblFreeTimeText), "wishingtree.ui.dally.free");
    // The bar runs on a tween of its own that starts after the slide, so it needs further time
    // before it stands at 20 of 40, which is 0.5.
    Advance(WishingTreeView::PROGRESS_SECONDS + 0.1, 0.05);
    EXPECT_EQ(Text(view->lblProgress), "20/40");
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 0.5f);
    // Stone and ore wait for the castle; free wishes hide the prices.
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "1:2,000/-", "2:1,800/-", "5:100/-" }));
    EXPECT_FALSE(Shown(Window(WindowID::WISHING_TREE_DIALOG)->head.Get()->closeButton));
}

TEST_F(WishingTreeDialogTest, AFreeWishGoesAtOnceAndTheFirstPaidOneIsConfirmedOnce)
{
    Castle(5);
    Seed(2, 0, 1);
    auto view = Open();
    ASSERT_TRUE(view);
    // Lets the requests made while opening finish before the wish is sent.
    Settle();
    Button(*view, 1)->ClickItem();
    Settle();
    EXPECT_EQ(Wished(), R"({"type":1,"gold":0})");
    EXPECT_FALSE(Alert());
    // The yield is kept at the moment of the click, here 2000 from the level 2 row, for the effect
    // that plays when the update arrives.
    EXPECT_EQ(view->cur_obtainValue, 2000);
    EXPECT_EQ(view->cur_type, 1);

    // Two paid wishes on wood raise its price from 2 to 6 and its yield from 1,800 to 1,802. Food
    // and silver have none and stay at 2, so the price is counted for each resource apart.
    Seed(2, 0, 0, Rows(0, 2));
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "1:2,000/2", "2:1,802/6", "5:100/2" }));
    server.ClearReceived();
    Button(*view, 2)->ClickItem();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "pay 6 gold?");
    // A refusal sends nothing and isn't remembered as consent: the next click asks again. After a
    // yes, further paid wishes go out unasked.
    Answer(false);
    Settle();
    EXPECT_EQ(Wished(), "none");

    Button(*view, 2)->ClickItem();
    Answer(true);
    Settle();
    EXPECT_EQ(Wished(), R"({"type":2,"gold":6})");
    // Cleared so that the body read below belongs to the third click and not to the confirmed
    // wish, which was identical.
    server.ClearReceived();
    Button(*view, 2)->ClickItem();
    EXPECT_FALSE(Alert());
    Settle();
    EXPECT_EQ(Wished(), R"({"type":2,"gold":6})");
}

TEST_F(WishingTreeDialogTest, ALevelUpToastsAndPulsesAndEveryUpdatePlaysTheLastYield)
{
    Castle(5);
    Seed(1, 0, 1);
    auto view = Open();
    ASSERT_TRUE(view);
    // Empties the toasts left from opening, so those read below come from the updates.
    Toasts();
    Button(*view, 1)->ClickItem();
    // The level stays at 1, so there is no toast. The effect shows the level 1 food yield even
    // though the rate is 2.
    Seed(1, 8, 1, Rows(), 2);
    EXPECT_TRUE(Toasts().empty());
    auto effect = view->textEffectTemp.Get();
    ASSERT_TRUE(effect);
    EXPECT_EQ(Text(effect->lblObtain), "1,000");

    Button(*view, 1)->ClickItem();
    // The wish was made at level 1, so the effect must keep showing 1,000 although the tree now
    // stands at level 2, where food gives 2,000.
    Seed(2, 4, 0, Rows(), 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.wishtree.upgrade | common_tanhao" }));
    EXPECT_TRUE(view->scale.Get()->Enabled());
    // The new effect replaced the old one at once.
    EXPECT_NE(view->textEffectTemp.Get(), effect);
    app.Step();
    // The replaced effect is removed by the next frame. The test still holds the component, so it
    // accepts either a cleared owner or one marked as destroyed.
    EXPECT_TRUE(effect->Object() == nullptr || effect->Object()->IsDestroyed());
    Advance(WishingTreeView::PROGRESS_SECONDS + 0.1, 0.05);
    EXPECT_EQ(Text(view->lblProgress), "4/40");

    // A day change while open: no wish, the last wish's yield again, and no second toast.
    Seed(2, 4, 3, Rows(), 0);
    EXPECT_TRUE(Toasts().empty());
    ASSERT_TRUE(view->textEffectTemp.Get());
    EXPECT_EQ(Text(view->textEffectTemp.Get()->lblObtain), "1,000");
}

TEST_F(WishingTreeDialogTest, AtTheLastLevelTheBarIsFullWithoutATween)
{
    Castle(5);
    // Level 3 is the last row. Its 50 of 90 points would fill the bar only partly, so the full bar
    // comes from the level, not from the points.
    Seed(3, 50, 0);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblProgress), "common.maxlevel");
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), 1.f);
    // Checked right after the slide, when a progress tween would still be running.
    EXPECT_FALSE(engine::Tweens::IsTweening(WishingTreeView::PROGRESS_TWEEN));
}

TEST_F(WishingTreeDialogTest, ACastleUpgradeWhileOpenShowsTheUnlockedButtons)
{
    Castle(5);
    Seed(2, 0, 1);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Buttons(*view).size(), 3u);
    // The new level alone doesn't redraw the buttons; the building notification below tells the
    // open dialog to read it. Stone then appears with its level 2 yield, in tag order.
    Castle(6);
    auto castle = std::make_shared<UpdateBuildingNotication>(city->City.getCastleBuilding());
    ZR::MVC::Facade::Instance().SendNotification(castle);
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "1:2,000/-", "2:1,800/-", "3:600/-", "5:100/-" }));
}

TEST_F(WishingTreeDialogTest, RightToLeftMirrorsTheLevelPulse)
{
    // Set before opening, because the pulse gets its scales when the dialog is built.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    Castle(5);
    auto view = Open();
    ASSERT_TRUE(view);
    // Both ends of the pulse must be negative; with just one mirrored the scale would pass through
    // zero and flip on the way.
    EXPECT_LT(view->scale.Get()->From.x, 0);
    EXPECT_LT(view->scale.Get()->To.x, 0);
}

TEST_F(WishingTreeDialogTest, ClosingSlidesOutThenClosesAndTheTableMarksTheTreesLevel)
{
    Castle(5);
    Seed(2, 0, 1);
    auto view = Open();
    ASSERT_TRUE(view);
    view->ClickDetail();
    app.Step();
    auto detail = Current<WishingTreeDetailView>(WindowID::WISHING_TREE_DIALOG);
    ASSERT_TRUE(detail);
    // The columns are level, wood, food, stone, ore, silver and free wishes, so wood comes before
    // food, unlike in the table text. Zeros are printed, not left blank.
    EXPECT_EQ(detail->rows, (WishingTreeDetailView::Rows { { "1", "900", "1,000", "0", "0", "50", "3" }, { "2", "1,800", "2,000", "600", "300", "100", "3" },
                                { "3", "2,700", "3,000", "900", "450", "150", "3" } }));
    std::vector<std::string> looks;
    for (int i = 0; i < 3; ++i) {
        auto row = std::dynamic_pointer_cast<WishingTreeDetailItem>(detail->ItemForRowAtIndexPath(*detail->listView.Get(), i));
        looks.push_back(row->bg.Get()->SpriteName());
    }
    // The tree was seeded at level 2, so the row at index 1 is the marked one.
    EXPECT_EQ(looks, (std::vector<std::string> { "common_table_light", "common_table_select", "common_table_light" }));
    // The level table takes over the same window and brings back the head's close button, which
    // the tree view hides.
    EXPECT_TRUE(Shown(Window(WindowID::WISHING_TREE_DIALOG)->head.Get()->closeButton));
    EXPECT_EQ(Text(detail->lblWood), "common.wood.name");
}

TEST_F(WishingTreeDialogTest, TheCustomCloseSlidesTheWindowOutBeforeClosing)
{
    Castle(5);
    auto view = Open();
    ASSERT_TRUE(view);
    auto w = Window(WindowID::WISHING_TREE_DIALOG);
    ASSERT_TRUE(w->OnCustomCloseHandler);
    w->OnCustomCloseHandler();
    app.Step();
    // The handler starts the slide and leaves the window open; after one frame it must still be
    // there, and it closes when the slide has run its time.
    EXPECT_TRUE(IsOpen(WindowID::WISHING_TREE_DIALOG));
    Advance(WishingTreeView::SLIDE_SECONDS + 0.1, 0.05);
    EXPECT_FALSE(IsOpen(WindowID::WISHING_TREE_DIALOG));
}

}

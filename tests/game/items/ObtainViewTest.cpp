// The obtain dialog on a real frame: the rows a reward block gives before and after it is
// applied, the jackpot, the rows' looks, and the animated opening and closing on the
// manual clock.
#include "content/GDSManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/reward/DisplayLookups.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/ObtainItem.h"
#include "game/items/ObtainView.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/backkey/BackButtonManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardVO.h"

namespace {

// The three plain items share type 401. Item 50001 has type 5 and a row of its own in MATERIALS,
// where its quality is 4; the background test expects that quality as the tint of its frame.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                              "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n"
                              "4003,401,1,item.c,icon_c,,,,,1,1,0,,0,0\n"
                              "50001,5,0,item.material,mat,,,,,1,0,0,,0,1\n";
constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n50001,5,4,100,0\n";
constexpr std::string_view DIALOG = "obtain_dialog";

using Counts = GameRewardsProxy::Counts;

// The dialog's two default texts; every other key stands for itself.
struct DialogTexts final : II18n {
    // The placeholder map is ignored. Because a key comes back unchanged, an item's NAME column is
    // also its row text: 4001 reads "item.a".
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        if (key == "common.congratulation")
            return "Well done";
        return key == "common.confirm" ? "OK" : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
};

// Opens the real dialog in the frame, with items and rewards held by proxies the tests can seed
// directly. Tests reach the dialog again by window name through View and Rows, so these also tell
// when it is gone.
class ObtainViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<DialogTexts>());
        // The frame's prefab library must already be among the resources here; the dialog
        // templates are added to that same object, so the base SetUp has to run first.
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(items);
        facade.RegisterProxy(rewards);
    }
    void TearDown() override
    {
        // The text service is installed globally, so it is taken out again before the frame goes
        // down; otherwise DialogTexts would reach later tests.
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }

    // Null both when no such window is open and when its content is something other than an
    // ObtainView.
    std::shared_ptr<ObtainView> View() const
    {
        auto window = frame->GetWindow(DIALOG);
        return window ? std::dynamic_pointer_cast<ObtainView>(window->getCurrentContent()) : nullptr;
    }
    // Empty when the dialog is closed as well as when its list has no visible rows, so tests that
    // expect no rows check View first.
    std::vector<std::shared_ptr<ObtainItem>> Rows() const
    {
        std::vector<std::shared_ptr<ObtainItem>> rows;
        if (auto view = View())
            for (const auto& row : view->listView.Get()->VisibleItems())
                rows.push_back(std::dynamic_pointer_cast<ObtainItem>(row));
        return rows;
    }
    // Joins name and count with one space. The count label itself holds two spaces before the x,
    // hence texts such as "item.a 2  x".
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& row : Rows())
            texts.push_back(row->lblName.Get()->Text() + " " + row->lblNum.Get()->Text());
        return texts;
    }
    // The two empty strings at the end make the record take its default title and button text. The
    // step afterwards lets the frame build the window before a test looks at it.
    void Open(std::vector<ItemPtr> list, bool playAnim, std::function<void()> callBack = nullptr)
    {
        Show(std::string(DIALOG), "obtain_content",
            std::make_shared<ZRView::ObtainViewVO>(std::move(list), playAnim, true, true, nullptr, std::move(callBack), "", ""), "transformwindow");
        app.Step();
    }
    // Counts 0.02 seconds for a step, so 0.12 takes about six. Zero seconds makes no step at all,
    // which is why callers that need a frame add their own.
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f)
            app.Step();
    }
    // Looks the window up without a null check, so the dialog must be open when this is called.
    float WindowScale() const { return frame->GetWindow(DIALOG)->Object()->LocalScale().x; }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<GameRewardsProxy> rewards { std::make_shared<GameRewardsProxy>() };
};

TEST_F(ObtainViewTest, ABlockListsItsGainsOverTheHeldCountsUntilItIsApplied)
{
    // The counts in a block are new totals, not increments: with 1 held and 3 in the block the
    // change is 2, and the row shows 2.
    struct Case {
        const char* name;
        Counts held;
        Counts block;
        Counts change;
        std::vector<std::string> rows;
        // Once applied: no gains, but an item no longer held is listed at its total.
        std::vector<std::string> rowsAfter;
    };
    const Case cases[] = {
        { "held 1, new 3", { { "4001", 1 } }, { { "4001", 3 } }, { { "4001", 2 } }, { "item.a 2  x" }, {} },
        // Applied, the item is held no more: listed at 0 it shows no "0 x" row either.
        { "held 2, new 0: a loss has no row", { { "4002", 2 } }, { { "4002", 0 } }, { { "4002", -2 } }, {}, {} },
        { "not held, new 4", {}, { { "4003", 4 } }, { { "4003", 4 } }, { "item.c 4  x" }, {} },
        { "level, loss and gain in the map's order", { { "4001", 5 }, { "4002", 3 } }, { { "4001", 5 }, { "4002", 1 }, { "4003", 1 } },
            { { "4001", 0 }, { "4002", -2 }, { "4003", 1 } }, { "item.c 1  x" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Walks a copy of the inventory, because removing an item while iterating over the live
        // map would invalidate the iterator. Starting empty keeps the stacks of the previous case
        // out of the next difference.
        for (const auto& [id, item] : std::map(items->getAllPlayerItems()))
            items->removePlayerItem(id);
        items->SeedPlayerItems(c.held);
        ZRServer::ApiReceiveRewardsVO block;
        block.inventory = c.block;
        // Unchanged and lost items stay in the result as 0 and negative counts. It is the dialog
        // that leaves them out: in the last case 4001 at 0 and 4002 at -2 give no row, and 4003 at
        // 1 does.
        EXPECT_EQ(rewards->GetChangeRewards(block), c.change);

        // The block is shown before it is applied. Once SeedRewards has run, the held counts equal
        // the block's and the gains can no longer be worked out.
        rewards->NotifyChestObtainView(block);
        app.Step();
        auto view = View();
        ASSERT_TRUE(view);
        EXPECT_EQ(RowTexts(), c.rows);
        EXPECT_EQ(view->lblTitle.Get()->Text(), "Well done");
        EXPECT_EQ(view->lblConfirm.Get()->Text(), "OK");
        // The title's background follows the measured width of the title text plus a fixed 213, so
        // the title must be set before the background is sized.
        EXPECT_EQ(view->spTitleBG.Get()->Width(), view->lblTitle.Get()->Width() + 213);
        EXPECT_TRUE(view->vo->playAnim && view->vo->displayButton && view->vo->hasEffect);
        EXPECT_FALSE(view->vo->headVO || view->vo->callBack);
        frame->CloseWindow(std::string(DIALOG));

        // Applied, the block's counts are the held ones: nothing more to show.
        rewards->SeedRewards(block);
        // The second entry point gets the same block. The dialog opens even though it has no row
        // to list, unlike for a block that has no inventory at all.
        rewards->NotifyBreakObtainView(block);
        app.Step();
        ASSERT_TRUE(View());
        EXPECT_EQ(RowTexts(), c.rowsAfter);
        // The block's counts replace the held ones instead of being added: 5 held and 5 in the
        // block stay 5. A count of 0 removes the stack, so isPlayerItem turns false.
        for (const auto& [key, count] : c.block) {
            const int32_t id = std::stoi(key);
            EXPECT_EQ(items->getPlayerItemCount(id), count) << key;
            EXPECT_EQ(items->isPlayerItem(id), count > 0) << key << ": a stack that reaches 0 goes";
        }
        frame->CloseWindow(std::string(DIALOG));
        app.Step();
    }
}

TEST_F(ObtainViewTest, ABlockWithoutInventoryOpensNothing)
{
    ZRServer::ApiReceiveRewardsVO block;
    // A resource record is present while the inventory is left unset, so resources alone are shown
    // not to open the dialog through either entry point.
    block.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
    rewards->NotifyChestObtainView(block);
    rewards->NotifyBreakObtainView(block);
    app.Step();
    EXPECT_FALSE(frame->HasWindow(DIALOG));
}

TEST_F(ObtainViewTest, AJackpotFirstItemShowsItsCountAloneInPlaceOfTheList)
{
    // The count is shown with thousands separators, 1234567 becoming "1,234,567". The second item,
    // 4001, is not listed, since the whole list object is switched off.
    Open({ std::make_shared<ZRClient::ItemVO>(ItemProxy::ID_JACKPOT, 1234567), std::make_shared<ZRClient::ItemVO>(4001, 2) }, false);
    auto view = View();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->goJackpot.Get()->ActiveSelf());
    EXPECT_EQ(view->lblJackpotValue.Get()->Text(), "1,234,567");
    EXPECT_FALSE(view->listView.Get()->Object()->ActiveSelf());

    EXPECT_TRUE(Rows().empty());
    frame->CloseWindow(std::string(DIALOG));
    app.Step();

    // Only a first jackpot item counts.
    Open({ std::make_shared<ZRClient::ItemVO>(4001, 2), std::make_shared<ZRClient::ItemVO>(ItemProxy::ID_JACKPOT, 5) }, false);
    view = View();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->goJackpot.Get()->ActiveSelf());
    EXPECT_TRUE(view->listView.Get()->Object()->ActiveSelf());
    // Checks the front row alone; what the jackpot item reads like further down the list is left
    // open.
    EXPECT_EQ(RowTexts().front(), "item.a 2  x");
}

TEST_F(ObtainViewTest, RowsAlternateTheirBackgroundsTintTheQualityFrameAndMirrorRightToLeft)
{
    const auto frameTexture = std::make_shared<engine::Texture2D>(1, 1);
    // Registered under the path the rows load their frame picture from, before any row is built.
    // The same pointer is compared below, so the size and content of the texture do not matter.
    engine::Resources::Register<engine::Texture2D>("Textures/Item/material_icon_bg", frameTexture);
    for (auto language : { LanguageConstants::en, LanguageConstants::ar }) {
        SCOPED_TRACE(std::string(LanguageManager::Code(language)));
        // Set before the dialog opens, so that the rows are filled under this language and take
        // its direction.
        LanguageManager::SetCurrentLanguage(language);
        Open({ std::make_shared<ZRClient::ItemVO>(50001, 3), std::make_shared<ZRClient::ItemVO>(4001, 1),
                 std::make_shared<ZRClient::ItemVO>(4002, 7) },
            false);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The index counts from zero while the names count from one: rows 0 and 2 show the odd
            // background, row 1 the even one.
            EXPECT_EQ(rows[i]->odd.Get()->Object()->ActiveSelf(), i % 2 == 0) << i;
            EXPECT_EQ(rows[i]->even.Get()->Object()->ActiveSelf(), i % 2 == 1) << i;
            EXPECT_EQ(rows[i]->icon.Get()->Object()->LocalScale().x, language == LanguageConstants::ar ? -1 : 1) << i;
            EXPECT_EQ(rows[i]->Type(), "ObtainItem");
        }
        EXPECT_EQ(rows[0]->icon_quality.Get()->MainTexture(), frameTexture);
        // The 4 is the MATERIAL_QUALITY of 50001 in the table above. Item 4001 has no material row
        // and is expected to get the color of quality 0.
        EXPECT_EQ(rows[0]->icon_quality.Get()->GetColor(), Utils::getQualityColor(4));
        EXPECT_EQ(rows[1]->icon_quality.Get()->MainTexture(), nullptr) << "no frame picture for a plain item";
        EXPECT_EQ(rows[1]->icon_quality.Get()->GetColor(), Utils::getQualityColor(0));
        frame->CloseWindow(std::string(DIALOG));
        app.Step();
    }
    // The language is static state that outlives the fixture, so it goes back to English for the
    // tests that follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(ObtainViewTest, AnAnimatedDialogGrowsInIgnoresClosingUntilOpenAndShrinksOutBeforeClosing)
{
    // The manager that PressBack relies on is added and given a step before the dialog opens, so
    // the back key already works during the opening.
    engine::SceneObject::Create("back")->AddComponent<BackButtonManager>();
    app.Step();
    Open({ std::make_shared<ZRClient::ItemVO>(4001, 1) }, true);
    auto view = View();
    ASSERT_TRUE(view);
    // The flag tells the phases apart: false while the dialog grows, true once it is fully open
    // and the next animation will be the shrinking one.
    EXPECT_FALSE(view->isReverse);
    EXPECT_LT(WindowScale(), 0.5f) << "starts from a quarter";

    // The close button and the back key while it grows.
    frame->GetWindow(DIALOG)->OnClose();
    // Closing requests made during the growth are dropped, not kept for later. Both the close
    // button and the back key are tried, and after the opening the window is still there at full
    // size with nothing in the closed list.
    PressBack();
    EXPECT_TRUE(frame->HasWindow(DIALOG));
    EXPECT_FALSE(view->isReverse);
    EXPECT_GT(WindowScale(), 0.25f);
    EXPECT_LT(WindowScale(), 1);

    // Long enough for the rest of the opening. The scale must end at exactly 1, not merely near
    // it, or the dialog would stay slightly off size.
    Wait(0.12f);
    EXPECT_TRUE(view->isReverse);
    EXPECT_FLOAT_EQ(WindowScale(), 1);
    EXPECT_TRUE(closed.empty());

    PressBack();
    EXPECT_TRUE(frame->HasWindow(DIALOG)) << "shrinking first";
    // Part of the way through the shrinking: the scale has dropped, but the window must remain
    // registered until the animation is done.
    Wait(0.06f);
    EXPECT_LT(WindowScale(), 1);
    EXPECT_TRUE(frame->HasWindow(DIALOG));
    Wait(0.2f);
    EXPECT_FALSE(frame->HasWindow(DIALOG));
    // One entry in total, so the two early requests and the accepted one led to a single close.
    EXPECT_EQ(closed, (std::vector<std::string> { std::string(DIALOG) }));
}

TEST_F(ObtainViewTest, ConfirmRunsTheCallbackThenCloses)
{
    struct Case {
        bool playAnim;
        float closedAfter; // seconds after the confirm, from the end of the opening
    };
    for (const Case c : { Case { false, 0 }, Case { true, 0.2f } }) {
        SCOPED_TRACE(c.playAnim ? "animated" : "plain");
        // The fixture's closed list would still hold the window of the previous case, and the
        // comparison below expects exactly one entry.
        closed.clear();
        std::vector<std::string> journal;
        // The entry records whether the window was still there when the callback ran, which proves
        // the order. That there is a single entry proves the callback ran once.
        Open({ std::make_shared<ZRClient::ItemVO>(4001, 1) }, c.playAnim, [&] { journal.push_back(frame->HasWindow(DIALOG) ? "callback, open" : "callback, closed"); });
        // Lets the opening animation finish before the click, since an animated dialog ignores
        // closing while it grows.
        Wait(0.2f);
        auto view = View();
        ASSERT_TRUE(view);
        engine::UICamera::Notify(view->btnConfirm.Get()->Object(), "OnClick", std::any {});
        Wait(c.closedAfter);
        // In the plain case the wait above makes no step, so this one is what lets the close take
        // effect.
        app.Step();
        EXPECT_EQ(journal, (std::vector<std::string> { "callback, open" }));
        EXPECT_FALSE(frame->HasWindow(DIALOG));
        EXPECT_EQ(closed, (std::vector<std::string> { std::string(DIALOG) }));
    }
}

TEST_F(ObtainViewTest, RecordsTakeTheDefaultTextsOnlyWhenEmpty)
{
    // The defaults come from the installed text service at construction, so it must be in place
    // before the record is made.
    const ZRView::ObtainViewVO empty({}, true, false, false, nullptr, nullptr, "", "");
    EXPECT_EQ(empty.title, "Well done");
    EXPECT_EQ(empty.btnLabel, "OK");
    const ZRView::ObtainViewVO own({}, true, false, false, nullptr, nullptr, "Spoils", "Take");
    EXPECT_EQ(own.title, "Spoils");
    EXPECT_EQ(own.btnLabel, "Take");

    // A default-built reward is not blank: it has a picture name, texts and a count of -1, while
    // its item and equipment are unset.
    const ZRClient::RewardVO reward;
    EXPECT_EQ(reward.item_ico, "ico");
    EXPECT_EQ(reward.itemCount, -1);
    EXPECT_EQ(reward.itemName, "food");
    EXPECT_EQ(reward.itemDesc, "food");
    EXPECT_FALSE(reward.item.has_value() || reward.isFirst || reward.equip.has_value());
}

}

// The choose-item dialog on a real frame: the choices of a box for the boxes opened, the
// marker that follows the taps, the use with the chosen entry and the animated closing.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ChooseItem.h"
#include "game/items/ChooseItemView.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/backkey/BackButtonManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"

namespace {

// The box 4013 lists its choices as kind, id and amount: one piece of item 40101, then 50000 food
// and 700 wood, both of kind 2. The list stands in quotes because it contains the commas that
// separate the columns.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40101,401,1,item.rename,icon_rename,,,,,1,1,0,,0,0\n"
                              "4013,13,\"[[1,40101,1],[2,1,50000],[2,2,700]]\",item.box,icon_box,,,,,1,1,0,,0,0\n";
constexpr std::string_view DIALOG = "choose_item_dialog";

// Every key stands for itself; the title is wider than nothing.
struct Texts final : II18n {
    // The arguments are dropped, so a label shows the bare key whatever is to be filled in.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override { return std::string(key); }
    bool Contain(std::string_view) override { return true; }
};

// Opens the dialog through the frame and reads back its view and rows. The item proxy is the real
// one, so a confirmed use can be read from its current item, count and extra value.
class ChooseItemViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Installed before any dialog opens, because the labels take their texts from this
        // service.
        Service<II18n>::Install(std::make_shared<Texts>());
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(items);
    }
    void TearDown() override
    {
        // Global like the facade's proxies, so it must not stay behind for the next test.
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // Opens the dialog for count boxes of item 4013. The callback only counts its calls, and the
    // step lets the list build its rows before a test looks at them.
    void Open(int32_t count)
    {
        Show(std::string(DIALOG), "choose_item_content",
            std::make_shared<ZRView::ChooseItemVO>(std::make_shared<ZRClient::ItemVO>(4013, 5), count, [this] { ++callbacks; }), "transformwindow");
        app.Step();
    }
    // Null when the dialog is closed or shows other content, so tests check it before use.
    std::shared_ptr<ChooseItemView> View() const
    {
        auto window = frame->GetWindow(DIALOG);
        return window ? std::dynamic_pointer_cast<ChooseItemView>(window->getCurrentContent()) : nullptr;
    }
    // Fetched anew on each call and not kept, so a test sees the rows as they are now. Without a
    // view the list is empty.
    std::vector<std::shared_ptr<ChooseItem>> Rows() const
    {
        std::vector<std::shared_ptr<ChooseItem>> rows;
        if (auto view = View())
            for (const auto& row : view->listView.Get()->VisibleItems())
                rows.push_back(std::dynamic_pointer_cast<ChooseItem>(row));
        return rows;
    }
    // The rows whose marker shows.
    std::vector<int32_t> Marked() const
    {
        // A list and not a single index, so that two markers at once, or none, fail the
        // comparison.
        std::vector<int32_t> marked;
        for (const auto& row : Rows())
            if (row->selected.Get()->ActiveSelf())
                marked.push_back(row->index);
        return marked;
    }
    void Wait(float seconds)
    {
        // Steps of 0.02 s, rounded up: 0.05 s takes three steps. A wait can run slightly over but
        // does not fall short.
        for (float t = 0; t < seconds; t += 0.02f)
            app.Step();
    }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    // How often the dialog's callback has run.
    int callbacks { 0 };
};

TEST_F(ChooseItemViewTest, EachChoiceShowsItsAmountForAllTheBoxesWithTheLayoutOfItsKind)
{
    for (auto language : { LanguageConstants::en, LanguageConstants::ar }) {
        SCOPED_TRACE(std::string(LanguageManager::Code(language)));
        LanguageManager::SetCurrentLanguage(language);
        Open(3);
        auto view = View();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->lblTitle.Get()->Text(), "common.reward");
        // The title's background grows with the text: the label's width plus a fixed 213.
        EXPECT_EQ(view->spTitleBG.Get()->Width(), view->lblTitle.Get()->Width() + 213);
        EXPECT_EQ(view->lblConfirm.Get()->Text(), "common.confirm");
        EXPECT_EQ(view->itemCount, 3);
        const auto rows = Rows();
        // A hard stop, since the loop below indexes the expected rows by the same number.
        ASSERT_EQ(rows.size(), 3u);
        struct Row {
            const char* name;
            const char* num;
            engine::Vector3 nameAt, numAt;
            int nameWidth, numWidth;
            bool icon;
        };
        // Amounts are multiplied by the three boxes: 1 becomes 3, 50000 becomes 150000 and 700
        // becomes 2100. An item has an icon and a narrow number. A resource uses its own picture,
        // with the texts 90 further right and a wider number for the long amounts.
        const Row expected[] = {
            { "item.rename", "3  x", { 140, -35, 0 }, { 70, -35, 0 }, 288, 64, true },
            { "common.food.name", "150000  x", { 230, -35, 0 }, { 160, -35, 0 }, 198, 154, false },
            { "common.wood.name", "2100  x", { 230, -35, 0 }, { 160, -35, 0 }, 198, 154, false },
        };
        // Right to left only the picture is flipped; the places of the texts are the same in both
        // languages.
        const float mirrored = language == LanguageConstants::ar ? -1 : 1;
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& row = *rows[i];
            const Row& e = expected[i];
            EXPECT_EQ(row.Type(), "ChooseItem");
            EXPECT_EQ(row.lblName.Get()->Text(), e.name);
            EXPECT_EQ(row.lblNum.Get()->Text(), e.num);
            EXPECT_EQ(row.lblName.Get()->Object()->LocalPosition(), e.nameAt);
            EXPECT_EQ(row.lblNum.Get()->Object()->LocalPosition(), e.numAt);
            EXPECT_EQ(row.lblName.Get()->Width(), e.nameWidth);
            EXPECT_EQ(row.lblNum.Get()->Width(), e.numWidth);
            EXPECT_EQ(row.icon.Get()->Object()->ActiveSelf(), e.icon);
            // Exactly one of the two pictures shows, depending on the kind of the choice.
            EXPECT_EQ(row.res.Get()->Object()->ActiveSelf(), !e.icon);
            EXPECT_EQ((e.icon ? row.icon.Get()->Object() : row.res.Get()->Object())->LocalScale().x, mirrored);
            // The stripes count rows from one, so index 0 gets the odd background.
            EXPECT_EQ(row.odd.Get()->Object()->ActiveSelf(), i % 2 == 0);
            EXPECT_EQ(row.even.Get()->Object()->ActiveSelf(), i % 2 == 1);
        }
        // Closed so that the next language opens a new dialog instead of finding this one.
        frame->CloseWindow(std::string(DIALOG));
        app.Step();
    }
    // Back to English, as the setting outlives the test.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(ChooseItemViewTest, TheMarkerStartsOnTheFirstChoiceAndFollowsTheTaps)
{
    Open(3);
    auto view = View();
    ASSERT_TRUE(view);
    // The marker is there from the first frame, before the delayed selection has run.
    EXPECT_EQ(Marked(), std::vector<int32_t> { 0 });
    // Waits out the 0.2 s selection, so that it cannot come after the taps below and move the
    // marker back.
    Wait(0.22f);
    EXPECT_EQ(view->preSelectedIndex, 0) << "selected by name after 0.2 s";
    EXPECT_EQ(Marked(), std::vector<int32_t> { 0 });

    // A tap on a row reaches the dialog as "OnSelect".
    engine::UICamera::Notify(Rows()[1]->Object(), "OnClick", std::any {});
    EXPECT_EQ(view->selectedIndex, 1);
    EXPECT_EQ(Marked(), std::vector<int32_t> { 1 });
    // A second tap on the chosen row must not switch its marker off.
    engine::UICamera::Notify(Rows()[1]->Object(), "OnClick", std::any {});
    EXPECT_EQ(Marked(), std::vector<int32_t> { 1 });
    EXPECT_EQ(view->preSelectedIndex, 1);
}

TEST_F(ChooseItemViewTest, ConfirmingUsesTheBoxesWithTheChosenEntryCountedFromOne)
{
    Open(3);
    Wait(0.22f);
    auto view = View();
    ASSERT_TRUE(view);
    // Calls the row's handler directly; the way from a tap to the handler is covered by the test
    // above.
    Rows()[1]->OnClickSelect();
    engine::UICamera::Notify(view->btnConfirm.Get()->Object(), "OnClick", std::any {});
    EXPECT_EQ(items->currentItemID(), 4013);
    EXPECT_EQ(items->currCount(), 3);
    // Checks the stored type first, because the cast by value in the next line throws on any other
    // type.
    ASSERT_TRUE(std::any_cast<int32_t>(&items->currObj()));
    // The row has index 1 and the use is sent with index + 1, hence 2. The first row would send 1.
    EXPECT_EQ(std::any_cast<int32_t>(items->currObj()), 2);
    EXPECT_TRUE(items->isUse());
    EXPECT_FALSE(items->isBuy());
    EXPECT_TRUE(frame->HasWindow(DIALOG)) << "open until the reply";
}

TEST_F(ChooseItemViewTest, ClosingIsIgnoredWhileItGrowsThenShrinksAwayRunningTheCallbackOnce)
{
    engine::SceneObject::Create("back")->AddComponent<BackButtonManager>();
    app.Step();
    Open(1);
    auto view = View();
    ASSERT_TRUE(view);
    // Directly after opening the dialog is still growing: the close must have no effect and must
    // not use up the callback.
    frame->GetWindow(DIALOG)->OnClose();
    EXPECT_TRUE(frame->HasWindow(DIALOG));
    EXPECT_EQ(callbacks, 0);
    Wait(0.2f);
    // This flag shows that the growing is over and that a close now plays the animation backwards.
    EXPECT_TRUE(view->isReverse);

    frame->GetWindow(DIALOG)->OnClose();
    EXPECT_EQ(callbacks, 1) << "when the closing starts";
    EXPECT_TRUE(frame->HasWindow(DIALOG)) << "shrinking first";
    // Longer than the shrinking takes, so the window must be gone afterwards.
    Wait(0.25f);
    EXPECT_FALSE(frame->HasWindow(DIALOG));
    // The end of the animation must not run the callback a second time.
    EXPECT_EQ(callbacks, 1);
}

}

// The buy item window in the quick window: the count chosen with the slider, the input and
// the two buttons, the price that follows it, the two forms and the buy.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/BuyItemWindow.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/ZRAlert.h"
#include "ui/popup/QuickWindow.h"
#include "tests/game/CountSteps.h"

namespace {

// One item is enough: 4001 is the id that Open puts into the record.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n";
// The price of one piece. The price label shows it times the count, so 4 pieces make 600 and 1201
// pieces make "180,150".
constexpr int32_t PRICE = 150;

// Opens the window inside a quick window of its own and drives it through its buttons, slider and
// input. Purchases do not leave the test: the handler in the record writes them to bought.
class BuyItemWindowTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        // The dialog templates must be in the library before Show can find
        // "buyitem_window_content" by name.
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        // The quick window was instantiated here and not opened through the frame, so it is
        // removed here, while the base fixture still stands.
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        FrameFixture::TearDown();
    }
    // Every call gives a newly shown window with a record of its own, so the count starts at 1
    // again. The result is null if the content is of another class.
    std::shared_ptr<BuyItemWindow> Open(int32_t total, int32_t use = 0, std::string warning = "")
    {
        // Hides what an earlier case left open and lets a frame pass before the next Show.
        quick->forceHide();
        app.Step();
        auto vo = std::make_shared<BuyItemVO>();
        vo->itemId = 4001;
        vo->use = use;
        vo->price = PRICE;
        vo->total = total;
        // Fewer coins than ten pieces cost (1500), yet the slider still reaches 10: the bound of
        // the count comes from total, not from the coins.
        vo->totalCoin = 999;
        vo->icoSign = "ico_gold";
        vo->warning = std::move(warning);
        // The handler holds this fixture, so the window must not outlive it; TearDown destroys the
        // window first.
        vo->BuyItemHandler = [this](int32_t id, int32_t count) { bought.push_back({ id, count }); };
        quick->Show("buyitem_window_content", vo);
        app.Step();
        return std::dynamic_pointer_cast<BuyItemWindow>(quick->subContent);
    }
    // The words in steps are run one after the other. Clicks go to btnAdd and btnSub as real click
    // events, so the wiring of the buttons is tested too.
    static void Run(BuyItemWindow& window, const std::string& steps)
    {
        gametest::RunCountSteps(
            window, steps, [&] { engine::UICamera::Notify(window.Object()->Find("btnAdd").get(), "OnClick"); },
            [&] { engine::UICamera::Notify(window.Object()->Find("btnSub").get(), "OnClick"); });
    }

    PlatformTempFolder folder;
    std::shared_ptr<QuickWindow> quick;
    // Item id and count of each purchase, in order; it keeps growing within a test.
    std::vector<std::pair<int32_t, int32_t>> bought;
};

TEST_F(BuyItemWindowTest, TheCountFollowsEachControlWithinOneAndTheBound)
{
    struct Case {
        int32_t total;
        const char* steps;
        int32_t count;
        float slider;
        const char* input;
    };
    // The bound is total, but at least 1. The slider gives value times bound, rounded and held
    // between 1 and the bound, then snaps to count / bound. Typed whole numbers are held to the
    // same range, so 15 becomes 10. Other text changes neither the count nor itself, and
    // 99999999999 counts as such, being too large for 32 bits. Buttons move by one: "slider 0.5
    // minus plus plus" goes 5, 4, 5, 6.
    const Case cases[] = {
        { 10, "", 1, 0.1f, "1" },
        { 0, "", 1, 1, "1" },        // the bound is 1: the slider starts full
        { 0, "plus", 1, 1, "1" },    // and plus does nothing
        { -5, "plus plus", 1, 1, "1" },
        { 10, "slider 0.25", 2, 0.2f, "2" }, // 2.5 goes to the even neighbour
        { 10, "slider 0.75", 8, 0.8f, "8" }, // 7.5 too
        { 10, "slider 0.35", 4, 0.4f, "4" }, // 3.5 in single precision
        { 10, "slider 0.04", 1, 0.1f, "1" }, // below 1: 1, the slider snaps to 1 / bound
        { 10, "slider 0", 1, 0.1f, "1" },
        { 10, "slider 1", 10, 1, "10" },
        { 10, "type 15", 10, 1, "10" },
        { 10, "type 0", 1, 0.1f, "1" },
        { 10, "type -3", 1, 0.1f, "1" },
        { 10, "type 7", 7, 0.7f, "7" },
        { 10, "type 007", 7, 0.7f, "007" }, // in range: the text stays as typed
        { 10, "plus plus type <empty>", 3, 0.3f, "" },
        { 10, "plus plus type abc", 3, 0.3f, "abc" },
        { 10, "plus plus type 2.5", 3, 0.3f, "2.5" },
        { 10, "plus plus type 99999999999", 3, 0.3f, "99999999999" },
        { 10, "minus", 1, 0.1f, "1" },
        { 10, "plus minus minus", 1, 0.1f, "1" },
        { 3, "plus plus plus plus", 3, 1, "3" },
        { 10, "slider 0.5 minus plus plus", 6, 0.6f, "6" },
        { 5000, "slider 0.24", 1200, 0.24f, "1,200" },
        { 5000, "slider 0.24 return", 1200, 0.24f, "1,200" }, // separators are no whole number
        { 5000, "type 1200 plus", 1201, 1201.f / 5000, "1,201" },
        { 5000, "type 1,500", 1, 1.f / 5000, "1,500" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + ": " + c.steps);
        auto window = Open(c.total);
        ASSERT_TRUE(window);
        Run(*window, c.steps);
        // The count, slider, input and price are four views of one number and are checked
        // together, since a control may update one and miss another.
        EXPECT_EQ(window->currCount, c.count);
        EXPECT_FLOAT_EQ(window->countSlider.Get()->Value(), c.slider);
        EXPECT_EQ(window->countInput.Get()->Value(), c.input);
        // Multiplied in 64 bits, so that a large count times the price cannot overflow.
        EXPECT_EQ(window->priceText.Get()->Text(), ExtraMethods::FormatWithComma(int64_t { c.count } * PRICE));
    }
}

TEST_F(BuyItemWindowTest, APlainBuyAndABuyAndUseAskTheirOwnQuestion)
{
    struct Case {
        int32_t use;
        std::string warning;
        bool controls;
        const char* ask;
    };
    // Only use 1 is the buy-and-use form, which hides the slider and the input. The value 2
    // behaves as a plain buy, and its warning text is passed through as it is.
    const Case cases[] = {
        { 0, "", true, "store.buyitem.ask" },
        { 2, "Only 3 left", true, "store.buyitem.ask" },
        { 1, "", false, "store.buyanduseitem.ask" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        auto window = Open(10, c.use, c.warning);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->isUse, c.use == 1);
        EXPECT_EQ(window->countSlider.Get()->Object()->ActiveSelf(), c.controls);
        EXPECT_EQ(window->countInput.Get()->Object()->ActiveSelf(), c.controls);
        EXPECT_EQ(window->askText.Get()->Text(), c.ask);
        EXPECT_EQ(window->lblWarning.Get()->Text(), c.warning);
        EXPECT_EQ(window->icoCoin.Get()->SpriteName(), "ico_gold");
        EXPECT_EQ(window->descText.Get()->Text(), ItemProxy::getItemDesc(4001));
        // The opening count is 1, so the first price is that of one piece.
        EXPECT_EQ(window->priceText.Get()->Text(), "150");
        EXPECT_EQ(window->id, 4001);
    }
}

TEST_F(BuyItemWindowTest, TheIconIsMirroredRightToLeft)
{
    for (auto language : { LanguageConstants::en, LanguageConstants::ar }) {
        SCOPED_TRACE(std::string(LanguageManager::Code(language)));
        // Set before opening, so that the window is shown under this language.
        LanguageManager::SetCurrentLanguage(language);
        auto window = Open(10);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->icoTexture.Get()->Object()->LocalScale().x, language == LanguageConstants::ar ? -1 : 1);
    }
    // The language is global and would otherwise stay Arabic for the tests that follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(BuyItemWindowTest, BuyingHandsTheCountToTheOpenerAndHidesTheWindow)
{
    auto window = Open(10);
    ASSERT_TRUE(window);
    Run(*window, "type 4");
    engine::UICamera::Notify(window->btnBuy.Get()->Object(), "OnClick");
    app.Step();
    // The typed 4 reaches the handler together with the item's id, exactly once.
    EXPECT_EQ(bought, (std::vector<std::pair<int32_t, int32_t>> { { 4001, 4 } }));
    EXPECT_FALSE(quick->IsShowUI());

    // Without a handler the button only closes.
    window = Open(10);
    ASSERT_TRUE(window);
    // The record is shared with the window, so the handler can be removed after opening. The size
    // of bought stays 1 from the purchase above.
    window->vo->BuyItemHandler = nullptr;
    window->onClickItemBuy();
    app.Step();
    EXPECT_FALSE(quick->IsShowUI());
    EXPECT_EQ(bought.size(), 1u);

    // A count of none is refused with a notice and the window stays.
    window = Open(10);
    ASSERT_TRUE(window);
    // Written straight into the field, because the controls hold the count at 1 or more and cannot
    // produce 0.
    window->currCount = 0;
    window->onClickItemBuy();
    app.Step();
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(quick->IsShowUI());
    // The notice opens as a window of the frame, next to the quick window and not inside it.
    auto alert = frame->GetWindow("alert");
    ASSERT_TRUE(alert);
    auto page = std::dynamic_pointer_cast<ZRAlert>(alert->getCurrentContent());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->vo->desc, "item.buy.warning");
    EXPECT_EQ(page->vo->title, "");
    // Confirm is the only button: there is nothing to choose, just a notice to dismiss.
    EXPECT_EQ(page->vo->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(page->vo->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(page->vo->alignment, ZRAlert::ALIGN_CENTER);
}

TEST_F(BuyItemWindowTest, OtherDataLeavesTheWindowUntouched)
{
    // Show takes data of any type. With a string in place of the record, vo stays null, and the
    // handlers called below must cope with that and leave the count at 1.
    quick->Show("buyitem_window_content", std::string("not a record"));
    app.Step();
    auto window = std::dynamic_pointer_cast<BuyItemWindow>(quick->subContent);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->vo);
    window->onClickAdd();
    window->onSliderChange();
    window->onInputReturn();
    EXPECT_EQ(window->currCount, 1);
}

}

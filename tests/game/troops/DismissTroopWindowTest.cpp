// The dismiss dialog in the quick window: the count from slider, input and buttons, the
// texts of troops and traps, and which request the confirm sends.
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "game/troops/DismissTroopWindow.h"
#include "tests/game/troops/TroopDialogFixture.h"
#include "tests/game/CountSteps.h"

namespace trooptest {
namespace {

// The table gives this unit type 1 and level 3, and the trap below type 10 and level 1. The dialog
// words its button and question by that type.
constexpr int32_t FOOT = 1001;
constexpr int32_t TRAP = 1101;

// Shows the dialog in the quick window with a troop record as its data, drives the count by short
// step texts, and checks the count, the words and the request sent. Each Open starts from a closed
// window, so the rows of a table do not inherit the count of the row before.
class DismissTroopWindowTest : public TroopDialogTest {
public:
    void SetUp() override
    {
        TroopDialogTest::SetUp();
        Tables({ { .id = FOOT, .type = 1, .level = 3 }, { .id = TRAP, .type = 10, .level = 1 } });
    }
    std::shared_ptr<DismissTroopWindow> Open(int32_t type, int32_t count, int32_t status = 0)
    {
        // Closes what the last case left open and lets a step pass before showing again.
        quick->forceHide();
        app.Step();
        auto troop = std::make_shared<ZRClient::TroopVO>();
        troop->type_id = type;
        troop->count = count;
        troop->status = status;
        quick->Show(std::string(ContentID::DISMISSTROOP_CONTENT), std::any(troop));
        app.Step();
        // Null when the content is missing or of another class, so callers assert on it before
        // use.
        return std::dynamic_pointer_cast<DismissTroopWindow>(quick->subContent);
    }
    static void Run(DismissTroopWindow& window, const std::string& steps)
    {
        gametest::RunCountSteps(window, steps, [&] { window.onClickAdd(); }, [&] { window.onClickSub(); });
    }
};

TEST_F(DismissTroopWindowTest, TheCountFollowsSliderInputAndButtonsWithinOneAndTheTotal)
{
    struct Case {
        const char* steps;
        int32_t total;
        int32_t count;
        float slider;
        const char* input;
    };
    // The count starts at 1 and stays there even for a total of 0. Slider 0.5 of 5 is 2.5 and
    // gives 2, while 0.5 of 3 is 1.5 and also gives 2: halves go to the even number. The slider
    // keeps its place unless the count was clamped, as with 0.05 of 5, which moves it to 1/5.
    // Typed text that does not read as a 32-bit number, such as 1,000 with its comma, keeps the
    // former count of 4 and stays in the field.
    const Case cases[] = {
        { "", 5, 1, 0.2f, "1" },
        { "", 0, 1, 1.f, "1" },
        { "plus", 1, 1, 1.f, "1" },
        { "slider 0.5", 5, 2, 0.5f, "2" },
        { "slider 0.5", 3, 2, 0.5f, "2" },
        { "slider 0.05", 5, 1, 0.2f, "1" },
        { "type 0", 5, 1, 0.2f, "1" },
        { "type -3", 5, 1, 0.2f, "1" },
        { "type 9", 5, 5, 1.f, "5" },
        { "type 3", 5, 3, 0.6f, "3" },
        { "type +3", 5, 3, 0.6f, "+3" },
        { "type 4 type 1,000", 2000, 4, 0.002f, "1,000" },
        { "type 4 type 99999999999", 5, 4, 0.8f, "99999999999" },
        { "type 4 type <empty>", 5, 4, 0.8f, "" },
        { "type 4 type abc", 5, 4, 0.8f, "abc" },
        { "slider 1 plus", 1500, 1500, 1.f, "1,500" },
        { "minus minus plus plus", 5, 3, 0.6f, "3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.steps) + " of " + std::to_string(c.total));
        auto view = Open(FOOT, c.total);
        ASSERT_TRUE(view);
        Run(*view, c.steps);
        EXPECT_EQ(view->currCount, c.count);
        EXPECT_FLOAT_EQ(view->countSlider.Get()->Value(), c.slider);
        EXPECT_EQ(view->countInput.Get()->Value(), c.input);
    }
}

TEST_F(DismissTroopWindowTest, TroopsTrapsAndWoundedEachSendTheirRequestAndTheWindowCloses)
{
    struct Case {
        const char* name;
        int32_t type;
        int32_t status;
        const char* button;
        const char* ask;
        int32_t code;
        const char* body;
    };
    // Troops and traps share request 13025 and differ only in their words; the wounded status
    // changes the request to 13072 and keeps the troop words.
    const Case cases[] = {
        { "troops", FOOT, 0, "common.dismiss", "dialogs.dismiss.troop.ask", 13025, R"({"utype":1001,"ucount":3})" },
        { "traps", TRAP, 0, "common.demolish", "dialogs.demolish.trap.ask", 13025, R"({"utype":1101,"ucount":3})" },
        { "wounded", FOOT, ZRClient::TroopVO::WOUNDED_STATUS, "common.dismiss", "dialogs.dismiss.troop.ask", 13072, R"({"utype":1001,"ucount":3})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = Open(c.type, 10, c.status);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->dismissText), c.button);
        EXPECT_EQ(Text(view->askText), c.ask);
        EXPECT_EQ(Text(view->lblLevel), c.type == FOOT ? "III" : "I");
        Run(*view, "type 3");
        // Comparing the whole list also catches a second request sent by the same click.
        EXPECT_EQ(SentBy([&] { view->onClickItemBuy(); }), std::vector<int32_t> { c.code });
        EXPECT_EQ(Body(c.code), c.body);
        // Content that is gone, has lost its object or is merely hidden counts as closed.
        EXPECT_FALSE(quick->subContent && quick->subContent->Object() && quick->subContent->Object()->ActiveInHierarchy());
    }
}

TEST_F(DismissTroopWindowTest, DataThatIsNoTroopRecordLeavesTheDialogEmpty)
{
    LogCapture log;
    // The data is a string that looks like a unit id. It must not be read as one: the id stays 0
    // and the mismatch is logged once.
    quick->Show(std::string(ContentID::DISMISSTROOP_CONTENT), std::any(std::string("1001")));
    app.Step();
    auto view = std::dynamic_pointer_cast<DismissTroopWindow>(quick->subContent);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->id, 0);
    EXPECT_EQ(log.Count("DismissTroopWindowMediator: the dialog data is no troop record"), 1);
}

}
}

// The seven-day login on a real frame: its cells by day, the claim button, the claim's
// request and flight, the record handed over or asked for, and a day past the seventh.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/events/sevendays/SevenDaysLoginView.h"
#include "tests/game/events/loginchest/LoginChestFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"

namespace loginchesttest {
namespace {

using Codes = std::vector<int32_t>;

// Covers both ways the dialog gets its record, handed over on opening or asked from the server,
// and the claim that changes it.
class SevenDaysLoginTest : public LoginChestDialogTest {
public:
    // Each reward's amount is its place in the list: the fourth cell has item 4004 with 4, and the
    // fifth goes back to item 4001 with 5. Passing fewer entries leaves the later cells without a
    // reward.
    static std::shared_ptr<ZRClient::SevenDaysViewVO> Record(int32_t day, int32_t waiting, int entries = 7)
    {
        auto vo = std::make_shared<ZRClient::SevenDaysViewVO>();
        vo->day = day;
        vo->can_cliam = waiting;
        for (int i = 0; i < entries; ++i)
            vo->list.push_back({ 4001 + i % 4, i + 1, 1, 0 });
        return vo;
    }
    // The data holds either a record or nothing; an empty value makes the dialog ask the server.
    std::shared_ptr<SevenDaysLoginView> Open(std::any data)
    {
        ZRFrameManager::Instance()->Show(std::string(WindowID::SEVENDAYS_LOGIN_DIALOG), std::string(ContentID::SEVENDAYS_LOGIN_CONTENT), std::move(data),
            std::string(WindowStyle::POP_WINDOW));
        app.Step();
        return Current<SevenDaysLoginView>(WindowID::SEVENDAYS_LOGIN_DIALOG);
    }
    // Per cell: "c" claimed, "g" glowing, "." neither.
    static std::string Cells(const SevenDaysLoginView& view)
    {
        // The glow is looked at first. A cell that glows though it is claimed comes out as an
        // exclamation mark, which matches no expected text, so that mixed state fails the test.
        std::string out;
        for (const auto& weak : view.cells) {
            auto cell = weak.Get();
            out += Shown(cell->effect) ? (cell->isClaimed ? "!" : "g") : Shown(cell->ClaimTag) ? "c" : ".";
        }
        return out;
    }
    static bool Disabled(const engine::Weak<engine::UIButton>& b) { return b.Get()->GetState() == engine::UIButton::State::Disabled; }
};

TEST_F(SevenDaysLoginTest, TheCellsAndTheButtonFollowTheDayAndTheWaitingReward)
{
    struct Case {
        const char* name;
        int32_t day, waiting;
        std::string cells, button;
        bool enabled;
    };
    // The day is the number of rewards already taken, so on day 2 two cells are claimed and the
    // third glows if a reward waits. Any waiting number above 0 counts, as the 2 shows. On day 7
    // there is no eighth cell to glow, yet the button still allows the claim.
    const Case cases[] = {
        { "day 0 waiting", 0, 1, "g......", "common.claim", true },
        { "day 3, nothing waiting", 3, 0, "ccc....", "common.claimed", false },
        { "can_cliam 2 waits too", 2, 2, "ccg....", "common.claim", true },
        { "all seven taken, yet one waiting", 7, 1, "ccccccc", "common.claim", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = Open(Record(c.day, c.waiting));
        ASSERT_TRUE(view);
        EXPECT_EQ(Cells(*view), c.cells);
        EXPECT_EQ(Text(view->lblClaim), c.button);
        EXPECT_EQ(!Disabled(view->btnClaim), c.enabled);
        EXPECT_EQ(Text(view->lblTips), "dialog.sevendaylogin.tips Day=" + std::to_string(c.day));
        ZRFrameManager::Instance()->Hide(std::string(WindowID::SEVENDAYS_LOGIN_DIALOG));
        // Gives the closed window time to go before the next case opens its own.
        Run(1);
    }
    auto view = Open(Record(4, 0));
    ASSERT_TRUE(view);
    auto fourth = view->cells[3].Get();
    // Tags count from 1, the cells from 0.
    EXPECT_EQ(fourth->tag, 4);
    EXPECT_EQ(Text(fourth->lblDays), "dialog.sevendaylogin.day Day=4");
    EXPECT_EQ(Text(fourth->lblCount), "4");
    EXPECT_EQ(Text(fourth->lblClaim), "common.claimed");
    EXPECT_EQ(Title(WindowID::SEVENDAYS_LOGIN_DIALOG), "dialog.sevendaylogin.title");
}

TEST_F(SevenDaysLoginTest, AClaimSendsTheDayFliesFromItsCellAndMarksItClaimed)
{
    auto view = Open(Record(3, 1));
    ASSERT_TRUE(view);
    // The reply holds the new total: 5 less the 1 held before makes the gain of 4 that flies.
    server.SetReply(13801, R"({"rewards":{"inventory":{"4004":5}}})");
    items->SeedPlayerItem(4004, 1);
    EXPECT_EQ(SentBy([&] { view->OnClaim(); }), Codes { 13801 });
    // The day is sent as it stood before the claim. The view moves it on to 4 only with the reply.
    EXPECT_EQ(Body(13801), R"({"day":3})");
    ASSERT_EQ(flights->flights.size(), 1u);
    // The day also serves as the index: with three taken, cell 3 is the fourth and the one being
    // claimed.
    const auto at = view->cells[3].Get()->ico.Get()->Object()->Position();
    EXPECT_EQ((engine::Vector3 { flights->flights[0]->x, flights->flights[0]->y, flights->flights[0]->z }), at) << "from the fourth cell";
    EXPECT_EQ(flights->flights[0]->changes->at("4004"), 4);
    EXPECT_EQ(Cells(*view), "cccc...");
    EXPECT_EQ(view->sevenVO->day, 4);
    EXPECT_FALSE(view->sevenVO->canClaim());
    // Despite its name the flag is false once the claim is done; the test of the ship's entry
    // finds it true while a cell glows.
    EXPECT_FALSE(days->isSevenDaysLoginClaimed);
    EXPECT_TRUE(Disabled(view->btnClaim));
}

TEST_F(SevenDaysLoginTest, PastTheSeventhDayTheClaimFliesFromTheLastCell)
{
    auto view = Open(Record(7, 1));
    ASSERT_TRUE(view);
    EXPECT_EQ(SentBy([&] { view->OnClaim(); }), Codes { 13801 });
    ASSERT_EQ(flights->flights.size(), 1u);
    // Day 7 used as an index would lie one past the last cell, so the claim falls back to cell 6.
    const auto at = view->cells[6].Get()->ico.Get()->Object()->Position();
    EXPECT_EQ((engine::Vector3 { flights->flights[0]->x, flights->flights[0]->y, flights->flights[0]->z }), at);
    EXPECT_EQ(Cells(*view), "ccccccc");
}

TEST_F(SevenDaysLoginTest, FromTheShipItAsksFromTheHudItUsesTheRecordGiven)
{
    std::shared_ptr<SevenDaysLoginView> view;
    // Opened without a record, the view sends 13800 and is filled when the reply comes.
    EXPECT_EQ(SentBy([&] { view = Open({}); }), Codes { 13800 }) << "the big ship's entry opens without data";
    ASSERT_TRUE(view);
    app.Step();
    ASSERT_TRUE(view->sevenVO);
    EXPECT_EQ(view->sevenVO->day, 2) << "the world's record";
    EXPECT_EQ(Cells(*view), "ccg....");
    EXPECT_TRUE(days->isSevenDaysLoginClaimed);
    ZRFrameManager::Instance()->Hide(std::string(WindowID::SEVENDAYS_LOGIN_DIALOG));
    Run(1);
    // A handed-over record is used as it is, even though the model has one from the request above.
    EXPECT_EQ(SentBy([&] { view = Open(Record(5, 0)); }), Codes {}) << "the HUD hands over the record it asked for";
    ASSERT_TRUE(view);
    EXPECT_EQ(Cells(*view), "ccccc..");
}

TEST_F(SevenDaysLoginTest, AClaimReplyAfterTheDialogClosedChangesNoRecord)
{
    // Held by the test as well, so it can still be read once the view is gone.
    auto record = Record(1, 1);
    auto view = Open(record);
    ASSERT_TRUE(view);
    view->OnClaim();
    ZRFrameManager::Instance()->Hide(std::string(WindowID::SEVENDAYS_LOGIN_DIALOG));
    DestroyObjects();
    // The request must have reached the server first; without this, an unsent claim would pass the
    // checks below just as well.
    ASSERT_TRUE(ServerGot(13801, 1));
    Settle();
    EXPECT_TRUE(flights->flights.empty());
    // Both the day and the waiting reward stay as they were, since it is the live view that moves
    // the record on.
    EXPECT_EQ(record->day, 1);
    EXPECT_TRUE(record->canClaim());
}

TEST_F(SevenDaysLoginTest, AnItemTheTableDoesNotKnowShowsAnEmptyCell)
{
    // Two entries are enough: the second gets an id the item table lacks, and the first shows that
    // its neighbour is still filled.
    auto record = Record(0, 1, 2);
    record->list[1].item_id = 999999;
    auto view = Open(record);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->cells[1].Get()->lblCount), "");
    EXPECT_FALSE(view->cells[1].Get()->ico.Get()->MainTexture());
    EXPECT_EQ(Text(view->cells[0].Get()->lblCount), "1");
}

}
}

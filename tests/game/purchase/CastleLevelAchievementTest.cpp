// The growth fund on a real frame: the record's status and level rules, the offer by the
// pack's audience, the rows' order and captions, and a claim against the devserver.
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "content/tables/BuildingConstants.h"
#include "game/purchase/CastleLevelAchievementView.h"
#include "tests/game/purchase/PurchaseDialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using ZRClient::CastleLevelAchievementVO;

// Rows 1..4 ask for castle levels 5, 10, 15 and 7; row 5 has a reward that does not read.
constexpr const char* TABLE = "ID,C_LEVEL,LOCATION,MISSION_TYPE,TYPE_TARGET,COUNT,REWARD\n"
                              "1,5,1,1,16,5,\"[{1,4001,2,1},{1,4002,0,1}]\"\n"
                              "2,10,1,1,16,10,\"[{1,4003,1,1}]\"\n"
                              "3,15,1,1,16,15,\"[{1,4001,1,1},{1,4002,3,1},{1,4004,0,0}]\"\n"
                              "4,7,1,1,16,7,\"[{1,4004,5,1}]\"\n"
                              "5,20,1,1,16,20,\"oops\"\n";

// One pack row for the list reply. The audience goes in as a JSON string, not as an array, so the
// text passed must contain no double quotes.
std::string Fund(const std::string& audience)
{
    return R"({"iap_id":9501,"iap_name":"pack.growth","iap_type":10,"iap_demand":"com.brelvo.hlv.9.99","iap_gold":800,"audience":")" + audience
        + R"(","iap_pic_p":"growth"})";
}

// Opens the real dialog over the five-row table, a castle level and a prepared list reply.
// Castle() and Reply() have to run before Open(), which sends the request and waits until its
// answer is on screen. Rows are then read from the list view, and the full order from the view's
// datas.
class CastleLevelAchievementTest : public purchasetest::PurchaseDialogTest {
public:
    void SetUp() override
    {
        PurchaseDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_level_achievement, TABLE);
        // The level the tests count on unless they set another: it reaches the rows asking for 5,
        // 7 and 10 but not those for 15 and 20.
        Castle(10);
    }
    void Castle(int32_t level) { city->SeedBuildings({ Building(1, static_cast<int32_t>(BuildingConstants::CASTLE), level, 0) }); }
    // The list reply: rows 1..4 with these statuses, the fund bought or not, the pack rows.
    void Reply(const std::string& statuses, int bought = 0, const std::string& cfg = "")
    {
        // The statuses are a complete JSON array, while cfg is only what goes between the
        // brackets, so its default gives an empty pack list.
        server.SetReply(13601, R"({"achievement_list":)" + statuses + R"(,"have_growth_gift":)" + std::to_string(bought) + R"(,"iap_cfg":[)" + cfg + "]}");
    }
    // Returns the view once the list has been answered and laid out. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; the view may therefore be null, and
    // callers assert it.
    std::shared_ptr<CastleLevelAchievementView> Open()
    {
        ZRFrameManager::Instance()->Show(std::string(WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG), std::string(ContentID::CASTLELEVELACHIEVEMENTVIEW_CONTENT),
            {}, "popbigwindow");
        app.Step();
        auto view = Current<CastleLevelAchievementView>(WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG);
        // Body gives "none" until the server has received the request, so this waits for the
        // sending; Settle and the frames after it let the reply arrive and the rows take their
        // places.
        EXPECT_TRUE(Pump([&] { return Body(13601) != "none"; }));
        Settle();
        app.Step();
        app.Step();
        return view;
    }
    // The rows on screen in list order.
    static std::vector<std::shared_ptr<CastleLevelAchievementItem>> Rows(const CastleLevelAchievementView& view)
    {
        std::vector<std::shared_ptr<CastleLevelAchievementItem>> rows;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<CastleLevelAchievementItem>(item))
                rows.push_back(row);
        // Sorted by index, so the result does not depend on the order in which the list holds its
        // items.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Reads the view's data and not its rows, so entries scrolled out of sight are included. The
    // cast is unchecked: datas must hold nothing but achievement records.
    static std::vector<int32_t> Levels(const CastleLevelAchievementView& view)
    {
        std::vector<int32_t> out;
        for (const auto& d : view.datas)
            out.push_back(std::static_pointer_cast<CastleLevelAchievementVO>(d)->Level());
        return out;
    }
    static bool Enabled(const CastleLevelAchievementItem& row) { return row.button.Get()->IsEnabled(); }
    // Finds a row by its record's id among those on screen and does not scroll, so it gives null
    // for a row further down. The tests ask it for row 1 while that one stands at the top.
    static std::shared_ptr<CastleLevelAchievementItem> RowOf(const CastleLevelAchievementView& view, int32_t id)
    {
        for (const auto& row : Rows(view))
            if (row->vo && row->vo->Id == id)
                return row;
        return nullptr;
    }
    // The list's row of the index, the list scrolled down to it as a player scrolls: the
    // dialog shows about three rows.
    std::shared_ptr<CastleLevelAchievementItem> RowAt(const CastleLevelAchievementView& view, int index)
    {
        auto list = view.listView.Get();
        // Scrolls one way only, 60 units a step, so indexes have to be asked for in rising order.
        // An index that does not exist uses up the 20 steps and gives null.
        for (int step = 0; list && step < 20; ++step) {
            for (const auto& row : Rows(view))
                if (row->ItemIndex() == index && row->Object()->ActiveSelf())
                    return row;
            list->dragPanel.Get()->MoveRelative({ 0, 60, 0 });
            // Brings the panel back when a step has gone past the end of the list, so the
            // remaining steps leave the last rows in view.
            list->dragPanel.Get()->RestrictWithinBounds(true);
            app.Step();
        }
        return nullptr;
    }
    static int Cells(const CastleLevelAchievementItem& row) { return row.gridItemBoard.Get()->Object()->ChildCount(); }
    // The label's parent holds the whole offer, so its state tells whether the offer is shown.
    static bool OfferShown(const CastleLevelAchievementView& view) { return view.lblFundDesc.Get()->Object()->Parent()->ActiveSelf(); }
};

}

// Without a word from the server the status is worked out from the levels: castle 10 against 5
// gives 1, against 15 gives 0. A status set explicitly replaces that result.
TEST_F(CastleLevelAchievementTest, TheRecordReadsItsLevelAndStatusFromTheCastleUntilTheServerSays)
{
    const auto& rows = gds->levelAchievementGDS();
    CastleLevelAchievementVO ready(1, *rows[0]), ahead(3, *rows[2]);
    EXPECT_EQ(ready.Level(), 5);
    EXPECT_EQ(ready.Status(), 1) << "castle 10 is at least 5";
    EXPECT_EQ(ahead.Status(), 0) << "castle 10 is below 15";
    EXPECT_EQ(ahead.CastleLevel(), 10);
    // Once set, Val replaces the table's level 15 and Cval the castle's level 10.
    ahead.Val = 12;
    ahead.Cval = 11;
    EXPECT_EQ(ahead.Level(), 12);
    EXPECT_EQ(ahead.CastleLevel(), 11);
    ahead.Status(2);
    EXPECT_EQ(ahead.Status(), 2);

    // Made from an id alone, the record looks its table row up. setGDS then changes the row but
    // not the id, while Seed changes both.
    CastleLevelAchievementVO looked(2);
    ASSERT_TRUE(looked.LevelAchievementGDS());
    EXPECT_EQ(looked.LevelAchievementGDS()->COUNT, 10);
    EXPECT_EQ(looked.Rewards(), (RewardList { { 1, 4003, 1, 1 } }));
    looked.setGDS(4);
    EXPECT_EQ(looked.Id, 2) << "setGDS keeps the id";
    EXPECT_EQ(looked.Level(), 7);
    looked.Seed(3);
    EXPECT_EQ(looked.Id, 3);
    EXPECT_EQ(looked.Level(), 15);
    EXPECT_EQ(CastleLevelAchievementVO(5).Rewards(), RewardList {}) << "a reward that does not read gives no rows";
    EXPECT_FALSE(CastleLevelAchievementVO(0).LevelAchievementGDS()) << "id 0 equals the new record's id: no look-up";
}

// Row 3 is ready by the server's word although castle 10 is below 15, and row 4 lies ahead
// although 7 is reached: a status from the server outranks the levels. Row 5 has none and is
// judged by them, 10 against 20. So 15 comes first, then 7, 10 and 20, then the claimed 5.
TEST_F(CastleLevelAchievementTest, RowsGoReadyThenAheadThenClaimedEachByLevel)
{
    Reply(R"([{"aid":1,"status":2},{"aid":2,"status":0},{"aid":3,"status":1},{"aid":4,"status":0}])");
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG), "iap.name.growthfund");
    EXPECT_EQ(Levels(*view), (std::vector<int32_t> { 15, 7, 10, 20, 5 })) << "row 5 has no server entry and lies ahead";
    EXPECT_FALSE(OfferShown(*view)) << "no fund row";
    EXPECT_FLOAT_EQ(view->listView.Get()->Object()->LocalPosition().y, -63);

    const auto first = RowAt(*view, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first->lblTitle), "castle.reward.titles lev=15");
    EXPECT_EQ(Text(first->lblButton), "common.claim");
    EXPECT_TRUE(Enabled(*first));
    EXPECT_TRUE(Shown(first->goCanClaim));
    // The colour of the castle's level follows the levels, not the status: 10 of 15 is shown in
    // ff6815, while the next row's 10 of 7 keeps 9FDCB9 although its button is off.
    EXPECT_EQ(Text(first->lblPercent), "[9FDCB9]common.progress: [ff6815]10[9FDCB9]/15");
    EXPECT_EQ(Cells(*first), 2) << "a reward with a count or fourth value of 0 is not shown";
    const auto second = RowAt(*view, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(Text(second->lblButton), "common.claim");
    EXPECT_FALSE(Enabled(*second));
    EXPECT_EQ(Text(second->lblPercent), "[9FDCB9]common.progress: [9FDCB9]10[9FDCB9]/7");
    const auto fourth = RowAt(*view, 3);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(Cells(*fourth), 0) << "a reward that does not read shows no cells";
    EXPECT_FALSE(fourth->lblMultiple.Get()->Object()->Parent()->ActiveSelf()) << "not bought: no multiple";
    const auto fifth = RowAt(*view, 4);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(Text(fifth->lblButton), "common.claimed");
    EXPECT_FALSE(Enabled(*fifth));
    EXPECT_FALSE(Shown(fifth->goCanClaim));
    // Row 1 lists two rewards; the one for 4002 has a count of 0 and drops out.
    EXPECT_EQ(Cells(*fifth), 1);
    EXPECT_EQ(RowAt(*view, 5), nullptr) << "five rows";
}

// With an empty list the castle decides for each row. Level 7 covers 5 and 7, the boundary
// included, so the third row is the first whose button is off.
TEST_F(CastleLevelAchievementTest, RowsWithoutAServerEntryAreReadyAtTheirLevel)
{
    Castle(7);
    Reply("[]");
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Levels(*view), (std::vector<int32_t> { 5, 7, 10, 15, 20 }));
    const auto rows = Rows(*view);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(Enabled(*rows[0]));
    EXPECT_TRUE(Enabled(*rows[1])) << "castle 7 reaches 7";
    EXPECT_FALSE(Enabled(*rows[2]));
}

// The offer needs an audience that fits the castle and a fund not yet bought. Each case opens the
// dialog afresh, checks the offer and its effect on the list's height and the rows' multiple, then
// tries a claim.
TEST_F(CastleLevelAchievementTest, TheOfferFollowsTheAudienceAndTheClaimAsksOnlyInsideIt)
{
    struct Case {
        std::string name;
        int32_t castle;
        std::string audience;
        int bought;
        bool offer;
        std::string desc;
    };
    // Castle 10 lies within {1,3,20} and castle 20 does not, so the 20 itself is excluded. The
    // same 20 fills the level in the description, which stays blank when that condition is
    // missing.
    const std::vector<Case> cases {
        { "in the audience", 10, "[{1,2,5},{1,3,20}]", 0, true, "pack.growth.desc gold=800 level=20 multiple=5" },
        { "above it", 20, "[{1,2,5},{1,3,20}]", 0, false, "" },
        { "one condition", 10, "[{1,2,5}]", 0, true, "pack.growth.desc gold=800 level= multiple=5" },
        { "another subject", 10, "[{2,2,5}]", 0, false, "" },
        { "a short condition", 10, "[{1,2}]", 0, false, "" },
        { "bought", 10, "[{1,2,5},{1,3,20}]", 1, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Castle(c.castle);
        Reply(R"([{"aid":1,"status":1}])", c.bought, Fund(c.audience));
        const auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(OfferShown(*view), c.offer);
        EXPECT_EQ(view->isAudience, c.offer);
        EXPECT_EQ(view->isShowMultiple, c.bought > 0);
        // The offer takes up 140 units above the list, which moves down from -63 to -203 to make
        // room.
        EXPECT_FLOAT_EQ(view->listView.Get()->Object()->LocalPosition().y, c.offer ? -203 : -63);
        if (c.offer) {
            EXPECT_EQ(Text(view->lblFundDesc), c.desc);
            EXPECT_EQ(Text(view->lblMultiple), "5x");
            ASSERT_TRUE(view->iapVO);
            EXPECT_EQ(view->iapVO->IapId(), 9501);
        }
        auto row = RowOf(*view, 1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->lblMultiple.Get()->Object()->Parent()->ActiveSelf(), c.bought > 0);
        if (c.bought > 0) {
            EXPECT_EQ(Text(row->lblMultiple), "5x");
        }
        // Clears the last dialog noted, so that Alert() can only report one raised by the click
        // below.
        journal->lastShown = {};
        // Body(13602) has to start from "none" here, and the next round's Open() waits for a list
        // request of its own, not for this round's.
        server.ClearReceived();
        // The claim is made to fail, so row 1 stays claimable and its button can be checked again
        // afterwards.
        server.SetError(13602, 1, "no");
        row->OnClickButton();
        if (c.offer) {
            ASSERT_TRUE(Alert()) << "inside the audience a claim asks first";
            EXPECT_EQ(Alert()->desc, "confirm.notice.claim.growth_fund");
            // Declining sends nothing; the claim would go out only on a yes.
            Answer(false);
            EXPECT_EQ(Body(13602), "none");
        } else {
            EXPECT_FALSE(Alert());
            ASSERT_TRUE(Pump([&] { return Body(13602) != "none"; }));
            EXPECT_EQ(Body(13602), R"({"aid":1})");
        }
        Settle();
        app.Step();
        EXPECT_TRUE(Enabled(*row)) << "an error gives the claimable buttons back";
        // Closed, and a frame given to it, before the next case opens the dialog with other data.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG));
        app.Step();
    }
}

// There is no pack row, so the click claims without asking first. Rows 1 and 3 are ready by the
// server, rows 2 and 4 by castle 10, and row 5 lies ahead.
TEST_F(CastleLevelAchievementTest, AClaimDisablesEveryButtonFliesTheCellsAndRebuildsASecondLater)
{
    Reply(R"([{"aid":1,"status":1},{"aid":3,"status":1}])");
    server.SetReply(13602, R"({"achievement_list":[{"aid":1,"status":2},{"aid":3,"status":1}],"rewards":{"inventory":{"4001":4}}})");
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Levels(*view), (std::vector<int32_t> { 5, 7, 10, 15, 20 }));
    auto row = RowOf(*view, 1);
    ASSERT_TRUE(row);
    const std::string resources = Resources();
    row->OnClickButton();
    for (const auto& r : Rows(*view))
        EXPECT_FALSE(Enabled(*r)) << "every button waits for the answer";
    ASSERT_TRUE(Pump([&] { return Body(13602) != "none"; }));
    Settle();
    app.Step();
    // The table promises 2 of item 4001 and the reply says 4: the stock comes from the reply, not
    // from the row's reward.
    EXPECT_EQ(Items(), "4001=4") << "the reply's inventory";
    EXPECT_EQ(Resources(), resources) << "nothing but the inventory applied";
    EXPECT_EQ(Levels(*view), (std::vector<int32_t> { 5, 7, 10, 15, 20 })) << "not yet rebuilt";
    // Just past the one-second wait. Row 1 now has status 2 and moves behind row 5, which merely
    // lies ahead.
    Run(1.1);
    EXPECT_EQ(Levels(*view), (std::vector<int32_t> { 7, 10, 15, 20, 5 })) << "the claimed row went last";
    // Still just the entries for rows 1 and 3: the view shows five rows, but the ones without an
    // entry are not added to the server's list.
    EXPECT_EQ(view->castleAchievementListVO->achievement_list->size(), 2u);
}

// The dragon chooser of a march, in the quick window, answered through its callback.
#include "core/constants/ColorConstants.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonMarchSelect.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace dragontest {
namespace {

using S = DragonStatus;
constexpr int32_t IDLE = 0, OUT = 1, HOME = 2;

// Each test seeds dragons, opens the chooser and reads its rows back as a short string. The view
// reports only through its callback, so chosen is the record of what a march would receive.
class DragonMarchSelectTest : public DragonViewsTest {
public:
    // A hatched dragon of the type; close enough to fight unless asked.
    std::shared_ptr<DragonVO> Hatched(int32_t type, S state, int32_t march, bool close = true, int32_t travelLeft = 0)
    {
        // The level is 3 + type, so dragon 1 prints "Lv.4" and two dragons never share a level.
        auto info = Info(type, state, 3 + type, 0, 0, march);
        // Full love is 100, so a dragon that is not close, with 4,000 s left, has 4,000 x 0.0025 =
        // 10 of 100.
        info.max_friendship = 100;
        // At 0.0025 a second, 24,000 s of love left is 60 of 100.
        info.job_end_time = NOW + (close ? 24'000 : 4'000);
        auto dragon = Seed(info);
        // The name and travel end are written on the seeded record itself. With travelLeft at 0
        // the end equals NOW, which is a journey with no time left.
        dragon->_name = "D" + std::to_string(type);
        if (state == S::TRAVALING)
            dragon->endTime = NOW + travelLeft;
        return dragon;
    }
    std::shared_ptr<DragonMarchSelect> Open()
    {
        // The callback captures the fixture and appends each answer, so chosen shows how often the
        // view answered as well as with what.
        return Quick<DragonMarchSelect>(ContentID::DRAGON_MARCH_SELECT, DragonMarchSelect::Callback([this](int32_t type) { chosen.push_back(type); }));
    }
    static std::vector<std::shared_ptr<DragonMarchSelectItem>> Rows(const DragonMarchSelect& view)
    {
        std::vector<std::shared_ptr<DragonMarchSelectItem>> rows;
        // Items of another class and hidden rows are skipped, so the count is of dragons really on
        // show. The sort by ItemIndex then frees the tests from the order in which the list
        // returns its items.
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DragonMarchSelectItem>(item); row && row->Visible())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    static std::string Selected(const DragonMarchSelect& view)
    {
        // One character per row, x where the selection mark is shown: "x-" is two rows with the
        // first selected. Two marks at once, or none, would show up too.
        std::string text;
        for (const auto& row : Rows(view))
            text += Shown(row->select) ? "x" : "-";
        return text;
    }
    static bool DeployEnabled(const DragonMarchSelect& view) { return view.btnDeploy.Get()->IsEnabled(); }

    std::vector<int32_t> chosen;
};

TEST_F(DragonMarchSelectTest, TheHatchedDragonsAreListedInTheProxysOrderTheFirstSelected)
{
    // The egg is seeded first, so it would take row 0 if eggs were listed.
    Seed(Info(0, S::EGG, 1));
    Hatched(1, S::IDLE, HOME);
    Hatched(2, S::TRAVALING, IDLE, false, 600);
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblDeploy), "common.deploy");
    EXPECT_FALSE(Shown(view->emptyWarning));
    const auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->vo->DragonType(), 1);
    EXPECT_EQ(rows[1]->vo->DragonType(), 2);
    EXPECT_EQ(Selected(*view), "x-");
    EXPECT_EQ(view->selectIndex, 0);
    EXPECT_TRUE(DeployEnabled(*view));

    EXPECT_EQ(Text(rows[0]->name), "D1");
    EXPECT_EQ(Text(rows[0]->level), "Lv.4");
    // The heart follows closeness: 60 of 100 is red, 10 of 100 is gray.
    EXPECT_EQ(rows[0]->intimacy.Get()->SpriteName(), "red_heart");
    EXPECT_EQ(rows[1]->intimacy.Get()->SpriteName(), "gray_heart");
    EXPECT_EQ(Text(rows[0]->status), "common.status.troopreside");
    EXPECT_EQ(rows[0]->status.Get()->GetColor(), ColorConstants::BLUE_COLOR_TIME);
    // Dragon 2 is travelling, yet its row reads idle: the text comes from the march status, which
    // is IDLE here.
    EXPECT_EQ(Text(rows[1]->status), "common.idle");
    EXPECT_TRUE(rows[0]->icon.Get()->MainTexture());
}

TEST_F(DragonMarchSelectTest, AMarchingDragonIsOutsideAndCannotDeploy)
{
    Hatched(1, S::IDLE, IDLE);
    Hatched(2, S::IDLE, OUT);
    const auto view = Open();
    ASSERT_TRUE(view);
    const auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[1]->status), "common.outside");
    EXPECT_EQ(rows[1]->status.Get()->GetColor(), ColorConstants::COST_RED_COLOR_TINT);
    // The button follows the selected row only. Row 0 is idle, so the marching dragon in row 1
    // does not switch it off until it is tapped.
    EXPECT_TRUE(DeployEnabled(*view));
    // The row's tap reaches the chooser.
    rows[1]->OnClickItem();
    EXPECT_EQ(Selected(*view), "-x");
    EXPECT_FALSE(DeployEnabled(*view));
    rows[0]->OnClickItem();
    EXPECT_TRUE(DeployEnabled(*view));
}

TEST_F(DragonMarchSelectTest, DeployingAnswersTheTypeOrAsksFirst)
{
    // One row per outcome: canDeploy is checked on the row and the button, alert is the question
    // expected, confirm the answer given to it, and open whether the quick window stays.
    struct Case {
        const char* name;
        S state;
        int32_t march;
        bool close;
        int32_t travelLeft;
        bool canDeploy;
        const char* alert; // nothing when it deploys at once
        int32_t flags;
        bool confirm;
        std::vector<int32_t> chosen;
        bool open;
    } cases[] = {
        { "idle at home", S::IDLE, IDLE, true, 0, true, nullptr, 0, false, { 1 }, false },
        { "travelling with time left", S::TRAVALING, IDLE, true, 60, true, nullptr, 0, false, { 1 }, false },
        { "travelling, its time run out", S::TRAVALING, IDLE, true, 0, false, nullptr, 0, false, { 1 }, false },
        { "garrisoned, confirmed", S::IDLE, HOME, true, 0, true, "confirm.notice.dragon.march.garrisoned", 6, true, { 1 }, false },
        { "garrisoned, cancelled", S::IDLE, HOME, true, 0, true, "confirm.notice.dragon.march.garrisoned", 6, false, {}, true },
        { "not close enough", S::IDLE, IDLE, false, 0, true, "alert.notice.dragon.battle.intimacy", 2, true, {}, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied so that each case sees a single row and only its own answers.
        dragons->dragonList.clear();
        chosen.clear();
        Hatched(1, c.state, c.march, c.close, c.travelLeft);
        const auto view = Open();
        ASSERT_TRUE(view);
        ASSERT_EQ(Rows(*view).size(), 1u);
        EXPECT_EQ(Rows(*view)[0]->isCanDeploy(), c.canDeploy);
        EXPECT_EQ(DeployEnabled(*view), c.canDeploy);
        journal->lastShown = {};
        // The handler is called directly, past the button's enabled state, which is why the
        // journey that has run out still answers 1.
        view->OnClickDeploy();
        app.Step();
        if (c.alert) {
            auto alert = Alert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->desc, c.alert);
            EXPECT_EQ(alert->title, "common.notice");
            EXPECT_EQ(alert->flag, c.flags);
            EXPECT_EQ(alert->alignment, 2);
            // Flag 6 goes with a yes label and flag 2 with an ok label. Confirming the second kind
            // deploys nothing: chosen stays empty and the window open.
            EXPECT_EQ(alert->confirmLabel, c.flags == 6 ? "common.yes" : "common.ok");
            Answer(c.confirm);
        } else {
            EXPECT_FALSE(Alert());
        }
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(QuickShown(), c.open);
    }
}

TEST_F(DragonMarchSelectTest, ARefreshKeepsTheSelectionAndTheSameRowChangesNothing)
{
    Hatched(1, S::IDLE, IDLE);
    const auto marching = Hatched(2, S::IDLE, OUT);
    const auto view = Open();
    ASSERT_TRUE(view);
    view->selectDragon(1);
    EXPECT_FALSE(DeployEnabled(*view));
    // The button is switched on by hand as a marker. Recomputing it for the marching dragon would
    // switch it off again, so its staying on proves that the second call returned early.
    view->btnDeploy.Get()->SetIsEnabled(true);
    view->selectDragon(1);
    EXPECT_TRUE(DeployEnabled(*view)) << "the same row again: nothing";

    // The dragon comes home; the list is rebuilt, the selection kept, deploy not recomputed.
    marching->march_status = IDLE;
    // The same marker the other way round: the dragon is idle now, so a recomputed button would
    // come on.
    view->btnDeploy.Get()->SetIsEnabled(false);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, marching));
    app.Step();
    EXPECT_EQ(view->selectIndex, 1);
    EXPECT_EQ(Selected(*view), "-x");
    EXPECT_EQ(Text(Rows(*view)[1]->status), "common.idle");
    EXPECT_FALSE(DeployEnabled(*view));
}

TEST_F(DragonMarchSelectTest, NoDragonAlwaysAnswersMinusOneAndAnEmptyListDeploysNothing)
{
    Seed(Info(0, S::EGG, 1));
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Rows(*view).empty());
    EXPECT_TRUE(Shown(view->emptyWarning));
    // With no row there is nothing to answer, so deploying neither calls back nor closes the
    // window, while declining does both.
    view->OnClickDeploy();
    app.Step();
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(Alert());
    EXPECT_TRUE(QuickShown());
    view->OnClickNotDeploy();
    app.Step();
    EXPECT_EQ(chosen, std::vector<int32_t> { -1 });
    EXPECT_FALSE(QuickShown());
}

}
}

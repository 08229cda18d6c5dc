// The level-up dialog on a real frame: the gains of the level and the unlock effects on the
// manual clock.
#include "core/reward/DisplayLookups.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonUpgradeSuccess.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// Type 1: level 2 unlocks skill 102 (row 7) and raises defence (an even id, in %) by 3.5 and
// attack (odd) by 4; level 3 has no effects and unlocks nothing.
constexpr const char* SUCCESS_LEVELS = "DRAGON_LEVEL,DRAGON_TYPE,DRAGON_EXP,LEVEL_UNLOCK_SKILL,DRAGON_STAGE,CLOSE_VALUE,TOUCH_ADD_CLOSE,DIALOG_ADD_"
                                       "CLOSE,POWER,FOOD_FEED_TIMES,LEADERSHIP,EFFECT\n"
                                       "1,1,100,1,0,10,1,2,50,3,100,\"{{301002,5},{301001,2}}\"\n"
                                       "2,1,300,7,0,10,1,2,50,3,200,\"{{301002,8.5},{301001,6}}\"\n"
                                       "3,1,600,0,0,10,1,2,50,3,250,\n";

// Each test opens the real dialog through the dragons manager with its own level table, then reads
// the widgets. The gains are differences between the level reached and the one before it, so the
// rows of both levels matter.
class DragonUpgradeSuccessTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        gds->SetGDSText(GDS::GDS_dragon, SUCCESS_LEVELS);
    }
    // The dragon is seeded at the level it has just reached, not the one it left. The single step
    // after opening lets the frame put up the dialog before it is looked up.
    std::shared_ptr<DragonUpgradeSuccess> Open(int32_t level)
    {
        const auto dragon = Seed(Info(1, S::IDLE, level));
        dragon->_name = "Ember";
        dragons->OpenDragonUpgradeLevel(dragon);
        app.Step();
        return Current<DragonUpgradeSuccess>(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG);
    }
    // Looks through the rows on screen by their item index, since a row's place among the visible
    // items need not match its index. Returns null when no row on screen has that index.
    static std::shared_ptr<DragonAbilitySkillItem> Row(const DragonUpgradeSuccess& view, int index)
    {
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DragonAbilitySkillItem>(item); row && row->ItemIndex() == index)
                return row;
        return nullptr;
    }
};

TEST_F(DragonUpgradeSuccessTest, TheDialogShowsTheGainsOfTheLevelAndEmptiesTheRestOfTheRows)
{
    const auto view = Open(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG), "dialogs.dragonupgrade.title dragontype=Ember");
    EXPECT_EQ(Text(view->lblToLevel), "2");
    EXPECT_EQ(Text(view->lblGridTitle), "common.dragon.unlockskill");
    std::vector<std::string> rows;
    for (size_t i = 0; i < view->buffName.size(); ++i)
        rows.push_back(Text(view->buffName[i]) + "|" + Text(view->buffValue[i]));
    // At least four rows are required so that the loop below has an empty row to check.
    ASSERT_GE(rows.size(), 4u);
    // The expected gains are 200 - 100 leadership, 8.5 - 5 defence and 6 - 2 attack; the
    // percentage is printed with two decimals.
    EXPECT_EQ(rows[0], "effect.dragon.leadership:|+100");
    EXPECT_EQ(rows[1], Utils::getPropertyName(301002) + ":|+3.50%");
    EXPECT_EQ(rows[2], Utils::getPropertyName(301001) + ":|+4");
    for (size_t i = 3; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], "|");
    ASSERT_EQ(view->skillList.size(), 2u);
}

TEST_F(DragonUpgradeSuccessTest, TheUnlockedSkillLosesItsLockAfterASecondUnderTheStar)
{
    const auto view = Open(2);
    ASSERT_TRUE(view);
    const auto row = Row(*view, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->skill->DragonSkillID(), 102);
    EXPECT_TRUE(Shown(row->locker)) << "shown locked at first";
    EXPECT_TRUE(Shown(view->effectTitle));
    EXPECT_TRUE(Shown(view->effectBack));
    // The checks fall at 0.4, 0.6, 1.1, 1.9 and 2.9 s, each clear of a switching time, so the
    // rounding of the 0.05 s steps can't tip them.
    Advance(0.4, 0.05);
    EXPECT_FALSE(Shown(view->effectIcon));
    Advance(0.2, 0.05);
    EXPECT_TRUE(Shown(view->effectIcon)) << "from 0.5 s";
    EXPECT_EQ(Text(view->effectValue), "+1");
    EXPECT_TRUE(Shown(view->effectValue));
    Advance(0.5, 0.05);
    EXPECT_FALSE(Shown(row->locker));
    EXPECT_TRUE(Shown(view->effectStar));
    EXPECT_FALSE(Shown(view->effectTitle)) << "after 1 s";
    Advance(0.8, 0.05);
    EXPECT_FALSE(Shown(view->effectStar)) << "0.7 s later";
    EXPECT_FALSE(Shown(view->effectIcon));
    EXPECT_TRUE(Shown(view->effectBack));
    Advance(1.0, 0.05);
    EXPECT_FALSE(Shown(view->effectBack)) << "after 2.5 s";
}

TEST_F(DragonUpgradeSuccessTest, ALevelWithoutAnUnlockPlaysNoStarAndClearsTheEffectRows)
{
    const auto view = Open(3);
    ASSERT_TRUE(view);
    // Leadership still gains 250 - 200 = 50, but the level has no effects, and the properties of
    // level 2 must not appear as losses.
    EXPECT_EQ(Text(view->buffValue[0]), "+50");
    EXPECT_EQ(Text(view->buffName[1]), "");
    EXPECT_EQ(Text(view->buffValue[1]), "");
    // Sixty steps of 0.05 s cover 3 s, longer than the whole unlock sequence, so a star appearing
    // late would be caught too.
    for (int i = 0; i < 60; ++i) {
        Advance(0.05, 0.05);
        ASSERT_FALSE(Shown(view->effectStar)) << "at step " << i;
    }
    EXPECT_FALSE(Shown(Row(*view, 1)->locker)) << "unlocked and not unlocking";
}

}
}

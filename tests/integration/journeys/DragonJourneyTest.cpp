// The dragons: the dialog on the default dragon, a tap to the egg's page and back, the
// travel dialog, the egg's seven-day pack, a skill's star dialog, the properties view with
// a step-up, and the talents of the buff dialog.
#include "tests/integration/Journey.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "game/dragon/DragonStageDialogs.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentView.h"
#include "game/dragon/DragonTravalConfirm.h"
#include "game/dragon/DragonUpgradeSkill.h"
#include "game/property/HelperNavigation.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <gtest/gtest.h>
#include <any>
#include <map>
#include <string>

namespace {

class DragonJourneyTest : public Journey { };

TEST_F(DragonJourneyTest, TheDragonDialogTheEggTheSkillsTheStepUpAndTheTalentsShowTheWorldsDragons)
{
    Enter();
    auto dragons = DragonProxy::Instance();
    ASSERT_NE(dragons, nullptr);
    ASSERT_TRUE(Until([&] { return dragons->dragonList.size() == 2u; })) << "the world's dragon and egg";
    DragonProxy::OpenDragonDialog(dragons->getDefaultDragon());
    auto lair = WaitShown<DragonDialog>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->dragon->DragonType(), 1);
    Run(0.5f);
    CollectUntranslated();
    ClickUnchecked(lair->rightArrow.Get().get());
    Run(0.5f); // the page's slide
    EXPECT_TRUE(Until([&] { return lair->currentIndex == 1 && lair->eggGroup.Get()->ActiveSelf(); })) << "the egg's page";
    CollectUntranslated();
    ClickUnchecked(lair->leftArrow.Get().get());
    Run(0.5f);
    EXPECT_TRUE(Until([&] { return lair->currentIndex == 0; }));
    Run(0.5f);
    ClickUnchecked(lair->btnTraval.Get()->Object());
    EXPECT_NE(WaitShown<DragonTravalConfirm>(WindowID::DRAGON_TRVAL_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
    PaymentProxy::OpenDragonGift(dragons->getDragonVOByType(2));
    EXPECT_NE(WaitShown<DragonSevenDaysLoginView>(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The default dragon's first skill in its star dialog, as the skill tab opens it.
    const auto skills = dragons->getDefaultDragon()->SkillList();
    ASSERT_FALSE(skills.empty());
    const std::map<std::string, std::any> skillData { { "dragon", dragons->getDefaultDragon() }, { "skill", skills.front() } };
    auto star = Open<DragonUpgradeSkill>(WindowID::DRAGON_UPGRADE_SKILL_DIALOG, ContentID::DRAGON_UPGRADE_SKILL, std::any(skillData), WindowStyle::SMALL_DETAIL_WINDOW);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->skill, skills.front());
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The properties view from the dragon dialog's upgrade button, its evolve tab, and a
    // step-up whose reply opens the step result.
    DragonProxy::OpenDragonDialog(dragons->getDefaultDragon());
    auto home = WaitShown<DragonDialog>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(home, nullptr);
    home->OnClickUpgrade();
    auto prop = WaitShown<DragonPropView>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(Until([&] { return prop->lblLevel.Get()->Text() == "3"; }));
    EXPECT_EQ(prop->CurrentTab(), 0);
    CollectUntranslated();
    prop->tabPage.Get()->OpenPageAt(2, {});
    prop->Tab_ToggleSelected(2);
    std::shared_ptr<DragonTalentPage> evolve;
    ASSERT_TRUE(Until([&] { return (evolve = prop->talentPage.Get()) && !evolve->lblSoulCount.Get()->Text().empty(); })) << "the next step's soul stones";
    CollectUntranslated();
    evolve->OnClickStep();
    auto stepped = WaitShown<DragonStepSuccess>(WindowID::DRAGON_STEP_SUCCESS_DIALOG);
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(stepped->lblToLevel.Get()->Text(), "1");
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The buff dialog's talent tab: the talents of the world's dragons.
    auto buffs = Open<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG, ContentID::PLAYER_BUFF, {}, WindowStyle::POP_WINDOW);
    ASSERT_NE(buffs, nullptr);
    auto bar = buffs->tabPage.Get()->tab.Get();
    ASSERT_EQ(bar->tabs.size(), 2u) << "the buff dialog's tabs";
    Click(bar->tabs[1]->Object());
    std::shared_ptr<DragonTalentView> talents;
    ASSERT_TRUE(Until([&] {
        auto page = buffs->dragonTalentView.Get();
        talents = page ? page->GetComponent<DragonTalentView>() : nullptr;
        return talents && !talents->itemList.empty();
    })) << "the world's dragon's talents";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}

// The dragons: the lair's dialog on the default dragon, a tap to the egg's page and back,
// the travel dialog, the egg's seven-day pack, a skill's star dialog, the properties view
// with a step-up, and the talents of the buff dialog, each tapped where it is drawn.
#include "tests/integration/screens/CityWalk.h"
#include "engine/ui/UILabel.h"
#include "game/city/DragonBuilding.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonStageDialogs.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentView.h"
#include "game/dragon/DragonTravalConfirm.h"
#include "game/dragon/DragonUpgradeSkill.h"
#include "game/dragon/DragonVO.h"
#include "game/property/HelperNavigation.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class DragonJourneyTest : public ScreenWalk {
protected:
    // The lair in the city, tapped where it stands.
    std::shared_ptr<DragonDialog> ToTheLair()
    {
        auto city = citywalk::TheCity();
        auto lair = city ? city->dragonBuilding.Get() : nullptr;
        EXPECT_NE(lair, nullptr) << "the city has no dragon lair";
        if (!lair)
            return nullptr;
        citywalk::TapInTheCity(*this, lair->renderSlot().get());
        auto home = WaitShown<DragonDialog>(WindowID::DRAGON_DIALOG);
        if (home)
            Settle(Window(WindowID::DRAGON_DIALOG)->Object());
        return home;
    }
    // The properties view's tab, tapped where it is drawn.
    void Tab(const DragonPropView& view, size_t index)
    {
        auto bar = view.tabPage.Get() ? view.tabPage.Get()->tab.Get() : nullptr;
        ASSERT_TRUE(bar && index < bar->tabs.size()) << "no tab " << index;
        Click(bar->tabs[index]->Object());
        Run(0.5f);
    }
};

TEST_F(DragonJourneyTest, TheDragonDialogTheEggTheSkillsTheStepUpAndTheTalentsShowTheWorldsDragons)
{
    EnterTheCity();
    citywalk::KeepTutorialsAway(*this);
    auto dragons = DragonProxy::Instance();
    ASSERT_NE(dragons, nullptr);
    ASSERT_TRUE(Until([&] { return dragons->dragonList.size() == 3u; })) << "the world's dragon, egg and the dragon not yet open";
    auto lair = ToTheLair();
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->dragon->DragonType(), 1);
    CollectUntranslated();
    Click(lair->rightArrow.Get().get());
    Run(0.5f); // the page's slide
    EXPECT_TRUE(Until([&] { return lair->currentIndex == 1 && lair->eggGroup.Get()->ActiveSelf(); })) << "the egg's page";
    CollectUntranslated();
    // The egg's call button offers its seven-day pack.
    TapIn(WindowID::DRAGON_DIALOG, "OnCallDragon");
    auto pack = WaitShown<DragonSevenDaysLoginView>(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(Until([&] { return pack->vo && pack->vo->dragon == dragons->getDragonVOByType(2); })) << "the egg's pack";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    lair = ToTheLair();
    ASSERT_NE(lair, nullptr);
    Click(lair->rightArrow.Get().get());
    Run(0.5f);
    ASSERT_TRUE(Until([&] { return lair->currentIndex == 1; }));
    Click(lair->leftArrow.Get().get());
    Run(0.5f);
    EXPECT_TRUE(Until([&] { return lair->currentIndex == 0; }));
    Run(0.5f);
    Click(lair->btnTraval.Get()->Object());
    EXPECT_NE(WaitShown<DragonTravalConfirm>(WindowID::DRAGON_TRVAL_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The properties view from the dragon dialog's upgrade button, the default dragon's
    // first skill in its star dialog from the skill tab, the evolve tab and a step-up whose
    // reply opens the step result.
    ASSERT_NE(ToTheLair(), nullptr);
    TapIn(WindowID::DRAGON_DIALOG, "OnClickUpgrade");
    auto prop = WaitShown<DragonPropView>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(prop, nullptr);
    Settle(Window(WindowID::DRAGON_DIALOG)->Object());
    EXPECT_TRUE(Until([&] { return prop->lblLevel.Get()->Text() == "3"; }));
    EXPECT_EQ(prop->CurrentTab(), 0);
    CollectUntranslated();
    Tab(*prop, 1);
    const auto skills = dragons->getDefaultDragon()->SkillList();
    ASSERT_FALSE(skills.empty());
    auto first = citywalk::Shown<DragonSkillItem>(*this, WindowID::DRAGON_DIALOG, [&](const DragonSkillItem& r) {
        return r.skill && r.skill->DragonSkillID() == skills.front()->DragonSkillID() && r.btnUpgrade.Get() && r.btnUpgrade.Get()->Object()->ActiveInHierarchy();
    });
    ASSERT_NE(first, nullptr) << "the skill tab shows no upgrade of the first skill";
    Click(first->btnUpgrade.Get()->Object());
    auto star = WaitShown<DragonUpgradeSkill>(WindowID::DRAGON_UPGRADE_SKILL_DIALOG);
    ASSERT_NE(star, nullptr);
    ASSERT_NE(star->skill, nullptr);
    EXPECT_EQ(star->skill->DragonSkillID(), skills.front()->DragonSkillID());
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    ASSERT_NE(ToTheLair(), nullptr);
    TapIn(WindowID::DRAGON_DIALOG, "OnClickUpgrade");
    prop = WaitShown<DragonPropView>(WindowID::DRAGON_DIALOG);
    ASSERT_NE(prop, nullptr);
    Settle(Window(WindowID::DRAGON_DIALOG)->Object());
    Tab(*prop, 2);
    std::shared_ptr<DragonTalentPage> evolve;
    ASSERT_TRUE(Until([&] { return (evolve = prop->talentPage.Get()) && !evolve->lblSoulCount.Get()->Text().empty(); })) << "the next step's soul stones";
    CollectUntranslated();
    TapIn(WindowID::DRAGON_DIALOG, "OnClickStep");
    auto stepped = WaitShown<DragonStepSuccess>(WindowID::DRAGON_STEP_SUCCESS_DIALOG);
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(stepped->lblToLevel.Get()->Text(), "1");
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The buff dialog's talent tab from the HUD: the talents of the world's dragons.
    TapHud("OnClickBuffs");
    auto buffs = WaitShown<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG);
    ASSERT_NE(buffs, nullptr);
    Settle(Window(WindowID::PLAYER_BUFF_DIALOG)->Object());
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

// The dragon's ability view, its egg's conditions and the report row, on a real frame and
// quick window.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonAbility.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonCondition.h"
#include "game/dragon/DragonItemToolTiip.h"
#include "game/dragon/DragonReportItem.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace dragontest {
namespace {

using S = DragonStatus;

// Rows come back in skill order whatever order the list keeps its items in, so rows[0] is the row
// with the lowest ItemIndex. Items of another type and rows that are not visible are left out.
std::vector<std::shared_ptr<DragonAbilitySkillItem>> SkillRows(const DragonAbility& view)
{
    std::vector<std::shared_ptr<DragonAbilitySkillItem>> rows;
    for (const auto& item : view.listView.Get()->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<DragonAbilitySkillItem>(item); row && row->Visible())
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
    return rows;
}

TEST_F(DragonViewsTest, TheAbilityViewListsTheSkillsAndFillsTheTalentItemsItHas)
{
    // Level 9 is one short of the Lv.10 that the second row shows, and skill 101 is the only one
    // seeded, so the test gets one open row and one locked one.
    const auto dragon = Seed(Info(1, S::IDLE, 9, 1, 0, 0, { { 101, 1 } }));
    // Set before the dialog opens, because the window title is checked against this name.
    dragon->_name = "Ember";
    DragonProxy::OpenDragonAbility(dragon);
    app.Step();
    const auto view = Current<DragonAbility>(WindowID::DRAGON_ABILITY_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_ABILITY_DIALOG), "Ember");
    EXPECT_EQ(Text(view->skillTitle), "common.skills");
    EXPECT_EQ(Text(view->talentTitle), "common.talent");

    const auto rows = SkillRows(*view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->skill->DragonSkillID(), 101);
    EXPECT_EQ(Text(rows[0]->name), "Lv.1");
    EXPECT_EQ(Text(rows[1]->name), "Lv.10");
    EXPECT_FALSE(Shown(rows[1]->locker)) << "the view does not ask for the lock";
    EXPECT_TRUE(rows[1]->icon.Get()->MainTexture()) << "the placeholder at least";

    ASSERT_EQ(view->talentItems.size(), 5u);
    EXPECT_EQ(view->talentItems[0].Get()->talent->talent_id(), 610002);
    EXPECT_EQ(Text(view->talentItems[0].Get()->name), "common.dragonstage.1");
    EXPECT_EQ(Text(view->talentItems[1].Get()->name), "common.dragonstage.2");
    // Two talents meet five items here: from index 2 on, talent is null and the name is empty, so
    // anything walking talentItems has to test talent before reading through it.
    EXPECT_FALSE(view->talentItems[2].Get()->talent) << "beyond the dragon's talents the template stays";
    EXPECT_EQ(Text(view->talentItems[2].Get()->name), "");

    // Asked for, the lock shows exactly while locked.
    rows[1]->SetData(rows[1]->skill, true);
    EXPECT_TRUE(Shown(rows[1]->locker));
    rows[0]->SetData(rows[0]->skill, true);
    EXPECT_FALSE(Shown(rows[0]->locker));
    view->talentItems[1].Get()->SetData(view->talentItems[1].Get()->talent, true);
    EXPECT_TRUE(Shown(view->talentItems[1].Get()->locker)) << "stage 2 is not reached";
    view->talentItems[0].Get()->SetData(view->talentItems[0].Get()->talent, true);
    EXPECT_FALSE(Shown(view->talentItems[0].Get()->locker));
}

TEST_F(DragonViewsTest, MoreTalentsThanItemsFillOnlyTheItems)
{
    // Six rows under two ids, with BUFF_ID numbering them 1 to 6, so the buffs tell which row
    // landed in which item. The table is replaced before the dragon is seeded and its view opened.
    gds->SetGDSText(GDS::GDS_dragon_talent, "DRAGON_TALENT_ID,TALENT_TYPE,USE_COOL_DOWN,EFFECT_TIME,BUFF_ID\n"
                                            "610002,1,400,3600,1\n610002,1,400,3600,2\n610002,1,400,3600,3\n"
                                            "620002,2,0,1800,4\n620002,2,0,1800,5\n620002,2,0,1800,6\n");
    const auto dragon = Seed(Info(1, S::IDLE, 9, 1));
    DragonProxy::OpenDragonAbility(dragon);
    app.Step();
    const auto view = Current<DragonAbility>(WindowID::DRAGON_ABILITY_DIALOG);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->talentList.size(), 6u);
    std::vector<int32_t> buffs;
    // An item left without a talent would show up as 0. With five items for six talents, buff 6 is
    // the one that gets no item, although talentList still holds it.
    for (const auto& item : view->talentItems)
        buffs.push_back(item.Get()->talent ? item.Get()->talent->gds->BUFF_ID : 0);
    EXPECT_EQ(buffs, (std::vector<int32_t> { 1, 2, 3, 4, 5 })) << "every row of a talent, in table order";
}

TEST_F(DragonViewsTest, TheConditionViewShowsBothRequirementsAndHatchesWhenBothAreMet)
{
    // The fixture asks type 1 for [{0,10},{20702,10}], and both limits are inclusive: 10 of 10
    // passes, 9 of 10 fails. The tag before the held number follows the result, 66FF71 when met
    // and E12E14 when short, while the "/10" part keeps the same tag in every case.
    struct Case {
        const char* name;
        int32_t level; // of dragon type 0; 0 for none
        int32_t count; // of item 20702
        const char* levelText;
        const char* countText;
        bool levelOk, itemOk;
    } cases[] = {
        { "met exactly", 10, 10, "[66FF71]10[EBE9E5]/10", "[66FF71]10[EBE9E5]/10", true, true },
        { "the level short", 9, 12, "[E12E14]9[EBE9E5]/10", "[66FF71]12[EBE9E5]/10", false, true },
        { "the items short", 11, 3, "[66FF71]11[EBE9E5]/10", "[E12E14]3[EBE9E5]/10", true, false },
        { "no required dragon, no item", 0, 0, "[E12E14]0[EBE9E5]/10", "[E12E14]0[EBE9E5]/10", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The proxies live through the whole loop, so the dragon and the items of the previous
        // case are taken out first. The egg has to be seeded after this, since clearing the list
        // drops it as well.
        dragons->dragonList.clear();
        items->removePlayerItem(20702);
        if (c.level > 0)
            Seed(Info(0, S::IDLE, c.level))->_name = "Ash";
        // A count of 0 seeds no item at all, so the last case checks that a missing item reads as
        // 0 of 10.
        if (c.count > 0)
            items->SeedPlayerItem(20702, c.count);
        const auto egg = Seed(Info(1, S::NONE, 1));
        const auto view = Quick<DragonCondition>(ContentID::DRAGON_CONDITION, egg);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblHatch), "common.hatch");
        EXPECT_EQ(Text(view->lblDesc), "common.openalliancecity.tip typename=dragon.1.name");
        EXPECT_TRUE(Shown(view->dragonCondition));
        EXPECT_TRUE(Shown(view->itemCondition));
        // With no dragon of type 0 in the list there is no own name to show, and the label falls
        // back to the key of the type.
        EXPECT_EQ(Text(view->dragonLevelName), std::string(c.level > 0 ? "Ash" : "dragon.0.name") + " common.level");
        EXPECT_EQ(Text(view->dragonLevelNum), c.levelText);
        EXPECT_EQ(Shown(view->dragonLevelOk), c.levelOk);
        EXPECT_EQ(Shown(view->dragonLevelBad), !c.levelOk);
        EXPECT_EQ(Text(view->itemName), "item.soul");
        EXPECT_EQ(Text(view->itemNum), c.countText);
        EXPECT_EQ(Shown(view->itemOk), c.itemOk);
        EXPECT_EQ(Shown(view->itemBad), !c.itemOk);
        EXPECT_TRUE(view->itemIcon.Get()->MainTexture());
        EXPECT_EQ(view->btnHatch.Get()->IsEnabled(), c.levelOk && c.itemOk);
    }
}

TEST_F(DragonViewsTest, WithoutTwoConditionsBothRowsHideAndTheEggCannotHatch)
{
    // Type 0 has no condition row in the fixture, which is normal and logs nothing. Type 2 has
    // [{0,10}], one pair where two are needed, and that is logged once. The view looks the same in
    // both cases.
    struct Case {
        const char* name;
        int32_t type;
        int logged;
    } cases[] = { { "the first type has none", 0, 0 }, { "one pair only", 2, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop and ahead of the view, so each count covers the messages of its
        // own case.
        LogCapture log;
        const auto view = Quick<DragonCondition>(ContentID::DRAGON_CONDITION, Seed(Info(c.type, S::NONE, 1)));
        ASSERT_TRUE(view);
        EXPECT_FALSE(Shown(view->dragonCondition));
        EXPECT_FALSE(Shown(view->itemCondition));
        EXPECT_FALSE(view->btnHatch.Get()->IsEnabled());
        EXPECT_EQ(log.Count("lacks its two pairs"), c.logged);
    }
}

TEST_F(DragonViewsTest, HatchingStartsTheEggAndClosesTheQuickWindow)
{
    const auto view = Quick<DragonCondition>(ContentID::DRAGON_CONDITION, Seed(Info(1, S::NONE, 1)));
    ASSERT_TRUE(view);
    ASSERT_TRUE(QuickShown());
    // Emptied just before the click, so the body found below can only come from the hatch request.
    server.ClearReceived();
    // The handler is called directly and not through the button, so the button's enabled state
    // plays no part here.
    view->OnClickHatch();
    // Checked twice: the window closes with the click itself, before Settle lets the exchange run,
    // and it must still be closed afterwards.
    EXPECT_FALSE(QuickShown());
    Settle();
    EXPECT_NE(Body(13409).find("\"action\":0"), std::string::npos) << Body(13409);
    EXPECT_FALSE(QuickShown());
}

TEST_F(DragonViewsTest, TheReportRowShowsTheTypesIconAndTheLevel)
{
    auto o = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(DragonReportItem::PATH)));
    // Kept in objects so that TearDown destroys it with the rest.
    objects.push_back(o);
    auto row = o->GetComponent<DragonReportItem>();
    ASSERT_TRUE(row);
    // The row takes a bare type and level, so no dragon has to be seeded for it.
    row->SetData(2, 17);
    EXPECT_EQ(Text(row->level), "Lv.17");
    EXPECT_TRUE(row->icon.Get()->MainTexture());
}

TEST_F(DragonViewsTest, TheItemTooltipKeepsItsTexts)
{
    auto o = engine::SceneObject::Create("item");
    objects.push_back(o);
    // Added to a bare object and not taken from a template, so the component has no icon when
    // ShowTooltip runs at the end.
    auto tip = o->AddComponent<DragonItemToolTiip>();
    tip->SetData("Soul stone", "Feeds a step");
    EXPECT_EQ(tip->name, "Soul stone");
    EXPECT_EQ(tip->desc, "Feeds a step");
    tip->ShowTooltip(); // no icon: nothing, and no fault
}

}
}

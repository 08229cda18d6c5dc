// The skill dialog, its trees and the information window: node drawing by held levels
// and prerequisites, the tab markers and points, the reset and learn buttons, the
// prerequisite nodes and the level-up request.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/property/SkillInfoWindow.h"
#include "game/property/ResearchInfoView.h"
#include "game/property/SkillNavigation.h"
#include "game/property/SkillNode.h"
#include "game/property/SkillTreeView.h"
#include "game/quest/HelperTip.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIScrollView.h"
#include "ui/widgets/ImageEffect.h"
#include "tests/game/property/PropertyDialogFixture.h"
#include "ui/frame/ContentID.h"

namespace {

// 1002 needs 1001 at 1; 1003 needs 1001 at 2 and 1002 at 1; 1004 has no grade and an
// effect id that is no multiple of 10; 2001 is the monster tree's.
constexpr const char* SKILLS = "ID,TYPE,NAME,MAX_LEVEL\n"
                               "1001,1,skill.attack.I,5\n"
                               "1002,1,skill.attack.II,5\n"
                               "1003,1,skill.guard.III,3\n"
                               "1004,1,skill.plain,2\n"
                               "2001,2,skill.hunt.I,5\n";
// Skill 1001 has a row for each of its five levels, so tests can read a value at 0, in the middle
// and at the maximum. Its level 2 value is negative on purpose: the window is expected to show
// -2.5 as 2.5%. 1002 and 1003 have a single row, enough for the prerequisites and the first value.
constexpr const char* SKILL_LEVELS = "ID,TYPE,NAME,LEVEL,SKILL_TYPE,R1,RL1,R2,RL2,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
                                     "1001,1,n,1,1,0,0,0,0,3010010,1,,\n"
                                     "1001,1,n,2,1,0,0,0,0,3010010,-2.5,,\n"
                                     "1001,1,n,3,1,0,0,0,0,3010010,3,,\n"
                                     "1001,1,n,4,1,0,0,0,0,3010010,4,,\n"
                                     "1001,1,n,5,1,0,0,0,0,3010010,5,,\n"
                                     "1002,1,n,1,1,1001,1,0,0,3010020,4,,\n"
                                     "1003,1,n,1,1,1001,2,1002,1,3010031,6,,\n"
                                     "1004,1,n,1,1,0,0,0,0,3010031,1500,,\n"
                                     "1004,1,n,2,1,0,0,0,0,3010031,2500,,\n"
                                     "2001,2,n,1,2,0,0,0,0,6010080,5,,\n";
// 4101 resets the development tree, 4102 the monster tree.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4101,204,1,item.reset1,icon_r,,,,,0,1,0,,0,0\n"
                              "4102,204,1,item.reset2,icon_r,,,,,0,1,0,,0,0\n";

using Levels = std::map<std::string, int32_t>;

// Fixture for the dialog tests. It fills the tables with the small skill set above and offers
// helpers that open the dialog, find a node by id and open that node's window. Tests drive the
// real model, so the seeded levels and points decide what gets drawn.
class SkillDialogsTest : public propertydialogtest::PropertyDialogTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the tables and texts replaced below are its
        // members. Opening a dialog before these lines have run would draw it from other data.
        PropertyDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_skill, SKILLS);
        gds->SetGDSText(GDS::GDS_skill_levels, SKILL_LEVELS);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        // Puts both reset items on sale at 100, so the reset button has a store entry to offer for
        // either tree.
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n5,4101,1,100,100,0\n5,4102,2,100,100,0\n");
        // The assignment replaces the whole text table. Keys left out come back as the key itself,
        // which is why tests expect labels such as "common.reset" and "this.rank: 0%".
        texts->table = { { "skill.points.value", "points {0}" }, { "monster.skill.points.value", "monster points {0}" } };
    }
    // Writes the two counters straight into the player's data and announces nothing. A dialog that
    // is already open needs some later change, such as a seeded skill, before it shows the new
    // numbers.
    void Points(int32_t normal, int32_t monster)
    {
        player->playerVO->skillPointNormal = normal;
        player->playerVO->skillPointMonster = monster;
    }
    std::shared_ptr<SkillNavigation> Navigation() { return Open<SkillNavigation>(std::string(ContentID::SKILL_NAVIGATION_CONTENT)); }
    // Searches the tree's nodes for the id and gives null if there is none, so callers assert on
    // the result before they use it.
    static std::shared_ptr<SkillNode> Node(const SkillTreeView& tree, const std::string& id)
    {
        for (const auto& node : tree.skillNodes)
            if (node->ID == id)
                return node;
        return nullptr;
    }
    // The information window of a node of the development tree.
    std::shared_ptr<SkillInfoWindow> Info(const std::shared_ptr<SkillNavigation>& nav, const std::string& id)
    {
        // Looks in the development tree alone: a monster skill such as 2001 yields null here.
        auto node = Node(*nav->developSkillView.Get(), id);
        if (!node)
            return nullptr;
        // The click asks for the window and the step lets the application carry that out. Without
        // the step, the top content could still be the dialog itself.
        node->OnSkillClick();
        app.Step();
        return TopContent<SkillInfoWindow>();
    }
    // Looks at the whole parent chain, unlike ActiveSelf: a label that is switched on inside a
    // hidden group counts as not shown. A null component counts as not shown too.
    static bool Shown(const engine::Component* c) { return c && c->Object()->ActiveInHierarchy(); }
    // Joins the names of the switched-on lines with blanks, in the order the node stores them.
    // With lines "1001" and "own" active the result is "1001 own"; with none active it is empty.
    static std::string Lines(const SkillNode& node)
    {
        std::string text;
        for (const auto& line : node.lines)
            if (auto o = line.Get(); o && o->ActiveSelf())
                text += (text.empty() ? "" : " ") + o->Name();
        return text;
    }
};

}

// Checks that a node's level text, lock, badge, colours and lines agree with each other for the
// same held skills. The lock needs one unmet prerequisite to apply: 1003 with 1001 at 2 and 1002
// unheld passes the first test (2 of 2) and fails the second (0 of 1), so it is grey and draws no
// lines.
TEST_F(SkillDialogsTest, EachNodeShowsItsLevelGradeAndLockFromTheHeldSkills)
{
    struct Case {
        const char* name;
        Levels held;
        const char* id;
        const char* level;
        bool locked;
        const char* badge; // "" hidden
        const char* lines;
    };
    const Case cases[] = {
        { "a held skill", { { "1001", 1 } }, "1001", "1/5", false, "level1", "" },
        { "level 0, its one prerequisite met: open, with its line and own", { { "1001", 1 } }, "1002", "0/5", false, "level2", "1001 own" },
        { "level 0, a prerequisite unmet: grey, no lines", { { "1001", 1 } }, "1003", "0/3", true, "level3_gray", "" },
        { "both prerequisites met", { { "1001", 2 }, { "1002", 1 } }, "1003", "0/3", false, "level3", "1001 1002 own" },
        { "the first met, the second not: own follows the second", { { "1001", 2 } }, "1003", "0/3", true, "level3_gray", "" },
        { "no grade: no badge", {}, "1004", "0/2", false, "", "" },
        { "nothing held: the first skill is open", {}, "1001", "0/5", false, "level1", "" },
    };
    // Opened once, before the loop, so the cases check that an open tree redraws itself when the
    // held skills change.
    auto nav = Navigation();
    ASSERT_TRUE(nav && nav->developSkillView.Get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding an empty map clears what the previous case left. The last case relies on this:
        // it expects 1001 at 0/5 although an earlier case held it at 2.
        skills->SeedPlayerSkills({});
        skills->SeedPlayerSkills(c.held);
        auto node = Node(*nav->developSkillView.Get(), c.id);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->level.Get()->Text(), c.level);
        EXPECT_EQ(node->isSkillLock, c.locked);
        // An empty badge means the sprite's object is switched off. Its sprite name is then not
        // compared, since it may be left over from before.
        EXPECT_EQ(node->grade.Get()->Object()->ActiveSelf(), std::string(c.badge) != "");
        if (std::string(c.badge) != "") {
            EXPECT_EQ(node->grade.Get()->SpriteName(), c.badge);
        }
        // Icon background and level background share one tint: half grey for a locked node, white
        // for an open one.
        const auto bg = c.locked ? engine::Color { 0.5f, 0.5f, 0.5f, 1 } : engine::Color::White();
        EXPECT_EQ(node->icoBG.Get()->GetColor(), bg);
        EXPECT_EQ(node->levelBG.Get()->GetColor(), bg);
        EXPECT_EQ(Lines(*node), c.lines);
    }
}

// Covers the two ways of greying an icon. With nothing held, 1001 has no prerequisites and is
// open, while 1003 lacks both of its own and is locked, so one tree supplies both states.
TEST_F(SkillDialogsTest, TheIconIsGreyedThroughItsMaterialOrItsShader)
{
    // The shader must be registered with the _isGray property before a material is created from
    // its name, as the node's choice depends on the material having that property.
    engine::Shader::Register("Test/Gray Icon", { { "_MainTex", engine::ShaderPropertyType::Texture }, { "_isGray", engine::ShaderPropertyType::Int } }, 3000);
    auto nav = Navigation();
    auto open = Node(*nav->developSkillView.Get(), "1001");
    auto locked = Node(*nav->developSkillView.Get(), "1003");
    ASSERT_TRUE(open && locked);
    for (const auto& node : { open, locked }) {
        auto material = engine::Material::Create("Test/Gray Icon");
        node->ico.Get()->OnRender(material);
        // The value runs opposite to the property's name: the locked node writes 0 and the open
        // one writes 1. Swapping them would grey the wrong icons.
        EXPECT_EQ(material->GetInt("_isGray"), node->isSkillLock ? 0 : 1);
    }
    // Without the property: the grey shader for the locked node, the normal one otherwise.
    engine::Shader::Register(std::string(ImageEffect::GRAY_SHADER), {});
    engine::Shader::Register(std::string(ImageEffect::NORMAL_SHADER), {});
    for (const auto& node : { open, locked }) {
        // With no material there is no property to set, so the node has to fall back to changing
        // the widget's own shader.
        node->ico.Get()->OnRender(nullptr);
        ASSERT_TRUE(node->ico.Get()->Shader());
        EXPECT_EQ(node->ico.Get()->Shader()->Name(), node->isSkillLock ? ImageEffect::GRAY_SHADER : ImageEffect::NORMAL_SHADER);
    }
}

// Checks what depends on the open tab (points text, reset button, marker placement) against what
// does not: a marker shows whenever its own tree has points, whichever tab is open. In the last
// case both markers show, while the text and the reset follow the monster tab.
TEST_F(SkillDialogsTest, TheMarkersPointsAndResetFollowTheOpenTab)
{
    struct Case {
        const char* name;
        int32_t normal, monster;
        Levels held;
        int tab; // 0 development, 1 monster
        bool developMarker, monsterMarker;
        const char* points;
        bool reset;
    };
    const Case cases[] = {
        { "no points, nothing learned", 0, 0, {}, 0, false, false, "points 0", false },
        { "development points and a learned skill", 1234, 0, { { "1001", 1 } }, 0, true, false, "points 1,234", true },
        { "monster points shown on its tab; the monster tree holds nothing", 0, 1, { { "1001", 1 } }, 1, false, true, "monster points 1", false },
        { "both trees with points, the monster tree learned", 2, 3, { { "2001", 1 } }, 1, true, true, "monster points 3", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points and skills are set before the dialog is opened, so its first drawing already has
        // them.
        Points(c.normal, c.monster);
        skills->SeedPlayerSkills({});
        skills->SeedPlayerSkills(c.held);
        auto nav = Navigation();
        ASSERT_TRUE(nav);
        // The tab is switched through the bar's click handler with the tab's own object, so the
        // page's reaction to a click is tested along with the drawing.
        auto bar = nav->tabPage.Get()->tab.Get();
        if (c.tab == 1)
            bar->OnButtonClicked(bar->tabs[1]->ObjectPtr());
        app.Step();
        EXPECT_EQ(nav->currentIndex, c.tab);
        EXPECT_EQ(nav->skillPointLabel.Get()->Text(), c.points);
        EXPECT_EQ(nav->resetLabel.Get()->Text(), "common.reset");
        // The button component sits on the label's parent object, hence the step up from the
        // label.
        auto reset = nav->resetLabel.Get()->ObjectPtr()->ParentPtr()->GetComponent<engine::UIButton>();
        EXPECT_EQ(reset->IsEnabled(), c.reset);
        for (int i : { 0, 1 }) {
            auto marker = (i == 0 ? nav->developMorePoints : nav->monsterMorePoints).Get();
            ASSERT_TRUE(marker);
            const bool shown = i == 0 ? c.developMarker : c.monsterMarker;
            EXPECT_EQ(marker->ActiveSelf(), shown) << "tab " << i;
            // The place and depth of a hidden marker are not checked, only those of a visible one.
            if (!shown)
                continue;
            auto tab = bar->tabs[static_cast<size_t>(i)];
            auto check = tab->checkSprite.Get();
            const bool selected = i == c.tab;
            // The marker hangs 45 short of the check sprite's width, measured from the sprite's x.
            // A sprite at x 0 that is 200 wide would put the marker at 155.
            EXPECT_EQ(marker->LocalPosition().x, check->Object()->LocalPosition().x + static_cast<float>(check->Width()) - 45) << "tab " << i;
            EXPECT_EQ(marker->LocalPosition().y, selected ? -12 : -19) << "tab " << i;
            // The marker has to be one above the sprite that is in view: the active sprite on the
            // selected tab, the check sprite on the other. The selected tab's marker also sits 7
            // higher, at -12 rather than -19.
            const int below = selected ? tab->ActiveSprite()->Depth() : check->Depth();
            EXPECT_EQ(marker->GetComponent<engine::UIWidget>()->Depth(), below + 1) << "tab " << i;
        }
    }
}

// The dialog stays open while the point is spent, so a marker that was set just once at opening
// would fail here.
TEST_F(SkillDialogsTest, AMarkerGoesWhenItsPointsAreSpent)
{
    Points(1, 0);
    auto nav = Navigation();
    EXPECT_TRUE(nav->developMorePoints.Get()->ActiveSelf());
    Points(0, 0);
    // This seed is the change the open dialog reacts to. The points are lowered first, so that the
    // redraw reads 0 and not the old 1.
    skills->SeedPlayerSkills({ { "1001", 1 } });
    EXPECT_FALSE(nav->developMorePoints.Get()->ActiveSelf());
    EXPECT_EQ(nav->skillPointLabel.Get()->Text(), "points 0");
}

// Checks that the open tab selects the reset item. In the last case 2001 is learned but the
// development tab is open, so the learned monster skill must not open anything.
TEST_F(SkillDialogsTest, TheResetOpensTheOpenTreesResetItemOnlyWithALearnedSkill)
{
    struct Case {
        const char* name;
        Levels held;
        int tab;
        int32_t item; // 0: nothing opens
    };
    const Case cases[] = {
        { "development tree learned", { { "1001", 1 } }, 0, 4101 },
        { "monster tree learned", { { "2001", 1 } }, 1, 4102 },
        { "an empty tree", { { "2001", 1 } }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the window left by the previous case. Otherwise the last case, which expects no
        // item window, could find the one opened before it.
        top->forceHide();
        app.Step();
        skills->SeedPlayerSkills({});
        skills->SeedPlayerSkills(c.held);
        auto nav = Navigation();
        auto bar = nav->tabPage.Get()->tab.Get();
        if (c.tab == 1)
            bar->OnButtonClicked(bar->tabs[1]->ObjectPtr());
        // Calls the handler directly, which passes by the button's disabled state. The handler
        // itself therefore has to refuse an empty tree.
        nav->onClickReset();
        app.Step();
        auto window = TopContent<GetAndUseItemWindow>();
        if (c.item == 0) {
            EXPECT_FALSE(window);
            continue;
        }
        ASSERT_TRUE(window && window->itemData);
        EXPECT_EQ(window->itemData->ids, std::vector<int32_t> { c.item });
    }
}

// The monster tree scrolls within fixed bounds taken from its panel's clip region, not from the
// extent of its nodes. It is checked after its tab is opened, and the last line confirms that it
// was filled as well.
TEST_F(SkillDialogsTest, TheMonsterTreeIsBoundToItsClipRegion)
{
    auto nav = Navigation();
    auto bar = nav->tabPage.Get()->tab.Get();
    bar->OnButtonClicked(bar->tabs[1]->ObjectPtr());
    app.Step();
    auto tree = nav->attackSkillView.Get();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->Object()->ActiveSelf());
    auto scroll = tree->content.Get()->GetComponentInParent<engine::UIScrollView>();
    ASSERT_TRUE(scroll->HasCustomBounds());
    const auto clip = scroll->Panel()->BaseClipRegion();
    const auto bounds = scroll->GetBounds();
    // The clip's z and w are used as width and height, and the bounds hang down and right from the
    // origin. A clip of 400 by 300 gives centre (200, -150) and extents (200, 150), so x runs from
    // 0 to 400 and y from -300 to 0.
    EXPECT_EQ(bounds.center, (engine::Vector3 { clip.z / 2, -clip.w / 2, 0 }));
    EXPECT_EQ(bounds.extents, (engine::Vector3 { clip.z / 2, clip.w / 2, 0 }));
    EXPECT_EQ(Node(*tree, "2001")->level.Get()->Text(), "0/5");
}

TEST_F(SkillDialogsTest, TheLearnButtonNeedsAPointOfTheTree)
{
    struct Case {
        int32_t points;
        bool enabled;
    };
    for (const Case c : { Case { 0, false }, Case { 1, true } }) {
        SCOPED_TRACE(c.points);
        // The monster tree has 5 points in both cases. If the button looked at the wrong tree's
        // points, the first case would find it enabled.
        Points(c.points, 5);
        // 1001 at level 1 meets the one prerequisite of 1002. Without it the window would list the
        // prerequisite instead of offering the effect and the button.
        skills->SeedPlayerSkills({ { "1001", 1 } });
        auto window = Info(Navigation(), "1002");
        ASSERT_TRUE(window);
        EXPECT_TRUE(Shown(window->researchButton.Get().get()));
        EXPECT_EQ(window->researchLabel.Get()->Text(), "common.learn");
        EXPECT_EQ(window->researchButton.Get()->IsEnabled(), c.enabled);
        EXPECT_EQ(window->researchLabel.Get()->GetColor(), (c.enabled ? window->resButtonTextColor : engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
    }
}

// Checks texts, bars and button at level 0, in the middle and at the maximum. The current value at
// level 0 is 0 and not that of the first row, which appears as the next value instead. For 1004
// the odd effect id drops the unit and the bars but keeps the thousands separator, as in 1,500.
TEST_F(SkillDialogsTest, TheEffectShowsNowAndNextWithItsUnit)
{
    struct Case {
        const char* name;
        const char* id;
        int32_t level;
        const char* now;
        const char* next; // "" hidden
        bool bars;
        bool mastered;
    };
    const Case cases[] = {
        { "level 0: now 0, next the first level's value", "1001", 0, "this.rank: 0%", "next.rank: 1%", true, false },
        { "the next value is absolute", "1001", 1, "this.rank: 1%", "next.rank: 2.5%", true, false },
        { "at the maximum only now, and mastered", "1001", 5, "this.rank: 5%", "", true, true },
        { "an odd effect id: bare numbers, no bars", "1004", 1, "this.rank: 1,500", "next.rank: 2,500", false, false },
    };
    Points(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->forceHide();
        app.Step();
        skills->SeedPlayerSkills({});
        // Seeding level 0 leaves the skill unheld, which is the state the first case wants.
        skills->SeedPlayerSkills({ { c.id, c.level } });
        auto window = Info(Navigation(), c.id);
        ASSERT_TRUE(window);
        EXPECT_TRUE(Shown(window->thisRankLabel.Get().get()));
        EXPECT_FALSE(window->requirementGO.Get()->ActiveSelf());
        EXPECT_EQ(window->thisRankLabel.Get()->Text(), c.now);
        const bool hasNext = std::string(c.next) != "";
        EXPECT_EQ(Shown(window->nextRankLabel.Get().get()), hasNext);
        if (hasNext) {
            EXPECT_EQ(window->nextRankLabel.Get()->Text(), c.next);
        }
        EXPECT_EQ(Shown(window->thisRankProgress.Get().get()), c.bars);
        // The second bar needs both conditions: a percentage effect and a next level. At the
        // maximum the first bar stays and the second goes.
        EXPECT_EQ(Shown(window->nextRankProgress.Get().get()), c.bars && hasNext);
        if (c.bars) {
            // A bar holds the percentage as a fraction, so 1% is 0.01 and 5% is 0.05. The nested
            // choice covers just the levels 0, 1 and 5 used by the cases with bars.
            EXPECT_FLOAT_EQ(window->thisRankProgress.Get()->Value(), c.level == 0 ? 0 : static_cast<float>(c.level == 1 ? 1 : 5) / 100);
        }
        // The learn button and the mastered label exclude each other: at the maximum the label
        // takes the button's place.
        EXPECT_EQ(Shown(window->researchButton.Get().get()), !c.mastered);
        EXPECT_EQ(Shown(window->maxlevelLabel.Get().get()), c.mastered);
        if (c.mastered) {
            EXPECT_EQ(window->maxlevelLabel.Get()->Text(), "common.skillmastered");
        }
    }
}

// A locked skill swaps the effect group for the prerequisite group. The nodes are laid out
// symmetrically, 120 apart: one lands at 0, two land at -60 and 60. Each shows the level that is
// required, so 1003 lists "2" for 1001 and "1" for 1002, not the held level out of the maximum.
TEST_F(SkillDialogsTest, ALockedSkillListsItsPrerequisitesCentredOnTheTemplate)
{
    struct Case {
        const char* name;
        Levels held;
        const char* id;
        std::vector<float> xs;
        std::vector<std::string> levels;
    };
    const Case cases[] = {
        { "one prerequisite sits on the template's place", {}, "1002", { 0 }, { "1" } },
        { "two sit 60 to either side", {}, "1003", { -60, 60 }, { "2", "1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->forceHide();
        app.Step();
        skills->SeedPlayerSkills({});
        skills->SeedPlayerSkills(c.held);
        auto window = Info(Navigation(), c.id);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->requirementGO.Get()->ActiveSelf());
        EXPECT_FALSE(window->infoGO.Get()->ActiveSelf());
        EXPECT_EQ(window->requirementLabel.Get()->Text(), "required.skill");
        // The template stays hidden while the nodes made from it are switched on; showing it would
        // add a node that stands for no prerequisite.
        EXPECT_FALSE(window->reqSkillTemplate.Get()->Object()->ActiveSelf());
        ASSERT_EQ(window->reqSkills.size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            auto node = window->reqSkills[i]->GetComponent<SkillNode>();
            EXPECT_EQ(window->reqSkills[i]->LocalPosition().x, c.xs[i]);
            EXPECT_EQ(window->reqSkills[i]->LocalPosition().y, window->reqSkillTemplate.Get()->Object()->LocalPosition().y);
            EXPECT_TRUE(window->reqSkills[i]->ActiveSelf());
            EXPECT_EQ(node->level.Get()->Text(), c.levels[i]);
            EXPECT_FALSE(node->isSkillLock) << "a prerequisite set at its required level is never locked";
        }
    }
}

// 3010032 tells parity apart from a test for multiples of ten: it is no such multiple, yet it is
// even and gets the percent sign. Both windows are checked with the same ids, so that one cannot
// change its rule without the other.
TEST_F(SkillDialogsTest, TheUnitFollowsTheParityOfTheEffectIdAsTheTotalsDo)
{
    const std::pair<int32_t, const char*> cases[] = { { 3010030, "%" }, { 3010032, "%" }, { 3010031, "" }, { 3010035, "" } };
    for (const auto& [effect, unit] : cases) {
        EXPECT_EQ(SkillInfoWindow::unitType(effect), unit) << effect;
        EXPECT_EQ(ResearchInfoView::unitType(effect), unit) << effect;
    }
}

TEST_F(SkillDialogsTest, ARefusedLevelUpGivesTheLearnButtonBack)
{
    Points(1, 0);
    skills->SeedPlayerSkills({ { "1001", 1 } });
    auto window = Info(Navigation(), "1001");
    ASSERT_TRUE(window);
    // The error has to be in place before the click, since the click sends the request it answers.
    server.SetError(13111, 1, "no");
    window->OnClickResearch();
    // The button goes off as soon as the request is sent, which blocks a second click while the
    // answer is pending. The pump below then runs until the error has switched it on again.
    EXPECT_FALSE(window->researchButton.Get()->IsEnabled());
    EXPECT_TRUE(Pump([&] { return window->researchButton.Get()->IsEnabled(); })) << "the learn button stayed dead after the error";
}

TEST_F(SkillDialogsTest, LearningSendsTheNodesIdAndLevelAndRefillsOnTheReply)
{
    Points(1, 0);
    skills->SeedPlayerSkills({ { "1001", 1 } });
    auto window = Info(Navigation(), "1001");
    ASSERT_TRUE(window);
    // Drops the requests that opening the dialog may have caused, so the list below holds what the
    // click sent.
    server.ClearReceived();
    window->OnClickResearch();
    EXPECT_FALSE(window->researchButton.Get()->IsEnabled());
    Settle();
    auto sent = Sent();
    // Once the marker entries are removed, comparing the whole list also proves that the request
    // went out exactly once.
    std::erase(sent, MARKER);
    EXPECT_EQ(sent, std::vector<int32_t> { 13111 });
    // The level sent is the target and not the held one: 1001 is held at 1, so 2 is asked for.
    EXPECT_EQ(Body(13111), R"({"skill_id":1001,"to_level":2})");
    // The model's change moves the tree first, then the window reads the node anew.
    skills->SeedPlayerSkills({ { "1001", 2 } });
    // The window was not reopened, so its node and text must have followed the model by
    // themselves. Level 2 reads the row with -2.5, shown as 2.5%.
    EXPECT_EQ(window->mainSkill.Get()->Level, 2);
    EXPECT_EQ(window->thisRankLabel.Get()->Text(), "this.rank: 2.5%");
    EXPECT_TRUE(window->skillChangeAnimation.Get()->ActiveSelf());
}

TEST_F(SkillDialogsTest, TheAdvisersSkillTipOpensTheSkillDialogInThePlayerWindow)
{
    auto tip = engine::SceneObject::Create("tip")->AddComponent<HelperTip>();
    opened.push_back(tip->ObjectPtr());
    // The tip shown last decides: skill points, VIP, an alliance to join, or a kind of none.
    const std::vector<std::pair<int32_t, std::vector<std::string>>> cases { { 25, { "show playerinfoview_dialog skill_navigation_content popbigwindow" } },
        { 23, { "show vipview_dialog vipview_content popbigwindow" } },
        { 8, { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" } }, { 99, {} } };
    for (const auto& [kind, shown] : cases) {
        AdviserGDS shownTip;
        shownTip.TYPE = kind;
        tip->currentTip = shownTip;
        // Emptied for each kind, so the comparison covers this click alone. Kind 99 has to leave
        // the journal empty.
        journal->lines.clear();
        tip->ClickTip();
        EXPECT_EQ(journal->lines, shown) << kind;
    }
}

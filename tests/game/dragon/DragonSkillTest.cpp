// The skill tab and the star dialog over the dragon views' frame: rows locked and unlocked,
// the dialog's effect rows, layout, stone count and button, and the star gain on the clock.
#include "core/reward/DisplayLookups.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTemplates.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonUpgradeSkill.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// Checks the skill page and the star dialog on a running frame, from a seeded dragon down to the
// text, place and visibility of the widgets. A test seeds the dragon and its stones, opens the
// dialog or hands the dragon to the page, and steps the app before reading. Seeding the same
// dragon again with a higher star stands for the server's reply and starts the timed gain effects,
// which the test walks through in small steps. The mediator here notes the notification that hides
// the stage effects when the dialog opens.
class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("DragonSkillHeard") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The line also records whether a dragon came along, so the bare name expected by the
        // dialog test means that none did.
        return { { DragonUpgradeNotication::HIDE_DRAGON_STAGETUPGRADING_EFFECT, [this](const ZR::MVC::NotificationPtr& n) {
                      auto d = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                      lines.push_back(std::string(n->Name()) + (d && d->dragon ? " with a dragon" : ""));
                  } } };
    }
};

class DragonSkillTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        // The two added items are the stones that skills 101 and 102 ask for. They are joined to
        // the base catalogue because the table's text is set as a whole.
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "80101,208,1,item.stone1,stone1_icon,,,,,1,1,0,,0,0\n"
                                                                          "80102,208,1,item.stone2,stone2_icon,,,,,1,1,0,,0,0\n");
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    // Type 1 at a level with skill stars {101, star} and, when given, {102, star}.
    std::shared_ptr<DragonVO> Dragon(int32_t level, int32_t star101, int32_t star102 = -1)
    {
        // A star of -1 leaves skill 102 out of the learnt skills, which differs from 0, a learnt
        // skill without stars.
        std::vector<std::vector<int32_t>> skills { { 101, star101 } };
        if (star102 >= 0)
            skills.push_back({ 102, star102 });
        auto info = Info(1, S::IDLE, level, 1, 0, 0, skills);
        return Seed(info);
    }
    // Looks through the type's skills, so an id that is not learnt is found too; an id the type
    // does not have gives null.
    static std::shared_ptr<DragonSkillVO> SkillOf(const DragonVO& dragon, int32_t id)
    {
        for (const auto& s : dragon.SkillList())
            if (s->DragonSkillID() == id)
                return s;
        return nullptr;
    }
    std::shared_ptr<DragonUpgradeSkill> OpenDialog(const std::shared_ptr<DragonVO>& dragon, int32_t skillId)
    {
        // A test may open the dialog several times. Closing and stepping first lets the old window
        // go, so that the view returned below belongs to this call.
        frame->CloseAllOpenWindows();
        app.Step();
        // std::any gives a value back only as the exact type it was stored as, so the map and both
        // shared pointers must keep the types the dialog casts to.
        const std::map<std::string, std::any> data { { "dragon", dragon }, { "skill", SkillOf(*dragon, skillId) } };
        ZRFrameManager::Open(WindowID::DRAGON_UPGRADE_SKILL_DIALOG, ContentID::DRAGON_UPGRADE_SKILL, std::any(data), WindowStyle::SMALL_DETAIL_WINDOW);
        app.Step();
        return Current<DragonUpgradeSkill>(WindowID::DRAGON_UPGRADE_SKILL_DIALOG);
    }
    // Reads the stars by sprite name, "*" for lit and "-" for dark, so star 1 of five shows as
    // "*----".
    static std::string Stars(const std::vector<engine::Weak<engine::UISprite>>& stars)
    {
        std::string text;
        for (const auto& s : stars)
            text += s.Get()->SpriteName() == "dragonskill_star" ? "*" : "-";
        return text;
    }
    static float Y(const engine::Component* c) { return c->Object()->LocalPosition().y; }
    // "desc|from|to|arrow" of each shown row.
    static std::vector<std::string> Rows(const DragonUpgradeSkill& view)
    {
        std::vector<std::string> rows;
        // Rows that are hidden are left out, so the size of the result is also the number of
        // effects on screen. One index serves the description, both values and the arrow.
        for (size_t i = 0; i < view.lblEffectFromValue.size(); ++i)
            if (Shown(view.lblEffectFromValue[i]))
                rows.push_back(Text(view.lblEffectDesc[i]) + "|" + Text(view.lblEffectFromValue[i]) + "|" + Text(view.lblEffectToValue[i]) + "|"
                    + (Shown(view.spArrow[i]) ? ">" : ""));
        return rows;
    }

    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(DragonSkillTest, TheDialogLaysOutOneOrTwoEffectsAndOpensWithoutTheGainEffects)
{
    const auto dragon = Dragon(10, 1, 0);
    items->SeedPlayerItem(80101, 3);
    auto view = OpenDialog(dragon, 101);
    ASSERT_TRUE(view);
    const auto name0 = Utils::getPropertyName(3010010), name1 = Utils::getPropertyName(3010020);
    EXPECT_EQ(Title(WindowID::DRAGON_UPGRADE_SKILL_DIALOG), "dragonskill.101.name");
    EXPECT_EQ(heard->lines, std::vector<std::string> { "hide_dragon_stagetupgrading_effect" });
    EXPECT_EQ(Text(view->lblDesc), "dragonskill.101.desc");
    // The left value comes from star 1 and the right one from star 2: 10 to 15 and 12 to 14.
    EXPECT_EQ(Rows(*view), (std::vector<std::string> { name0 + ":|10%|15%|>", name1 + ":|12%|14%|>" }));
    EXPECT_FLOAT_EQ(Y(view->lblRequirement.Get().get()), -339.8f);
    EXPECT_FLOAT_EQ(Y(view->icoReq.Get().get()), -339.8f);
    EXPECT_FLOAT_EQ(Y(view->lblCount.Get().get()), -339.8f);
    EXPECT_FLOAT_EQ(Y(view->btnUpgrade.Get().get()), -400.f);
    EXPECT_EQ(Stars(view->stars), "*----");
    EXPECT_EQ(Text(view->lblRequirement), "common.requireskillstone:");
    // The first fill only marks the effects as ready; a later fill with the dialog still open is
    // what plays them.
    EXPECT_TRUE(view->isEffectInit);
    EXPECT_FALSE(view->isEffectPlaying);
    // Long enough for the icon, due at 0.55 s, and the values, up by 1.05 s, to have started if
    // opening the dialog played the gain.
    Advance(1.2, 0.05);
    EXPECT_FALSE(Shown(view->effectTitle));
    EXPECT_FALSE(Shown(view->effectIcon));
    EXPECT_FALSE(Shown(view->effectValue[0]));

    view = OpenDialog(dragon, 102);
    EXPECT_EQ(Rows(*view), (std::vector<std::string> { Utils::getPropertyName(3010050) + ":|1%|2%|>" }));
    EXPECT_FALSE(Shown(view->spArrow[1]));
    // With one effect the stone line stands 34 higher than with two and the button 22 higher, so
    // the two move by different amounts.
    EXPECT_FLOAT_EQ(Y(view->lblRequirement.Get().get()), -305.8f);
    EXPECT_FLOAT_EQ(Y(view->btnUpgrade.Get().get()), -378.f);
}

TEST_F(DragonSkillTest, TheStoneCountAndButtonFollowTheStonesHeld)
{
    // Three stones are needed at star 1. Holding exactly 3 is enough, 2 changes the colour of the
    // count and turns the button off, and 1200 is written with a thousands separator.
    struct Case {
        int32_t held;
        std::string count;
        bool enabled;
    } cases[] = {
        { 3, "[242217]3[-][242217]/3", true },
        { 2, "[9D1E0C]2[-][242217]/3", false },
        { 1200, "[242217]1,200[-][242217]/3", true },
    };
    const auto dragon = Dragon(10, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // Seeding sets the number held and does not add to it: the case of 2 follows the case of 3
        // and still shows 2.
        items->SeedPlayerItem(80101, c.held);
        const auto view = OpenDialog(dragon, 101);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblCount), c.count);
        EXPECT_EQ(Text(view->lblUpgrade), "common.dragonstar");
        EXPECT_EQ(view->btnUpgrade.Get()->IsEnabled(), c.enabled);
    }
}

TEST_F(DragonSkillTest, AtTheTopStarNothingIsNextAndTheButtonIsOff)
{
    // There are plenty of stones, so the button can only be off because of the top star.
    items->SeedPlayerItem(80101, 50);
    const auto view = OpenDialog(Dragon(10, 4), 101);
    ASSERT_TRUE(view);
    const auto name0 = Utils::getPropertyName(3010010), name1 = Utils::getPropertyName(3010020);
    EXPECT_EQ(Rows(*view), (std::vector<std::string> { name0 + ":|25%||", name1 + ":|18%||" }));
    EXPECT_EQ(Text(view->lblCount), "");
    EXPECT_EQ(Text(view->lblUpgrade), "common.max");
    EXPECT_FALSE(view->btnUpgrade.Get()->IsEnabled());
    // Star 4 is the top although five star sprites are drawn, so the last one stays dark.
    EXPECT_EQ(Stars(view->stars), "****-");
}

TEST_F(DragonSkillTest, AStarWithFewerValuesThanNamesLeavesThoseValuesEmpty)
{
    items->SeedPlayerItem(80101, 50);
    const auto view = OpenDialog(Dragon(10, 2), 101);
    ASSERT_TRUE(view);
    const auto name0 = Utils::getPropertyName(3010010), name1 = Utils::getPropertyName(3010020);
    // The row of star 3 has one value for two names. The second effect keeps its arrow because a
    // next star exists, unlike at the top star, where the arrow goes too.
    EXPECT_EQ(Rows(*view), (std::vector<std::string> { name0 + ":|15%|20%|>", name1 + ":|14%||>" }));
}

TEST_F(DragonSkillTest, TheUpgradeButtonSendsTheSkillsStarRequest)
{
    items->SeedPlayerItem(80101, 3);
    const auto dragon = Dragon(10, 1);
    const auto view = OpenDialog(dragon, 101);
    ASSERT_TRUE(view);
    // The whole list of sent messages is compared, so a second request from the same click would
    // fail here.
    EXPECT_EQ(SentBy([&] { view->OnClickUpgrade(); }), std::vector<int32_t> { 13409 });
    // The body is compared as one text, so the order of its fields counts as well as their values.
    EXPECT_EQ(Body(13409), R"({"action":14,"skill_id":101,"dragon_id":)" + std::to_string(dragon->id()) + R"(,"dragon_type":1})");
}

TEST_F(DragonSkillTest, ANewStarLightsAfterHalfASecondAndEveryLaterFillReplaysTheGainButNotTheStar)
{
    // Ten stones still cover the 4 that star 2 asks for, which keeps the button enabled at the end
    // of the effects.
    items->SeedPlayerItem(80101, 10);
    const auto dragon = Dragon(10, 1);
    const auto view = OpenDialog(dragon, 101);
    ASSERT_TRUE(view);
    // The reply's dragon carries the next star.
    auto info = Info(1, S::IDLE, 10, 1, 0, 0, { { 101, 2 } });
    // Keeps the dragon's id, so the seeding updates the dragon shown in the open dialog and does
    // not bring in another one.
    info.dragon_id = dragon->dragon_id;
    dragons->SeedDragon(info, true);
    app.Step();
    EXPECT_TRUE(view->isEffectPlaying);
    EXPECT_EQ(Stars(view->stars), "*----") << "the new star waits dark";
    EXPECT_TRUE(Shown(view->effectTitle));
    EXPECT_TRUE(Shown(view->effectBack));
    // Stops at 0.4 s, before the star lights at 0.5 s; the next 0.15 s passes that point and
    // reaches the icon at 0.55 s.
    Advance(0.4, 0.05);
    EXPECT_FALSE(Shown(view->effectIcon));
    Advance(0.15, 0.05);
    EXPECT_EQ(Stars(view->stars), "**---");
    EXPECT_TRUE(Shown(view->effectStar));
    // Index 1 is the second star, the one just gained, and the light has to stand over it.
    EXPECT_EQ(view->effectStar.Get()->Position().x, view->stars[1].Get()->Object()->Position().x);
    EXPECT_TRUE(Shown(view->effectIcon)) << "from 0.55 s";
    Advance(0.5, 0.05);
    EXPECT_TRUE(Shown(view->effectValue[0]));
    // The gain is the difference between the two stars: 15 - 10 = 5 here and 14 - 12 = 2 for the
    // second effect.
    EXPECT_EQ(Text(view->effectValue[0]), "+5%");
    EXPECT_EQ(Text(view->effectValue[1]), "+2%");
    EXPECT_FALSE(Shown(view->effectTitle)) << "after 1 s";
    // Now at 1.35 s, past the 1.2 s at which the star's light ends, 0.5 s of waiting plus 0.7 s of
    // showing.
    Advance(0.3, 0.05);
    EXPECT_FALSE(Shown(view->effectStar)) << "0.7 s after it lit";
    Advance(2.0, 0.05);
    EXPECT_FALSE(Shown(view->effectBack));
    EXPECT_FALSE(Shown(view->effectValue[0])) << "the value tween ended";
    EXPECT_TRUE(view->btnUpgrade.Get()->IsEnabled());

    // Same star again: the gain effects replay, the star routine does not.
    dragons->SeedDragon(info, true);
    app.Step();
    EXPECT_TRUE(Shown(view->effectTitle));
    EXPECT_EQ(Stars(view->stars), "**---");
    // Thirty steps of 0.05 s make 1.5 s and cover the whole time from 0.5 s to 1.2 s in which the
    // light would show. It is checked at each step because a single look at the end would miss it.
    for (int i = 0; i < 30; ++i) {
        Advance(0.05, 0.05);
        ASSERT_FALSE(Shown(view->effectStar)) << "at step " << i;
    }
}

TEST_F(DragonSkillTest, AnotherDragonsRecordLeavesTheDialogOnItsOwnDragon)
{
    items->SeedPlayerItem(80101, 3);
    const auto dragon = Dragon(10, 1);
    const auto view = OpenDialog(dragon, 101);
    ASSERT_TRUE(view);
    // A record of type 2 arrives while the dialog shows type 1. The dialog must hold on to the
    // same dragon object, hence the comparison of pointers.
    dragons->SeedDragon(Info(2, S::IDLE, 1), true);
    app.Step();
    EXPECT_EQ(view->dragon, dragon);
}

// Puts the page on an object of its own, without a window around it, and reuses the seeding and
// reading helpers of the dialog tests.
class DragonSkillPageTest : public DragonSkillTest {
public:
    void SetUp() override
    {
        DragonSkillTest::SetUp();
        root = engine::SceneObject::Create("skills");
        page = DragonTemplates::SkillPage(root);
        objects.push_back(root);
        app.Step();
    }
    // Finds a row by its item index and not by its place among the visible items. A row that is
    // not on screen gives null.
    std::shared_ptr<DragonSkillItem> Row(int index) const
    {
        for (const auto& item : page->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DragonSkillItem>(item); row && row->ItemIndex() == index)
                return row;
        return nullptr;
    }
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<DragonSkillPage> page;
};

TEST_F(DragonSkillPageTest, RowsShowLockedSkillsGreyWithTheirLevelAndUnlockedOnesWithStars)
{
    // At level 1 skill 101, with lock level 1, is open, while skill 102 waits for level 10, so one
    // list shows both kinds of row.
    page->SetData(Dragon(1, 2));
    app.Step();
    ASSERT_EQ(page->skillList.size(), 2u);
    const auto unlocked = Row(0), locked = Row(1);
    ASSERT_TRUE(unlocked && locked);
    EXPECT_EQ(unlocked->skill->DragonSkillID(), 101);
    EXPECT_FALSE(Shown(unlocked->lockGroup));
    EXPECT_TRUE(Shown(unlocked->unlockGroup));
    EXPECT_EQ(Text(unlocked->lblSkillName), "dragonskill.101.name");
    EXPECT_EQ(Text(unlocked->lblUpgrade), "common.dragonstar");
    EXPECT_EQ(Stars(unlocked->stars), "**---");
    EXPECT_TRUE(Shown(unlocked->btnUpgrade));
    const auto button = [](const DragonSkillItem& row) { return row.skillIco.Get()->Object()->GetComponent<engine::UIButton>(); };
    // The red channel stands for the tint of the icon's button: 1 for an open skill, 0.5 for a
    // locked one.
    EXPECT_FLOAT_EQ(button(*unlocked)->DefaultColor().r, 1.f);

    EXPECT_TRUE(Shown(locked->lockGroup));
    EXPECT_FALSE(Shown(locked->unlockGroup));
    EXPECT_EQ(Text(locked->lblSkillName), "dragonskill.102.name");
    EXPECT_EQ(Text(locked->lblUnLockDesc), "Lv.10");
    EXPECT_FLOAT_EQ(button(*locked)->DefaultColor().r, 0.5f);
    EXPECT_EQ(Stars(locked->stars), "-----") << "untouched";
    EXPECT_TRUE(Shown(locked->btnUpgrade)) << "below the top star";

    page->SetData(Dragon(1, 4));
    app.Step();
    EXPECT_FALSE(Shown(Row(0)->btnUpgrade)) << "at the top star";
    // The same row object now shows other data, so a fill has to set a widget both ways; the
    // button shown at star 2 would otherwise stay on at the top star.
    EXPECT_EQ(Row(0), unlocked) << "rows are reused";
}

TEST_F(DragonSkillPageTest, TheRowsButtonOpensTheStarDialogForItsSkill)
{
    items->SeedPlayerItem(80101, 3);
    page->SetData(Dragon(1, 1));
    app.Step();
    Row(0)->OnClickUpgrade();
    // The dialog is looked up only after the frame has stepped once with the request to open it.
    app.Step();
    const auto view = Current<DragonUpgradeSkill>(WindowID::DRAGON_UPGRADE_SKILL_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->skill->DragonSkillID(), 101);
    // The dialog gets the page's own dragon object, not a second record of it.
    EXPECT_EQ(view->dragon, page->dragon);
}

TEST_F(DragonSkillPageTest, ADragonWithoutSkillsListsNothing)
{
    // A page without a dragon is valid input and must give an empty list, not fail on the missing
    // dragon.
    page->SetData(nullptr);
    app.Step();
    EXPECT_TRUE(page->listView.Get()->VisibleItems().empty());
}

}
}

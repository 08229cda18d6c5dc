// The dragon's experience tab placed on widgets of its own, over the dragon views' frame:
// the refresh, the feed tip and price, the feeds and their crit texts.
#include "core/reward/DisplayLookups.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonUpgradePage.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/TemplateParts.h"

namespace dragontest {
namespace {

using S = DragonStatus;
using TemplateParts::Child;
using TemplateParts::Label;

// Type 1: levels 1-3 in stage 0, 4-5 in stage 1; level 4 unlocks skill 102 (row 7). The
// step row of stage 0 repeats the defence (301002) of level 1.
constexpr const char* PAGE_LEVELS = "DRAGON_LEVEL,DRAGON_TYPE,DRAGON_EXP,LEVEL_UNLOCK_SKILL,DRAGON_STAGE,CLOSE_VALUE,TOUCH_ADD_CLOSE,DIALOG_ADD_"
                                    "CLOSE,POWER,FOOD_FEED_TIMES,LEADERSHIP,EFFECT\n"
                                    "1,0,100,0,0,10,1,2,50,3,100,\n"
                                    "2,0,300,0,0,10,1,2,50,3,100,\n"
                                    "1,1,100,1,0,10,1,2,50,3,100,\"{{301004,5},{301002,2},{301001,-4}}\"\n"
                                    "2,1,300,0,0,10,1,2,50,3,200,\"{{301004,8}}\"\n"
                                    "3,1,600,0,0,10,1,2,50,3,300,\n"
                                    "4,1,1000,7,1,10,1,2,50,3,400,\n"
                                    "5,1,1000,0,1,10,1,2,50,3,500,\n";
// Stage 0 has a row for step 0 alone, whose leadership of 10 and defence of 3 are added to the
// level's own values in the refresh test. Stage 1 has steps 0 and 1.
constexpr const char* PAGE_STEPS = "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                   "1,0,0,,0,\"{{301002,3}}\",0,10\n"
                                   "1,1,0,,3600,,610002,20\n"
                                   "1,1,1,,3600,,0,21\n";

// Builds the page by hand instead of from a template: each widget field is filled with a small
// stand-alone object under one root, and the tests then drive the page through SetData and its
// click handlers. A widget newly read by the page has to be added in SetUp too, or its field stays
// empty here.
class DragonUpgradePageTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        gds->SetGDSText(GDS::GDS_dragon, PAGE_LEVELS);
        gds->SetGDSText(GDS::GDS_dragon_stage, PAGE_STEPS);
        // The two extra rows are appended to the shared catalogue text, which therefore has to end
        // with a line break. Item 5006 is the experience item that the add button's test puts in
        // the player's bag.
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "5006,206,100,item.xp,xp_icon,,,,,1,1,0,,0,0\n"
                                                                          "5140,414,1,item.feed,feed_icon,,,,,1,1,0,,0,0\n");
        root = engine::SceneObject::Create("upgrade");
        // The page is created before its widgets because the buttons take it as the target of
        // their named handlers; it joins the scene object only at the end of SetUp.
        auto p = std::make_shared<DragonUpgradePage>();
        p->lblStage = Label(root, "lblStage");
        p->lblBaseProperty = Label(root, "lblBaseProperty");
        p->btnUpgrade = TemplateParts::Button(root, "btnUpgrade", {}, p, "OnClickUpgradeInfo");
        p->lblUpgrade = Label(p->btnUpgrade.Get()->ObjectPtr(), "lblUpgrade");
        p->effectUpgrade = Child(root, "effectUpgrade");
        auto infoObject = Child(root, "info");
        auto panel = infoObject->AddComponent<DragonUpgradeInfo>();
        panel->lblUpgradeTitle = Label(infoObject, "lblUpgradeTitle");
        panel->lblUpgrade1 = Label(infoObject, "lblUpgrade1");
        panel->lblUpgrade2 = Label(infoObject, "lblUpgrade2");
        panel->lblUpgrade3 = Label(infoObject, "lblUpgrade3");
        panel->lblUpgrade4 = Label(infoObject, "lblUpgrade4");
        p->info = panel;
        auto skillObject = Child(root, "skillItem");
        auto skill = skillObject->AddComponent<DragonAbilitySkillItem>();
        skill->icon = TemplateParts::Picture(skillObject, "icon", {}, 96);
        skill->name = Label(skillObject, "name");
        skill->locker = Child(skillObject, "lock");
        p->skillItem = skill;
        p->lblCurrentXP = Label(root, "lblCurrentXP");
        auto sliderObject = Child(root, "xpSlider", { -100, 0, 0 });
        auto foreground = Child(sliderObject, "foreground")->AddComponent<engine::UISprite>();
        foreground->SetDimensions(400, 20);
        auto slider = sliderObject->AddComponent<engine::UISlider>();
        slider->Foreground = std::static_pointer_cast<engine::UIWidget>(foreground);
        slider->Thumb = Child(sliderObject, "thumb");
        p->xpSlider = slider;
        p->btnAddXP = TemplateParts::Button(root, "btnAddXP", {}, p, "OnClickAddXP");
        auto group = Child(root, "feedButtonGroup");
        p->feedButtonGroup = group;
        p->btnFeedItem = TemplateParts::Button(group, "btnFeedItem", {}, p, "OnClickFeedRes");
        p->btnFeedGold = TemplateParts::Button(group, "btnFeedGold", {}, p, "OnClickFeedGold");
        // The free button and the item button share one handler, so the page itself decides which
        // of the two was pressed: with free feeds left it is the free one, after three feeds the
        // item one.
        p->btnFeedFree = TemplateParts::Button(group, "btnFeedFree", {}, p, "OnClickFeedRes");
        p->lblFeedItem = Label(group, "lblFeedItem");
        p->lblFeedItemValue = Label(group, "lblFeedItemValue");
        p->lblFeedGold = Label(group, "lblFeedGold");
        p->lblFeedGoldValue = Label(group, "lblFeedGoldValue");
        p->lblFeedFree = Label(group, "lblFeedFree");
        p->feedItemIcon = TemplateParts::Picture(group, "feedItemIcon", {}, 40);
        p->lblFeedFreeTimes = Label(group, "lblFeedFreeTimes");
        p->lblFeedTip = Label(group, "lblFeedTip");
        p->lblMax = Label(root, "lblMax");
        auto crit = Label(root, "critEffectTemp", { 10, 20, 0 });
        crit->ObjectPtr()->AddComponent<engine::TweenScale>()->From = { 1, 1, 1 };
        // The template stays inactive and is copied for each crit text, so a copy has to be
        // activated by the page; the feed test checks this on the copy.
        crit->ObjectPtr()->SetActive(false);
        p->critEffectTemp = crit;
        auto gain = Label(root, "progressEffect", { 0, 30, 0 });
        // The label starts at y 30 and its tween ends at y 80. It is inactive until a feed has
        // been answered, which is what the tests wait for.
        gain->ObjectPtr()->AddComponent<engine::TweenPosition>()->To = { 0, 80, 0 };
        gain->ObjectPtr()->AddComponent<engine::TweenAlpha>();
        gain->ObjectPtr()->SetActive(false);
        p->progressEffect = gain;
        // Attaching comes after all widget fields are filled: the captions are taken at creation,
        // and the first test reads them without any call to SetData.
        root->Attach(p);
        page = p;
        objects.push_back(root);
    }

    // The last three arguments are today's feeds by food, by gold and by item, in that order, so
    // Dragon(1, 2, 0, 150, 0, 2) has had two gold feeds. The experience is the running total, not
    // the part earned within the level.
    std::shared_ptr<DragonVO> Dragon(int32_t type, int32_t level, int32_t stage, int32_t xp, int32_t fed = 0, int32_t gold = 0, int32_t items = 0)
    {
        auto info = Info(type, S::IDLE, level, stage);
        info.exp = xp;
        info.feed_daily_count = fed;
        info.feed_gold_daily_count = gold;
        info.feed_item_daily_count = items;
        return Seed(info);
    }
    // The reply to the next feed: the dragon with its new experience.
    void ReplyXP(const DragonVO& dragon, int32_t xp)
    {
        // The reply carries the new total and not the gain, which the page has to work out as a
        // difference: a dragon at 100 answered with 300 has gained 200.
        server.SetReply(13409,
            R"({"player_dragon":{"dragon_type":)" + std::to_string(dragon.dragon_type) + R"(,"dragon_id":)" + std::to_string(dragon.dragon_id)
                + R"(,"level":)" + std::to_string(dragon.level) + R"(,"state":2,"exp":)" + std::to_string(xp) + "}}");
    }
    // The crit texts made so far (copies of the template).
    std::vector<std::shared_ptr<engine::SceneObject>> Crits() const
    {
        std::vector<std::shared_ptr<engine::SceneObject>> out;
        // A copy is known by its name, either with the "(Clone)" suffix or with any other ending
        // after the template's name. The template itself begins the same way and is therefore
        // ruled out by identity.
        for (const auto& child : root->Children())
            if (child->Name() == "critEffectTemp(Clone)" || (child->Name().rfind("critEffectTemp", 0) == 0 && child != page->critEffectTemp.Get()->ObjectPtr()))
                out.push_back(child);
        return out;
    }

    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<DragonUpgradePage> page;
};

TEST_F(DragonUpgradePageTest, CreationTakesTheFeedAndEvolveCaptionsAndTheCritTextOnce)
{
    EXPECT_EQ(Text(page->lblFeedItem), "common.feed");
    EXPECT_EQ(Text(page->lblFeedGold), "common.feed");
    EXPECT_EQ(Text(page->lblUpgrade), "common.evolve");
    EXPECT_EQ(page->critEffectText, "common.crit");
}

TEST_F(DragonUpgradePageTest, TheFeedTipCountsToTheNextGuaranteedCrit)
{
    // Only the sum of the three counts matters. The cases fit 10 - sum % 10 feeds left and 10 + 5
    // * (sum / 10) crits, held at 55: a sum of 27 gives 3 and 20, and a sum of 100 would give 60
    // but shows 55.
    struct Case {
        int32_t free, gold, items;
        int32_t left, crits;
    } cases[] = {
        { 0, 0, 0, 10, 10 },
        { 3, 20, 4, 3, 20 },
        { 3, 5, 2, 10, 15 },
        { 3, 90, 7, 10, 55 },
        { 0, 200, 0, 10, 55 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free + c.gold + c.items);
        EXPECT_EQ(DragonUpgradePage::LeftTimes(c.free + c.gold + c.items), c.left);
        EXPECT_EQ(DragonUpgradePage::Crits(c.free + c.gold + c.items), c.crits);
        page->SetData(Dragon(1, 2, 0, 150, c.free, c.gold, c.items));
        EXPECT_EQ(Text(page->lblFeedTip), "tip.feed.dragon.crit crits=" + std::to_string(c.crits) + " left_times=" + std::to_string(c.left));
    }
}

TEST_F(DragonUpgradePageTest, TheRefreshShowsStageExperiencePropertiesAndTheNextSkill)
{
    const auto dragon = Dragon(1, 1, 0, 40);
    page->SetData(dragon);
    EXPECT_FALSE(Shown(page->btnUpgrade));
    EXPECT_EQ(Text(page->lblStage), "common.stage: " + dragon->stageName());
    // Level 1 has no level before it, so its span runs from 0 to 100 and 40 points fill 0.4 of the
    // bar.
    EXPECT_EQ(Text(page->lblCurrentXP), "40/100");
    EXPECT_FLOAT_EQ(page->xpSlider.Get()->Value(), 0.4f);
    // The step's defence sums into the level's line; an odd id carries no "%".
    EXPECT_EQ(Text(page->lblBaseProperty), "effect.dragon.leadership: 110\n" + Utils::getPropertyName(301004) + ": +5%\n"
            + Utils::getPropertyName(301002) + ": +5%\n" + Utils::getPropertyName(301001) + ": +4\n");
    ASSERT_TRUE(Shown(page->skillItem));
    // Level 1 has already unlocked its own skill, and levels 2 and 3 unlock nothing, so the next
    // one is the skill of level 4.
    EXPECT_EQ(page->skillItem.Get()->skill->DragonSkillID(), 102);
    EXPECT_EQ(Text(page->skillItem.Get()->name), "common.unlock_at level=4");
    EXPECT_TRUE(Shown(page->skillItem.Get()->locker));

    // The step is changed on the record the page already holds, and SetData is called again to
    // rebuild the title. A step of 0 adds no suffix, as the title above shows.
    dragon->stage_step = 2;
    page->SetData(dragon);
    EXPECT_EQ(Text(page->lblStage), "common.stage: " + dragon->stageName() + " +2");

    // All skills unlocked: no next skill.
    page->SetData(Dragon(1, 4, 1, 700));
    EXPECT_FALSE(Shown(page->skillItem));
    // Both numbers are counted from the end of the level before: 700 - 600 = 100 gained out of
    // 1000 - 600 = 400.
    EXPECT_EQ(Text(page->lblCurrentXP), "100/400");
}

TEST_F(DragonUpgradePageTest, TheNameThePlayerGaveItsDragonPrintsAsTypedInTheStageTitle)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        const auto dragon = Dragon(1, 2, 0, 150);
        // The name is written straight into the record after seeding, so the text reaches the
        // labels without passing through a server reply.
        dragon->_name = typed;
        page->SetData(dragon);
        const auto panel = page->info.Get();
        ASSERT_TRUE(panel);
        // The panel is filled directly, without a click on the upgrade button, so its title is
        // checked whether or not the panel is open.
        panel->SetData(dragon);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*panel->lblUpgradeTitle.Get(), typed)) << Text(panel->lblUpgradeTitle);
    }
}

TEST_F(DragonUpgradePageTest, ALevelWithoutASpanShowsAnEmptyBar)
{
    // Level 5 ends where level 4 ended.
    page->SetData(Dragon(1, 5, 1, 1000));
    // Gained and needed are both 1000 - 1000 = 0. A plain division would give 0/0, which is not a
    // number, so the bar has to be set to 0 explicitly.
    EXPECT_EQ(Text(page->lblCurrentXP), "0/0");
    EXPECT_FLOAT_EQ(page->xpSlider.Get()->Value(), 0.f);
}

TEST_F(DragonUpgradePageTest, TheCapsAndTheTypeDecideTheFeedButtonsAndTheAddButton)
{
    // The experience item is held in all four cases, so a hidden add button comes from the
    // dragon's type or its cap and not from an empty bag.
    items->SeedPlayerItem(5006, 2);
    struct Case {
        const char* name;
        int32_t type, level, stage;
        bool feed, add;
    } cases[] = {
        { "type 0 with an experience item", 0, 1, 0, true, true },
        { "type 1 never", 1, 2, 0, true, false },
        { "type 1 at its stage cap", 1, 3, 0, false, false },
        { "type 0 at its last level", 0, 2, 0, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->SetData(Dragon(c.type, c.level, c.stage, 150));
        EXPECT_EQ(Shown(page->feedButtonGroup), c.feed);
        EXPECT_EQ(Shown(page->lblMax), !c.feed);
        if (!c.feed) {
            EXPECT_EQ(Text(page->lblMax), "tip.dragon.upgrade.max");
        }
        EXPECT_EQ(Shown(page->btnAddXP), c.add);
    }
}

TEST_F(DragonUpgradePageTest, FreeFeedsComeFirstThenTheItemAndTheGoldPriceRises)
{
    // One food feed out of the three that the level row allows leaves 2/3. The two gold feeds
    // don't use up free ones; they only move the gold price.
    page->SetData(Dragon(1, 2, 0, 150, 1, 2));
    EXPECT_TRUE(Shown(page->btnFeedFree));
    EXPECT_FALSE(Shown(page->btnFeedItem));
    EXPECT_EQ(Text(page->lblFeedFree), "common.feed");
    EXPECT_EQ(Text(page->lblFeedGoldValue), "14") << "the third gold feed";
    // The price is also kept as a number, because the gold feed compares it with the player's gold
    // and sends it in the request.
    EXPECT_EQ(page->feedGold, 14);
    EXPECT_EQ(Text(page->lblFeedFreeTimes), "common.times.left 2/3");

    // Four feeds are one more than the row allows, and the remainder is shown as 0 instead of -1.
    // With no free feed left the item button takes the free one's place.
    page->SetData(Dragon(1, 2, 0, 150, 4, 0));
    EXPECT_FALSE(Shown(page->btnFeedFree));
    EXPECT_TRUE(Shown(page->btnFeedItem));
    EXPECT_EQ(Text(page->lblFeedFreeTimes), "common.times.left 0/3");
    EXPECT_EQ(Text(page->lblFeedItemValue), "1/0") << "none of the feed item held";
}

TEST_F(DragonUpgradePageTest, AFeedShowsTheGainAndACritTextFromTwiceTheBase)
{
    // The multiple is the gain divided by the base and cut to a whole number: the results fit a
    // base of 100, where 450 gives 4. A multiple of 1 shows no crit text, and the final size grows
    // from 1.5 at 2 to 2.5 at 6.
    struct Case {
        int32_t gain;
        const char* crit; // "" for none
        float scale;
    } cases[] = {
        { 100, "", 0 },
        { 200, "common.crit x 2", 1.5f },
        { 450, "common.crit x 4", 2.0f },
        { 600, "common.crit x 6", 2.5f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        // Copies from the case before are removed at once, since the count below expects exactly
        // one for this case.
        for (const auto& old : Crits())
            engine::SceneObject::DestroyImmediate(old);
        const auto dragon = Dragon(1, 2, 0, 100);
        page->SetData(dragon);
        // The reply is in place before the click, because the click sends the request.
        ReplyXP(*dragon, 100 + c.gain);
        page->OnClickFeedRes();
        // This is checked before the clock is pumped, while the reply is still outstanding; the
        // disabled button keeps a second press from sending another feed.
        EXPECT_FALSE(page->btnFeedFree.Get()->IsEnabled()) << "the pressed button waits";
        ASSERT_TRUE(Pump([&] { return Shown(page->progressEffect); }));
        EXPECT_EQ(Text(page->progressEffect), "[66FF71]+" + std::to_string(c.gain));
        // A free feed sends 0 gems. A gold feed uses the same command and action and differs in
        // carrying its price there.
        EXPECT_EQ(Body(13409), R"({"action":16,"dragon_id":)" + std::to_string(dragon->dragon_id) + R"(,"gems":0,"item_type":0,"dragon_type":1})");
        const auto crits = Crits();
        if (*c.crit == 0) {
            EXPECT_TRUE(crits.empty());
        } else {
            ASSERT_EQ(crits.size(), 1u);
            EXPECT_TRUE(crits[0]->ActiveSelf());
            EXPECT_EQ(crits[0]->GetComponent<engine::UILabel>()->Text(), c.crit);
            EXPECT_EQ(crits[0]->GetComponent<engine::TweenScale>()->To.x, c.scale);
            EXPECT_EQ(crits[0]->LocalPosition().x, 10.f);
        }
        // Called by hand in place of the tween's end. It also prepares the next case: a gain label
        // left showing would satisfy the next Pump before the new reply had been handled.
        page->OnXPEffectFinished();
        EXPECT_FALSE(Shown(page->progressEffect));
    }
}

TEST_F(DragonUpgradePageTest, ABaseOfZeroShowsNoCrit)
{
    // The base is the divisor of the multiple, so 0 has to be caught before dividing. CritMultiple
    // is static and reads the table when called, which is why replacing the text after the page
    // was built is enough.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n151008,DRAGON_LEVEL_UP_EXP_BASE,0\n");
    EXPECT_EQ(DragonUpgradePage::CritMultiple(600), 0);
}

TEST_F(DragonUpgradePageTest, ARefusedFeedEnablesThePressedButtonAgain)
{
    server.SetError(13409, 5, "refused");
    // Three feeds use up the free ones, so the press belongs to the item button and that is the
    // one to be enabled again.
    page->SetData(Dragon(1, 2, 0, 150, 3));
    page->OnClickFeedRes();
    EXPECT_FALSE(page->btnFeedItem.Get()->IsEnabled());
    ASSERT_TRUE(Pump([&] { return page->btnFeedItem.Get()->IsEnabled(); }));
    EXPECT_FALSE(Shown(page->progressEffect));
}

TEST_F(DragonUpgradePageTest, AGoldFeedNeedsTheGoldFirst)
{
    const auto dragon = Dragon(1, 2, 0, 150, 0, 2);
    page->SetData(dragon);
    // One gold short of the price of 14: nothing is sent, and the button stays enabled because
    // there is no reply that could enable it later.
    player->playerVO->gold = 13;
    EXPECT_TRUE(SentBy([&] { page->OnClickFeedGold(); }).empty());
    EXPECT_TRUE(page->btnFeedGold.Get()->IsEnabled());

    // Exactly the price is enough, so the comparison must let equal amounts through.
    player->playerVO->gold = 14;
    ReplyXP(*dragon, 250);
    EXPECT_EQ(SentBy([&] { page->OnClickFeedGold(); }), (std::vector<int32_t> { 13409 }));
    EXPECT_EQ(Body(13409), R"({"action":16,"dragon_id":)" + std::to_string(dragon->dragon_id) + R"(,"gems":14,"item_type":0,"dragon_type":1})");
}

TEST_F(DragonUpgradePageTest, TheStageCapPanelListsEveryStageAndToggles)
{
    const auto dragon = Dragon(1, 2, 0, 150);
    dragon->_name = "Ember";
    page->SetData(dragon);
    EXPECT_FALSE(Shown(page->info));
    page->OnClickUpgradeInfo();
    const auto panel = page->info.Get();
    ASSERT_TRUE(Shown(page->info));
    EXPECT_EQ(Text(panel->lblUpgradeTitle), "common.dragonstage.desc dragontype=Ember");
    // The limit of a stage is the highest level that the table lists for it: 3 for stage 0 and 5
    // for stage 1. The last line prints the word for the maximum instead of a number.
    EXPECT_EQ(Text(panel->lblUpgrade1), "common.dragonstage.0: common.dragonlimitlevel 3");
    EXPECT_EQ(Text(panel->lblUpgrade2), "common.dragonstage.1: common.dragonlimitlevel 5");
    EXPECT_EQ(Text(panel->lblUpgrade4), "common.dragonstage.3: common.max");
    page->OnClickUpgradeInfo();
    EXPECT_FALSE(Shown(page->info));
    // The effect is switched on by hand, so the call that follows has something to hide.
    page->effectUpgrade.Get()->SetActive(true);
    page->hideEffectUpgradeButton();
    EXPECT_FALSE(Shown(page->effectUpgrade));
}

}
}

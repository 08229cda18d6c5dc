// The research information dialog: values by level, the gains and cost, the study and
// instant buttons with their times and price, the requirement line, the job bar, the
// shortage and busy paths and the refills.
#include "core/reward/GoldPrice.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/BuildCost.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/QuickShop.h"
#include "game/items/QuickShopTemplate.h"
#include "game/items/QuickShopVO.h"
#include "core/widgets/LabelLayout.h"
#include "core/utils/InvariantNumber.h"
#include "engine/ui/TextMeasurer.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/property/ResearchInfoView.h"
#include "game/property/ResearchNode.h"
#include "ui/list/ZRListViewShadow.h"
#include "tests/game/property/PropertyDialogFixture.h"
#include "ui/frame/ContentID.h"

namespace {

// 1001: five levels, resources in wood only, 3600 s each; 1002 one level; 1006 needs
// 1001 at 2 and 1002 at 1 (both missing); 1007's effect id is no multiple of 10.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n"
                                 "1001,1,research.farm.I,5\n"
                                 "1002,1,research.farm.II,1\n"
                                 "1006,1,research.farm.III,3\n"
                                 "1007,1,research.plain,2\n";
// The numbers are picked to tell rules apart. Power grows unevenly (10, 25, 45, 75, 100), so a
// gain cannot be mistaken for a total; level 4 of 1001 has a negative effect and an XP of 1200 to
// show the sign being dropped and the thousands separator. 1006 needs building 14 at level 3
// besides its two researches.
constexpr const char* RESEARCH_LEVELS
    = "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
      "1001,1,n,1,0,3600,0,200,0,0,0,0,0,0,0,0,0,0,5,10,2011010,5,,\n"
      "1001,1,n,2,0,3600,0,200,0,0,0,0,0,0,0,0,0,0,6,25,2011010,10,,\n"
      "1001,1,n,3,0,3600,0,200,0,0,0,0,0,0,0,0,0,0,7,45,2011010,15,,\n"
      "1001,1,n,4,0,3600,0,200,0,0,0,0,0,0,0,0,0,0,1200,75,2011010,-20,,\n"
      "1001,1,n,5,0,3600,0,200,0,0,0,0,0,0,0,0,0,0,9,100,2011010,25,,\n"
      "1002,1,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,1,1,2012010,1,,\n"
      "1006,1,n,1,0,60,0,0,0,0,14,3,1001,2,1002,1,0,0,1,1,2016010,1,,\n"
      "1007,1,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,1,1,2017011,1500,,\n"
      "1007,1,n,2,0,60,0,0,0,0,0,0,0,0,0,0,0,0,1,1,2017011,2500,,\n";
// 9001 gives research speed 25 %.
constexpr const char* SKILLS = "ID,TYPE,NAME,MAX_LEVEL\n9001,1,skill.study,1\n";
// The effect is written twice, once as EFFECT_1 with its value and once in the EFFECTS list.
constexpr const char* SKILL_LEVELS = "ID,TYPE,NAME,LEVEL,SKILL_TYPE,R1,RL1,R2,RL2,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
                                     "9001,1,n,1,1,0,0,0,0,4010020,25,{{4010020,25}},\n";
// The id of the seeded job, which comes back as work_id in the study request.
constexpr int64_t RESEARCH_JOB = 60;

// The resource kind of each quick-get request.
struct QuickGets final : ZR::MVC::Mediator {
    QuickGets() : Mediator("ResearchInfoQuickGets") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ResQuickGetNotication::RES_QUICK_GET, [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification of another class under the same name fails the cast and is
                      // not recorded. Requests are kept in the order they arrive.
                      if (auto q = std::dynamic_pointer_cast<ResQuickGetNotication>(n))
                          kinds.push_back(static_cast<int32_t>(q->itemType));
                  } } };
    }
    std::vector<int32_t> kinds;
};

// Prepares everything the dialog can lead to: the research and skill tables, the quick shop and
// the details page. A test then seeds a job with ResearchJob, opens the dialog with Open and calls
// its click handlers directly.
class ResearchInfoViewTest : public propertydialogtest::PropertyDialogTest {
protected:
    void SetUp() override
    {
        PropertyDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_research, RESEARCH);
        gds->SetGDSText(GDS::GDS_research_levels, RESEARCH_LEVELS);
        gds->SetGDSText(GDS::GDS_skill, SKILLS);
        gds->SetGDSText(GDS::GDS_skill_levels, SKILL_LEVELS);
        // Only this key has a real pattern, so 3 becomes "college 3". The other keys come back as
        // the key itself, followed by any named arguments, which is what the expected texts below
        // contain.
        texts->table = { { "college.requirement.collegelevel", "college {0}" } };
        // Enough for the 200 wood of a level of 1001, so a test about a shortage has to lower it.
        player->playerVO->wood = 1000;
        ZR::MVC::Facade::Instance().RegisterMediator(quickGets);
        QuickShopTemplate::Register();
        QuickShopTemplate::AddTo(*engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH)));
        // The building details' page, as a plain page.
        engine::Resources::RegisterTemplate(FrameTemplates::ContentPath(ResearchInfoView::DETAILS_CONTENT), [](const std::shared_ptr<engine::SceneObject>& root) {
            root->AddComponent<ZRContent>();
        });
        // The template makes the path buildable, and this entry ties the content's name to that
        // path. The click on the research info needs both to reach the page.
        engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH))
            ->windows.push_back({ std::string(ResearchInfoView::DETAILS_CONTENT), FrameTemplates::ContentPath(ResearchInfoView::DETAILS_CONTENT) });
    }
    // Without arguments it seeds an idle job: status 0, no times, no content. With a research it
    // seeds a running one that is half done, 600 seconds gone and 600 left. Not calling it at all
    // is a third situation, in which the city has no research job.
    void ResearchJob(int32_t research = 0, int32_t toLevel = 1)
    {
        ZR::Json::SharedObject content;
        if (research)
            content = { { "t_id", research }, { "to_level", toLevel } };
        const int32_t now = Settings::ServerTime();
        auto job = Job(RESEARCH_JOB, WorkerType::RESEARCH, research ? now + 600 : 0, content);
        job.start_time = research ? now - 600 : 0;
        job.status = research ? 1 : 0;
        city->SeedWorker(job, false);
    }
    // The dialog for the research at the held level, in the board's window.
    std::shared_ptr<ResearchInfoView> Open(const std::string& id, int32_t level)
    {
        // Level 0 seeds nothing, so levels held from an earlier case stay in place unless the test
        // clears them.
        if (level > 0)
            research->SeedPlayerResearchs({ { id, level } }, true);
        auto holder = engine::SceneObject::Create("node");
        opened.push_back(holder);
        node = holder->AddComponent<ResearchNode>();
        // The node is filled before it is handed over, since the dialog takes its research from
        // it. The fixture keeps the pointer so that a test can watch the dialog change the node's
        // level.
        node->set(id, level, ResearchProxy::getResearchType(id), false, true);
        window = Window("researchboardview_dialog");
        // A std::any gives its value back only under the exact type, so it has to hold the shared
        // pointer to ResearchNode and not one to a base class.
        window->ShowContent(std::string(ContentID::RESEARCHINFOVIEW_CONTENT), std::any(node));
        app.Step();
        return Current<ResearchInfoView>(*window);
    }
    // Asks for the whole chain of parents, so a part inside a hidden group counts as not shown.
    // Null counts as not shown too, so a false result does not tell a missing part from a hidden
    // one.
    static bool Shown(const engine::Component* c) { return c && c->Object()->ActiveInHierarchy(); }
    static bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }

    std::shared_ptr<QuickGets> quickGets { std::make_shared<QuickGets>() };
    std::shared_ptr<ResearchNode> node;
    std::shared_ptr<ZRWindow> window;
};

}

// Checks texts, bars and layout at several levels. For 1001 at level 3 the bar is 15 / 100 = 0.15,
// the next value -20 is shown as 20%, and the power gain is 75 - 45 = 30. At level 0 there is
// nothing to subtract, so the first level's full 10 is shown. Both levels of 1007 have power 1,
// hence "+0".
TEST_F(ResearchInfoViewTest, TheValuesGainsAndCostFollowTheLevel)
{
    struct Case {
        const char* name;
        const char* id;
        int32_t level;
        const char* now;
        float nowBar;
        const char* next; // "" no next level
        const char* xp;
        const char* power;
        bool details;
    };
    const Case cases[] = {
        { "level 0: now 0, the first level next, its full power", "1001", 0, "this.rank: 0%", 0, "next.rank: 5%", "+5", "+10", true },
        { "level 3: the difference of powers, the next value absolute", "1001", 3, "this.rank: 15%", 0.15f, "next.rank: 20%", "+1,200", "+30", true },
        { "no multiple of 10: plain numbers, empty bars", "1007", 1, "this.rank: 1,500", 0, "next.rank: 2,500", "+1", "+0", true },
        { "a single level: no details", "1002", 0, "this.rank: 0%", 0, "next.rank: 1%", "+1", "+1", false },
    };
    ResearchJob();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case opens at level 0, where Open seeds nothing, so the levels of the case
        // before it are emptied here.
        research->SeedPlayerResearchs({}, true);
        auto view = Open(c.id, c.level);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->mainResearch.Get()->ID, c.id);
        // The dialog draws a node of its own without the colours by state, although the node
        // handed in was set with them.
        EXPECT_FALSE(view->mainResearch.Get()->isChangeColor);
        EXPECT_EQ(view->thisRankLabel.Get()->Text(), c.now);
        EXPECT_FLOAT_EQ(view->thisRankProgress.Get()->Value(), c.nowBar);
        EXPECT_TRUE(Shown(view->next_rank.Get().get()));
        EXPECT_EQ(view->nextRankLabel.Get()->Text(), c.next);
        EXPECT_EQ(view->nextExpNumberLabel.Get()->Text(), c.xp);
        EXPECT_EQ(view->nextPowerNumberLabel.Get()->Text(), c.power);
        EXPECT_EQ(view->thisRankLabel.Get()->Object()->LocalPosition().y, view->nextRankLabel.Get()->Object()->LocalPosition().y);
        const float descY = view->researchDescLabel.Get()->Object()->LocalPosition().y;
        const float descHeight = static_cast<float>(view->researchDescLabel.Get()->Height());
        EXPECT_EQ(view->thisRankLabel.Get()->Object()->LocalPosition().y, descY - descHeight - 15 - 16);
        EXPECT_TRUE(Shown(view->cost.Get().get()));
        EXPECT_EQ(view->cost.Get()->Object()->LocalPosition().y, descY - (descHeight + (30 + 32)) - 26);
        EXPECT_TRUE(Shown(view->buttonsGO.Get().get()));
        EXPECT_FALSE(Shown(view->requirementGO.Get().get()));
        EXPECT_EQ(Shown(view->detailButton.Get().get()), c.details);
        // The edge shadows measure the scrolled content through the view.
        auto shadow = view->shadow.Get();
        // The shadow reads positions through functions the view supplies. They are checked first
        // because the next lines call them.
        ASSERT_TRUE(shadow->GetTopItemY && shadow->GetBottomItemY && shadow->GetBottomItemHeight);
        EXPECT_EQ(shadow->GetTopItemY(), view->content.Get()->LocalPosition().y);
        EXPECT_EQ(shadow->GetBottomItemHeight(), view->height);
    }
}

// At 5 of 5 there is no next level, so gains, cost and buttons go away. The line otherwise used
// for requirements then carries the maximum text, with the maximum mark in place of the lock.
TEST_F(ResearchInfoViewTest, AtTheMaximumLevelOnlyTheMarkShows)
{
    ResearchJob();
    auto view = Open("1001", 5);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->thisRankLabel.Get()->Text(), "this.rank: 25%");
    for (const auto* hidden : { &view->next_rank, &view->nextsGO, &view->buttonsGO })
        EXPECT_FALSE(Shown(hidden->Get().get()));
    EXPECT_FALSE(Shown(view->cost.Get().get()));
    EXPECT_TRUE(Shown(view->requirementGO.Get().get()));
    auto text = view->requirementLabel.Get();
    EXPECT_EQ(text->Text(), "common.maxlevel");
    EXPECT_EQ(text->FontSize(), 28);
    engine::Color orange;
    engine::TextMeasurer::ParseColor("FF5900", orange);
    EXPECT_EQ(text->GetColor(), orange);
    EXPECT_TRUE(view->icoMax.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(view->icoLock.Get()->Object()->ActiveSelf());
    // The mark sits left of the text on a 900 wide line.
    const float mark = static_cast<float>(view->icoMax.Get()->Width());
    const float width = Utils::GetUILabelScreenWidth(text.get());
    // Mark and text are centred together on the 900 wide line, which starts at 50. With a mark of
    // 40 and a text of 160, the free space of 700 is halved to 350, so the mark's centre is at 350
    // + 20 + 50 = 420 and the text begins at 420 + 20 + 10 = 450.
    const float markX = (900 - mark - width) * 0.5f + mark * 0.5f + 50;
    EXPECT_FLOAT_EQ(view->icoMax.Get()->Object()->LocalPosition().x, markX);
    EXPECT_FLOAT_EQ(text->Object()->LocalPosition().x, markX + mark * 0.5f + 10);
}

// Nothing is held and no building exists, so all three conditions of 1006 are missing. The text
// gives the college first, then the word for technology once, followed by both researches.
TEST_F(ResearchInfoViewTest, ALockedResearchListsTheMissingTechsJoinedByAnd)
{
    ResearchJob();
    auto view = Open("1006", 0);
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->buttonsGO.Get().get()));
    EXPECT_TRUE(Shown(view->requirementGO.Get().get()));
    auto text = view->requirementLabel.Get();
    EXPECT_EQ(text->FontSize(), 24);
    EXPECT_EQ(text->Text(),
        "[c5b5b3]common.requirement: [ce8100]college 3 [c5b5b3]common.and common.technology "
        " [ce8100]college.requirement.tech level=2 name=research.farm.I [c5b5b3]common.and [ce8100]college.requirement.tech level=1 name=research.farm.II");
    engine::Color white;
    engine::TextMeasurer::ParseColor("FFFFFF", white);
    // The label itself stays white; the colours come from the codes inside the text, and a tinted
    // label would alter them.
    EXPECT_EQ(text->GetColor(), white);
    EXPECT_TRUE(view->icoLock.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(view->icoMax.Get()->Object()->ActiveSelf());
    // Longer than the line: two lines beside the mark, from the line's start.
    EXPECT_EQ(text->GetOverflow(), engine::UILabel::Overflow::ResizeHeight);
    // A text this long takes all the width beside the mark. No space is left to centre in, so the
    // mark sits at the line's start: half its width plus 50.
    EXPECT_EQ(text->Width(), 900 - view->icoLock.Get()->Width());
    EXPECT_EQ(text->MaxLineCount(), 2);
    EXPECT_FLOAT_EQ(view->icoLock.Get()->Object()->LocalPosition().x, view->icoLock.Get()->Width() * 0.5f + 50);
}

TEST_F(ResearchInfoViewTest, TheStudyTimeIsReducedByTheBonusesAndPricedAsTheInstantGold)
{
    // The skill is seeded before the dialog opens, so the bonus is already there when the time and
    // the price are worked out.
    skills->SeedPlayerSkills({ { "9001", 1 } });
    ResearchJob();
    player->playerVO->wood = 50;
    auto view = Open("1001", 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->researchLabel.Get()->Text(), "common.research");
    // The bonus divides the time instead of cutting a quarter from it: 3600 / 1.25 = 2880 seconds,
    // which is 48 minutes. Taking 25 % off would give 45.
    EXPECT_EQ(view->researchTimeLabel.Get()->Text(), "00:48:00");
    EXPECT_EQ(view->lblOriginalTime.Get()->Text(), "common.cost_time: 01:00:00");
    EXPECT_EQ(view->instantResearchLabel.Get()->Text(), "common.instant.research");
    // The price covers what is missing, 200 - 50 = 150 wood, and the reduced time, not the
    // original hour. The two parts are added first and rounded down once; rounding each alone
    // could lose one gold.
    const int32_t price = Utils::floorToInt(Utils::res2Gold("Wood", 150) + Utils::res2Gold("Time", 2880));
    EXPECT_EQ(view->instantResearchGold, price);
    EXPECT_EQ(view->instantResearchGoldLabel.Get()->Text(), ZR::FormatN0(int64_t { price }));
}

// With level 1 held both requests ask for level 2. The normal study names the job that is to do it
// and the resources; the instant one names no job and carries the gold.
TEST_F(ResearchInfoViewTest, StudyAndInstantStudySendTheNextLevelWithTheJobAndTheShownPrice)
{
    ResearchJob();
    auto view = Open("1001", 1);
    ASSERT_TRUE(view);
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { view->OnClickResearch(); }), std::vector<int32_t> { 13121 });
    // rfind with position 0 matches only at the start of the body, so this compares the beginning
    // and leaves the amounts that follow unchecked.
    EXPECT_EQ(Body(13121).rfind(R"({"work_id":60,"tech_id":1001,"to_level":2,"resource":{)", 0), 0u) << Body(13121);
    EXPECT_EQ(SentBy([&] { view->OnClickInstantResearch(); }), std::vector<int32_t> { 13122 });
    // The whole body is compared, and the gold must be the very amount the dialog holds for its
    // button.
    EXPECT_EQ(Body(13122), R"({"tech_id":1001,"to_level":2,"gold":)" + std::to_string(view->instantResearchGold) + "}");
}

TEST_F(ResearchInfoViewTest, AShortResourceToastsAndOpensTheQuickGetEvenWhileAStudyRuns)
{
    // Runs once with an idle job and once with another study going. The outcome is the same, which
    // shows that the resources are checked before the busy job.
    for (int32_t running : { 0, 1002 }) {
        SCOPED_TRACE(running);
        quickGets->kinds.clear();
        city->City.workers.clear();
        ResearchJob(running);
        player->playerVO->wood = 100;
        auto view = Open("1001", 0);
        journal->lines.clear();
        EXPECT_EQ(SentBy([&] { view->OnClickResearch(); }), std::vector<int32_t> {});
        EXPECT_EQ(journal->lines, std::vector<std::string> { "toast toaster.notenough.resource | common_tanhao" });
        // One request alone, as wood is the only resource 1001 costs: 100 held against 200 needed.
        EXPECT_EQ(quickGets->kinds, std::vector<int32_t> { 100 });
        // Nothing may open on top: the quick shop belongs to the busy case, which is not reached
        // while a resource is short.
        EXPECT_FALSE(TopContent<ZRContent>());
    }
}

TEST_F(ResearchInfoViewTest, AnotherRunningStudyOpensTheQuickShopAndShowsTheBusyLabel)
{
    // There is wood enough here, so the running study of 1002 is the only thing in the way.
    ResearchJob(1002);
    auto view = Open("1001", 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->buttonsGO.Get().get()));
    EXPECT_TRUE(Shown(view->busyObject.Get().get()));
    EXPECT_EQ(view->busyObject.Get()->GetComponent<engine::UILabel>()->Text(), "common.busy");
    // The group with the job bar is kept for a study of the research on show; a study of another
    // one gives just the busy label beside the buttons.
    EXPECT_FALSE(Shown(view->workerGroup.Get().get()));
    EXPECT_EQ(SentBy([&] { view->OnClickResearch(); }), std::vector<int32_t> {});
    ASSERT_TRUE(std::dynamic_pointer_cast<QuickShop>(top->subContent));
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the assert
    // below can report it.
    const auto* record = std::any_cast<ZRView::QuickShopPtr>(&top->subContent->Data());
    ASSERT_TRUE(record && *record);
    // The shop receives the city's own job record, the one that blocks the study, and no wood to
    // buy.
    EXPECT_EQ((*record)->busyWorker, city->GetResearchWorker());
    EXPECT_EQ((*record)->needWood, 0);
}

// The job's research matches the dialog's, so the job bar takes the place of the buttons and of
// the busy label.
TEST_F(ResearchInfoViewTest, TheRunningStudyOfThisResearchShowsItsJobBar)
{
    ResearchJob(1001, 1);
    auto view = Open("1001", 0);
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->buttonsGO.Get().get()));
    EXPECT_FALSE(Shown(view->requirementGO.Get().get()));
    EXPECT_TRUE(Shown(view->workerGroup.Get().get()));
    EXPECT_FALSE(Shown(view->busyObject.Get().get()));
    auto bar = view->workerBar.Get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->worker, city->GetResearchWorker());
    EXPECT_FALSE(bar->isAutoClose);
    // A refill keeps the one bar.
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    // The same pointer after the refill shows that the bar is reused; a new one for each resource
    // change would pile up in the group.
    EXPECT_EQ(view->workerBar.Get(), bar);
}

// Wood is plentiful and the research is open, so the missing job alone keeps the request from
// being sent.
TEST_F(ResearchInfoViewTest, WithoutAResearchJobTheStudyButtonSendsNothing)
{
    auto view = Open("1001", 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(SentBy([&] { view->OnClickResearch(); }), std::vector<int32_t> {});
}

TEST_F(ResearchInfoViewTest, AResearchChangeMovesTheNodeToItsNewLevelWhileTheDialogShows)
{
    ResearchJob();
    auto view = Open("1001", 1);
    ASSERT_TRUE(view);
    research->SeedPlayerResearchs({ { "1001", 2 } }, true);
    // The dialog writes the new level into the node it was given, without a frame in between, and
    // fills its texts from that: level 2 of 1001 is worth 10.
    EXPECT_EQ(node->Level, 2);
    EXPECT_EQ(view->thisRankLabel.Get()->Text(), "this.rank: 10%");
    view->OnClickResearchInfo();
    app.Step();
    EXPECT_EQ(window->CurrentContentId(), ResearchInfoView::DETAILS_CONTENT);
    // Not the current content any more: no refill.
    research->SeedPlayerResearchs({ { "1001", 3 } }, true);
    // The player now holds 3, but the node stays at 2, because the dialog ignores changes while
    // another content is on show.
    EXPECT_EQ(node->Level, 2);
}

// The study request goes out in both cases; what differs is whether the board's window is told to
// hide. Step 5 stands for a tutorial still running, FTE_DONE_STEP for a finished one.
TEST_F(ResearchInfoViewTest, AStudyClosesTheBoardAtOnceOnlyWhileTheTutorialRuns)
{
    struct Hidden final : ZR::MVC::Mediator {
        Hidden() : Mediator("ResearchInfoHidden") { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { HideFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                          if (auto h = std::dynamic_pointer_cast<HideFrameNotication>(n))
                              ids.push_back(h->ID);
                      } } };
        }
        std::vector<std::string> ids;
    };
    auto hidden = std::make_shared<Hidden>();
    ZR::MVC::Facade::Instance().RegisterMediator(hidden);
    struct Case {
        int32_t fteStep;
        std::vector<std::string> closed;
    };
    for (const Case& c : { Case { 5, { "researchboardview_dialog" } }, Case { PlayerProxy::FTE_DONE_STEP, {} } }) {
        SCOPED_TRACE(c.fteStep);
        // Both cases share one fixture, so the job of the first is removed before a new idle one
        // is seeded.
        city->City.workers.clear();
        ResearchJob();
        player->playerVO->fte_step = c.fteStep;
        auto view = Open("1001", 1);
        // Emptied after the dialog has opened, so that only hides caused by the click are
        // compared.
        hidden->ids.clear();
        EXPECT_EQ(SentBy([&] { view->OnClickResearch(); }), std::vector<int32_t> { 13121 });
        EXPECT_EQ(hidden->ids, c.closed);
    }
}

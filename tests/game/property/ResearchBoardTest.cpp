// The research tree pages and the board: node states, colours, badges and the study's
// circle; the board's running-study panel, its highlight, details and tabs.
#include "core/utils/Formatter.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/WorkerCircle.h"
#include "game/property/ResearchBoardView.h"
#include "game/property/ResearchNode.h"
#include "game/property/ResearchView.h"
#include "tests/game/property/PropertyDialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/widgets/ImageEffect.h"

namespace {

// Kind 1: 1001 open at every level; 1002 needs a college at 5 (locked); 1003 needs 1001
// at 5 for its second level (blocked after the first); 1004 has one level; 1005 has no
// name. Kind 3: 3001.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n"
                                 "1001,1,research.farm.I,5\n"
                                 "1002,1,research.farm.II,5\n"
                                 "1003,1,research.farm.advance,3\n"
                                 "1004,1,research.plain,1\n"
                                 "1005,1,,3\n"
                                 "3001,3,research.build.III,3\n";
// RB and RBL hold the building condition (14 at level 5 for 1002), RS1 and RSL1 the research
// condition (1001 at level 5 for the second level of 1003). 1001 has rows for levels 1 and 2 only
// although its maximum is 5, and 1005 has no rows at all.
constexpr const char* RESEARCH_LEVELS
    = "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
      "1001,1,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,5,10,2011010,5,,\n"
      "1001,1,n,2,0,60,0,0,0,0,0,0,0,0,0,0,0,0,5,10,2011010,10,,\n"
      "1002,1,n,1,0,60,0,0,0,0,14,5,0,0,0,0,0,0,5,10,2012010,1,,\n"
      "1003,1,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,5,10,2013010,1,,\n"
      "1003,1,n,2,0,60,0,0,0,0,0,0,1001,5,0,0,0,0,5,10,2013010,2,,\n"
      "1004,1,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,5,10,2014010,1,,\n"
      "3001,3,n,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,5,10,3010010,1,,\n";

using Levels = std::map<std::string, int32_t>;

// Adds the research tables to the shared dialog set-up and offers helpers to seed a study, open a
// tree page and pick a node from it. Job times are computed from the server clock, so a test that
// lets time run has to refresh now before it seeds another study.
class ResearchBoardTest : public propertydialogtest::PropertyDialogTest {
protected:
    void SetUp() override
    {
        PropertyDialogTest::SetUp();
        gds->SetGDSText(GDS::GDS_research, RESEARCH);
        gds->SetGDSText(GDS::GDS_research_levels, RESEARCH_LEVELS);
        now = Settings::ServerTime();
    }
    // The server's heartbeats set the clock: time is moved by the job's end instead.
    void EndIn(int32_t seconds) { city->City.workers.at(0)->end_time = Settings::ServerTime() + seconds; }
    // A running study of the research to that level, secondsLeft of 3600 to go.
    void Study(int32_t research, int32_t toLevel, int32_t secondsLeft, int32_t status = 1)
    {
        // Seeds the job under the fixed id 50, so a test that loops over cases clears the workers
        // first. EndIn changes this record later and needs it to be there, since at(0) throws on
        // an empty list.
        auto job = Job(50, WorkerType::RESEARCH, now + secondsLeft, { { "t_id", research }, { "to_level", toLevel } });
        // Places the start so that the whole job lasts 3600 seconds: with 900 left it began 2700
        // seconds ago and is 75 % done.
        job.start_time = now + secondsLeft - 3600;
        job.status = status;
        city->SeedWorker(job, false);
    }
    std::shared_ptr<ResearchView> Tree(ZRWindow& window, std::string_view content)
    {
        window.ShowContent(std::string(content), {});
        // The page is read after one frame has run. The result is null when the current content is
        // not a ResearchView, which is why tests assert on it before use.
        app.Step();
        return Current<ResearchView>(window);
    }
    int32_t now { 0 };
    static std::shared_ptr<ResearchNode> Node(const ResearchView& tree, const std::string& id)
    {
        // The scene object of a node is named after its research id. Hidden nodes are found too,
        // and an unknown id gives null.
        for (const auto& node : tree.researchNodes)
            if (node->Object() && node->Object()->Name() == id)
                return node;
        return nullptr;
    }
};

}

TEST_F(ResearchBoardTest, EachNodeIsColouredByTheStateOfItsNextLevel)
{
    struct Case {
        const char* id;
        const char* level;
        int32_t state;
        engine::Color text, outline;
        const char* badge; // "" hidden
        bool grey;
    };
    const Case cases[] = {
        { "1001", "0/5", ResearchProxy::RESEARCHSTATE_NORMAL, ResearchNode::COLOR_NORMAL, ResearchNode::COLOR_EFFECT_NORMAL, "level1", false },
        { "1002", "0/5", ResearchProxy::RESEARCHSTATE_LOCK, ResearchNode::COLOR_LOCK, ResearchNode::COLOR_EFFECT_LOCK, "level2_gray", true },
        { "1003", "1/3", ResearchProxy::RESEARCHSTATE_BLOCK, ResearchRgb(255, 104, 21), ResearchRgb(6, 27, 18), "level2", false },
        { "1004", "1/1", ResearchProxy::RESEARCHSTATE_NORMAL, ResearchRgb(255, 248, 67), ResearchRgb(100, 97, 76), "", false },
    };
    // 1001 and 1002 are left out and so count as level 0. 3001 belongs to kind 3 and must not
    // disturb the page of kind 1.
    research->SeedPlayerResearchs({ { "1003", 1 }, { "1004", 1 }, { "3001", 2 } }, true);
    auto window = Window("researchboardview_dialog");
    auto tree = Tree(*window, ContentID::RESEARCHRESVIEW_CONTENT);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->type, 1);
    // The case table names the lock colours by their constants, so these two checks tie the
    // constants to numbers. Without them a changed constant would shift the code and the
    // expectation together.
    EXPECT_EQ(ResearchNode::COLOR_LOCK, ResearchRgb(143, 175, 193));
    EXPECT_EQ(ResearchNode::COLOR_EFFECT_LOCK, ResearchRgb(7, 27, 39));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto node = Node(*tree, c.id);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->Object()->ActiveSelf());
        EXPECT_EQ(node->level.Get()->Text(), c.level);
        EXPECT_EQ(node->researchState, c.state);
        EXPECT_EQ(node->level.Get()->GetColor(), c.text);
        EXPECT_EQ(node->level.Get()->EffectColor(), c.outline);
        // The badge is a plain char pointer, and comparing it with a literal would compare
        // addresses; the string makes it a comparison of text.
        EXPECT_EQ(node->grade.Get()->Object()->ActiveSelf(), std::string(c.badge) != "");
        if (std::string(c.badge) != "") {
            EXPECT_EQ(node->grade.Get()->SpriteName(), c.badge);
        }
        // Only the locked node gets grey backgrounds. The blocked one shows its state by text
        // colour and keeps them white.
        const auto bg = c.grey ? ResearchNode::COLOR_GRAY : engine::Color::White();
        EXPECT_EQ(node->icoBG.Get()->GetColor(), bg);
        EXPECT_EQ(node->levelBG.Get()->GetColor(), bg);
        EXPECT_FALSE(node->workerCircle.Get()) << "no study runs";
    }
    // The nameless node still exists in the tree's list; it is its object that is switched off.
    EXPECT_FALSE(Node(*tree, "1005")->Object()->ActiveSelf()) << "a research without a name is hidden";
}

// Drives set directly on a single node, without a window. The fourth argument asks for the look of
// a condition, which drops the maximum, so "0/5" becomes "0"; the fifth turns the colours by state
// on.
TEST_F(ResearchBoardTest, ANodeShowsItsLevelAloneAsAConditionAndKeepsItsNameOnANewLevel)
{
    auto object = engine::SceneObject::Create("node");
    opened.push_back(object);
    auto node = ResearchDialogTemplates::BuildNode(object, "n", true);
    node->set("1001", 0, 1, false, true);
    EXPECT_EQ(node->level.Get()->Text(), "0/5");
    EXPECT_EQ(node->name.Get()->Text(), "research.farm.I");
    EXPECT_EQ(node->name.Get()->GetColor(), ResearchRgb(246, 241, 222));
    EXPECT_EQ(node->name.Get()->EffectColor(), ResearchRgb(10, 0, 0));
    node->set("1001", 0, 1, true, true);
    EXPECT_EQ(node->level.Get()->Text(), "0");
    // Same id, another level: level and state follow, name and icon stay.
    node->name.Get()->SetText("kept");
    // The text "kept" comes from no table, so it survives only if set leaves the name alone when
    // the id is unchanged. A rewrite would bring back research.farm.I.
    node->set("1001", 5, 1, false, true);
    EXPECT_EQ(node->level.Get()->Text(), "5/5");
    EXPECT_EQ(node->level.Get()->GetColor(), ResearchNode::COLOR_MAXLEVEL);
    EXPECT_EQ(node->name.Get()->Text(), "kept");
    // Without state colours every state draws normal.
    node->set("1002", 0, 1, false, false);
    // 1002 is locked here too, as its college is missing, but with the fifth argument false it
    // gets the normal colour, the plain badge instead of level2_gray, and a white background.
    EXPECT_EQ(node->level.Get()->GetColor(), ResearchNode::COLOR_NORMAL);
    EXPECT_EQ(node->grade.Get()->SpriteName(), "level2");
    EXPECT_EQ(node->icoBG.Get()->GetColor(), engine::Color::White());
}

// An icon is greyed in one of two ways: when OnRender receives a material, a flag is set on it;
// when it receives none, the icon's own shader is swapped. Both ways are tried on an open node and
// a locked one.
TEST_F(ResearchBoardTest, TheIconOfALockedNodeIsGreyedThroughItsMaterialOrItsShader)
{
    // This shader declares _isGray, so a material made from it has the flag to write to. The other
    // two are registered without properties because they are compared by name alone.
    engine::Shader::Register("Test/Gray Icon", { { "_MainTex", engine::ShaderPropertyType::Texture }, { "_isGray", engine::ShaderPropertyType::Int } }, 3000);
    engine::Shader::Register(std::string(ImageEffect::GRAY_SHADER), {});
    engine::Shader::Register(std::string(ImageEffect::NORMAL_SHADER), {});
    auto window = Window("researchboardview_dialog");
    auto tree = Tree(*window, ContentID::RESEARCHRESVIEW_CONTENT);
    for (const char* id : { "1001", "1002" }) {
        SCOPED_TRACE(id);
        auto node = Node(*tree, id);
        // A new material for each node, so the flag read below cannot be left over from the node
        // before.
        auto material = engine::Material::Create("Test/Gray Icon");
        node->ico.Get()->OnRender(material);
        // The flag runs against its name: the locked node gets 0 and the open one gets 1.
        EXPECT_EQ(material->GetInt("_isGray"), node->isLock() ? 0 : 1);
        node->ico.Get()->OnRender(nullptr);
        EXPECT_EQ(node->ico.Get()->Shader()->Name(), node->isLock() ? ImageEffect::GRAY_SHADER : ImageEffect::NORMAL_SHADER);
    }
}

TEST_F(ResearchBoardTest, OnlyTheNodeOfTheRunningStudyCarriesTheCircle)
{
    // Halfway through the 3600 seconds: the label starts at 30 minutes and the fill at 1800 / 3600
    // = 0.5.
    Study(1001, 1, 1800);
    auto window = Window("researchboardview_dialog");
    auto tree = Tree(*window, ContentID::RESEARCHRESVIEW_CONTENT);
    ASSERT_TRUE(tree);
    for (const char* id : { "1002", "1003", "1004" })
        EXPECT_FALSE(Node(*tree, id)->workerCircle.Get()) << id;
    auto node = Node(*tree, "1001");
    auto circle = node->workerCircle.Get();
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->Object()->ActiveSelf());
    EXPECT_EQ(circle->Object()->ParentPtr(), node->ObjectPtr());
    EXPECT_EQ(circle->Object()->LocalPosition(), (engine::Vector3 {}));
    // With no panel of its own the circle is sorted by depth among the node's widgets, and the
    // label at 18 lies above the ring at 12.
    EXPECT_FALSE(circle->Object()->GetComponent<engine::UIPanel>()) << "it draws in the node's panel";
    EXPECT_TRUE(circle->isRevert);
    EXPECT_EQ(circle->circle.Get()->Width(), node->ico.Get()->Width());
    EXPECT_EQ(circle->circle.Get()->Height(), node->ico.Get()->Height());
    EXPECT_EQ(circle->circle.Get()->Depth(), 12);
    EXPECT_EQ(circle->lblTime.Get()->Depth(), 18);
    EXPECT_EQ(circle->lblTime.Get()->Text().substr(0, 4), "00:3");
    EXPECT_NEAR(circle->circle.Get()->FillAmount(), 0.5f, 0.01f) << "reversed: it empties as the study runs";
    // A refill keeps one circle.
    tree->setData(nullptr, 1);
    // Compares pointers: a refill that built another circle would put a different object here.
    EXPECT_EQ(node->workerCircle.Get(), circle);

    // Time runs: the circle follows every second, then hides at the end.
    EndIn(90);
    // Two full seconds and a little more, enough for an update made once a second to run. 90
    // seconds then read as about 00:01:28, and the seconds are left out of the comparison because
    // the clock may move unevenly.
    app.StepFor(2.05);
    // The heartbeats move the server clock by a second or two.
    EXPECT_EQ(circle->lblTime.Get()->Text().substr(0, 6), "00:01:");
    // An end time already in the past makes the next update find no time left, and that update
    // hides the circle.
    EndIn(-1);
    app.StepFor(2.05);
    EXPECT_FALSE(circle->Object()->ActiveSelf());
}

// Each case fails one condition for the circle: 3001 has no node on the page of kind 1, a job
// ending right now has nothing left to count, and status 0 means the job is not running.
TEST_F(ResearchBoardTest, ANodeOfAnotherKindOrAnEndedStudyGetsNoCircle)
{
    struct Case {
        const char* name;
        int32_t research, secondsLeft, status;
    };
    const Case cases[] = { { "a study of another research", 3001, 600, 1 }, { "a study with no time left", 1001, 0, 1 },
        { "an idle job", 1001, 600, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        Study(c.research, 1, c.secondsLeft, c.status);
        auto window = Window("researchboardview_dialog");
        auto tree = Tree(*window, ContentID::RESEARCHRESVIEW_CONTENT);
        for (const auto& node : tree->researchNodes)
            EXPECT_FALSE(node->workerCircle.Get()) << node->ID;
    }
}

// Follows the board through a whole study: shown with its time and progress, counting down, then
// hidden. The highlight names the kind of the research being studied, 1 for 1001 and 3 for 3001.
TEST_F(ResearchBoardTest, TheBoardShowsTheRunningStudyAndHidesItsPanelWhenItEnds)
{
    struct Case {
        const char* name;
        int32_t research; // 0: none
        const char* mark; // the only active highlight
    };
    const Case cases[] = { { "no study", 0, "" }, { "a resource study", 1001, "1" }, { "a city development study", 3001, "3" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        // The case before let the clock run, so the base time is read again; otherwise the 900
        // seconds would be counted from an older moment.
        now = Settings::ServerTime();
        if (c.research)
            Study(c.research, 1, 900);
        auto window = Window("researchboardview_dialog");
        window->ShowContent(std::string(ContentID::RESEARCHBOARDVIEW_CONTENT), {});
        app.Step();
        auto board = Current<ResearchBoardView>(*window);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->resource.Get()->Text(), "common.resource");
        EXPECT_EQ(board->craft.Get()->Text(), "building.blacksmith.name");
        EXPECT_EQ(board->lblDetails.Get()->Text(), "common.details");
        EXPECT_EQ(board->workerGroup.Get()->ActiveSelf(), c.research != 0);
        std::string active;
        // Joins the names of all active marks, so a second one left on would give "13" or the like
        // and fail, not just a missing one.
        for (const auto& mark : board->effects.Get()->Children())
            if (mark->ActiveSelf())
                active += mark->Name();
        EXPECT_EQ(active, c.mark);
        if (!c.research)
            continue;
        EXPECT_EQ(board->lblDesc.Get()->Text(), c.research == 1001 ? "research.farm.I" : "research.build.III");
        EXPECT_EQ(board->lblTime.Get()->Text().substr(0, 4), "00:1");
        // The study began 2700 seconds ago out of 3600, which gives 0.75; the 900 seconds left
        // read as 00:15:00.
        EXPECT_NEAR(board->progressBar.Get()->Value(), 0.75f, 0.01f);
        EXPECT_TRUE(board->IsInvoking(ResearchBoardView::UPDATE_TIME_LEFT));
        EndIn(100);
        app.StepFor(2.05);
        EXPECT_EQ(board->lblTime.Get()->Text().substr(0, 6), "00:01:");
        EndIn(-1);
        app.StepFor(2.05);
        EXPECT_FALSE(board->workerGroup.Get()->ActiveSelf());
        // The repeating update has to be cancelled along with hiding the panel, or it would go on
        // running for a finished job.
        EXPECT_FALSE(board->IsInvoking(ResearchBoardView::UPDATE_TIME_LEFT));
    }
}

// No research level is seeded here. The job leads to level 3, so the node must take its level from
// the job as 3 - 1 = 2, not from the player's held levels.
TEST_F(ResearchBoardTest, TheDetailsDescribeTheLevelBeingStudied)
{
    Study(1001, 3, 900);
    auto window = Window("researchboardview_dialog");
    window->ShowContent(std::string(ContentID::RESEARCHBOARDVIEW_CONTENT), {});
    app.Step();
    auto board = Current<ResearchBoardView>(*window);
    board->onDetailsClick();
    app.Step();
    auto node = board->DetailsNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->ID, "1001");
    EXPECT_EQ(node->Level, 2);
    EXPECT_EQ(node->Type, 1);
    EXPECT_TRUE(node->isChangeColor);
    EXPECT_EQ(window->CurrentContentId(), ContentID::RESEARCHINFOVIEW_CONTENT);
}

// The tab replaces the window's content with the page of kind 3, and the board keeps a reference
// to that tree, through which the test reaches the nodes.
TEST_F(ResearchBoardTest, ATabShowsItsTreeAndTheResearchChangeRefillsIt)
{
    auto window = Window("researchboardview_dialog");
    window->ShowContent(std::string(ContentID::RESEARCHBOARDVIEW_CONTENT), {});
    app.Step();
    auto board = Current<ResearchBoardView>(*window);
    board->onCityDevClick();
    app.Step();
    auto tree = board->researchView.Get();
    ASSERT_TRUE(tree);
    EXPECT_EQ(window->CurrentContentId(), ContentID::RESEARCHCITYDEVVIEW_CONTENT);
    EXPECT_EQ(tree->type, 3);
    EXPECT_EQ(Node(*tree, "3001")->level.Get()->Text(), "0/3");
    research->SeedPlayerResearchs({ { "3001", 2 } }, false);
    // No frame is stepped after the seeding, so the refill has to happen while the change is being
    // announced.
    EXPECT_EQ(Node(*tree, "3001")->level.Get()->Text(), "2/3");
}

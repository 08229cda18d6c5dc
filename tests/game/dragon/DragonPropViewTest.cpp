// The dragon properties view on a real frame: its gauge, its pages, the evolve tab, the
// level and stage effects and the evolution job; and the love gauge's own mesh.
#include "core/reward/DisplayLookups.h"
#include "core/utils/Formatter.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/Layers.h"
#include "game/city/Worker.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/dragon/DragonPropView.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/SimpleWater.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/DepthAdjust.h"
#include <map>

namespace dragontest {
namespace {

using S = DragonStatus;

// Type 1: stage 0 steps 0-5 costing 1-6 soul stones (20702), stage 1 (evolving takes
// 5400 s) steps 0-2, the last stage.
constexpr const char* PROP_STEPS = "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                   "1,0,0,\"[[20702,1]]\",0,\"[{3010010,2},{3010021,5}]\",0,10\n"
                                   "1,0,1,\"[[20702,2]]\",0,\"[{3010010,3},{3010021,7.5}]\",0,12\n"
                                   "1,0,2,\"[[20702,3]]\",0,\"[{3010010,4}]\",0,14\n"
                                   "1,0,3,\"[[20702,4]]\",0,,0,16\n"
                                   "1,0,4,\"[[20702,5]]\",0,,0,18\n"
                                   "1,0,5,\"[[20702,6]]\",0,,0,20\n"
                                   "1,1,0,,5400,,610002,30\n"
                                   "1,1,1,,0,,0,31\n"
                                   "1,1,2,,0,,0,32\n";

// The tests drive the view as the game does, through the frame manager and dragon notifications,
// and check what is shown along with the commands that reach the test server.
class DragonPropViewTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        // Set after the base has run and before a view is opened, so the costs and times the pages
        // show are those of the rows above.
        gds->SetGDSText(GDS::GDS_dragon_stage, PROP_STEPS);
    }
    std::shared_ptr<DragonVO> Dragon(int32_t stage, int32_t step, int32_t stageStatus = 0)
    {
        // Type 1 at level 9, with 100 as full love. A stageStatus of 1 means the dragon is
        // evolving; 0 leaves it free to step or evolve.
        auto info = Info(1, S::IDLE, 9, stage, step);
        info.stage_status = stageStatus;
        info.max_friendship = 100;
        return Seed(info);
    }
    std::shared_ptr<DragonPropView> Open(const std::shared_ptr<DragonVO>& dragon, DRAGON_PROP tab)
    {
        // The window takes its arguments as a map of std::any. The tab is cast to int32_t first
        // because any_cast must name exactly the type that was stored, and an enum would not
        // match.
        const std::map<std::string, std::any> data { { "dragon", dragon }, { "type", static_cast<int32_t>(tab) } };
        ZRFrameManager::Open(WindowID::DRAGON_PROP_DIALOG, ContentID::DRAGON_PROP_CONTENT, std::any(data), WindowStyle::POP_BIG_WINDOW);
        app.Step();
        app.Step();
        return Current<DragonPropView>(WindowID::DRAGON_PROP_DIALOG);
    }
    // Reads the height handed to the shader, so it is the level drawn at this moment of the rise
    // and not the one aimed at.
    static float Level(const DragonPropView& view) { return view.water.Get()->myMaterial->GetFloat("_WaterHeight"); }
    // Love is stored as the time at which it runs out, at 400 s a point: 40 points end 16,000 s
    // from now.
    static void Love(DragonVO& dragon, int32_t love) { dragon.loveEndTime = Settings::ServerTime() + love * 400; }
    // The 13409 actions the server got.
    std::vector<std::string> Actions() const
    {
        // The action is serialized back to text, so the number 18 in a body is compared as "18".
        // Other commands are left out, which lets a test count its own requests.
        std::vector<std::string> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == 13409)
                out.push_back(boost::json::serialize(boost::json::parse(r.body).at("action")));
        return out;
    }
};

TEST_F(DragonPropViewTest, OpensOnItsTabWithTheDragonsNameLevelPowerAndPages)
{
    auto dragon = Dragon(0, 3);
    dragon->_name = "Ember";
    dragon->_power = 12345;
    Love(*dragon, 40);
    const auto view = Open(dragon, DRAGON_PROP::SKILL);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_PROP_DIALOG), "Ember");
    EXPECT_EQ(Text(view->lblLevel), "9");
    EXPECT_EQ(Text(view->lblPower), "common.power: 12,345");
    EXPECT_EQ(Text(view->lblLoveValue), "40/100");
    EXPECT_EQ(view->CurrentTab(), 1);
    // No worker was seeded for this dragon, so there is no evolution job to speed up.
    EXPECT_FALSE(Shown(view->speedBar));
    const auto bar = view->tabPage.Get()->tab.Get();
    ASSERT_EQ(bar->tabs.size(), 3u);
    // The tutorial finds its targets by markers on the tab buttons, so the markers must sit on the
    // tab's own object.
    EXPECT_TRUE(bar->GetTabById(std::string(DragonPropView::SKILL_PAGE))->Object()->GetComponent<TutorialHighlightTargetMarker>());
    EXPECT_EQ(bar->GetTabById(std::string(DragonPropView::TALENT_PAGE))->Object()->GetComponent<TutorialHighlightTargetMarker>()->ID, "TalentBtn");
    // 315 degrees is the same turn as -45.
    EXPECT_FLOAT_EQ(view->dragonPanel.Get()->Object()->LocalEulerAngles().y, 315);
}

TEST_F(DragonPropViewTest, TheNameThePlayerGaveItsDragonPrintsAsTypedInTheTitle)
{
    // Names chosen by players can contain what the label would take for markup. The title may
    // carry extra symbols to prevent that, but once they are stripped the text must equal what was
    // typed.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto dragon = Dragon(0, 3);
        dragon->_name = typed;
        const auto view = Open(dragon, DRAGON_PROP::SKILL);
        ASSERT_TRUE(view);
        EXPECT_EQ(engine::TextMeasurer::StripSymbols(Title(WindowID::DRAGON_PROP_DIALOG)), typed) << Title(WindowID::DRAGON_PROP_DIALOG);
        // The window is closed between names so that each one goes through a fresh opening.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(DragonPropViewTest, TheGaugeRisesToAtLeastATenthAndIsNotCapped)
{
    struct Case {
        int32_t love;
        int32_t max;
        float level;
        std::string label;
    };
    // 5 of 100 would be 0.05 and is raised to 0.1, so a little love is still visible. Zero stays
    // at 0, 120 of 100 goes past the top to 1.2, and a maximum of 0 gives 0 instead of a division
    // by zero.
    for (const auto& c : std::vector<Case> { { 5, 100, 0.1f, "5/100" }, { 0, 100, 0, "0/100" }, { 120, 100, 1.2f, "120/100" }, { 40, 0, 0, "40/0" } }) {
        auto dragon = Dragon(0, 3);
        dragon->_maxLoveValue = c.max;
        Love(*dragon, c.love);
        const auto view = Open(dragon, DRAGON_PROP::UPGRADE);
        ASSERT_TRUE(view);
        view->SetData(dragon, 0);
        // The rise takes a second, so 1.1 s brings it to its end before the level is read.
        Advance(1.1, 0.05);
        EXPECT_NEAR(Level(*view), c.level, 1e-4) << c.love << "/" << c.max;
        EXPECT_EQ(Text(view->lblLoveValue), c.label);
        // The timer depends on the love alone: with 40 of 0 the gauge is at 0, yet the timer still
        // runs.
        EXPECT_EQ(view->IsInvoking("updatetime"), c.love >= 1) << "an empty gauge stops its timer";
    }
}

TEST_F(DragonPropViewTest, TheGaugeEasesOverASecondThenLandsExactlyAndReportsOnce)
{
    auto object = engine::SceneObject::Create("gauge");
    // The object stays inactive until waterMaterial is assigned, so that the component finds it
    // when activation sets up myMaterial, which is checked next.
    object->SetActive(false);
    objects.push_back(object);
    auto water = object->AddComponent<SimpleWater>();
    water->waterMaterial = engine::Material::Create("Custom/SimpleWater");
    object->SetActive(true);
    ASSERT_TRUE(water->myMaterial);
    // A plane has two rows of columns + 1 vertices, so one column gives 4.
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 4) << "one column by default";
    int completed = 0;
    water->WaterComplete = [&] { ++completed; };
    water->SetHeight(0.8f, false, false);
    Advance(0.5, 0.05);
    const float half = water->myMaterial->GetFloat("_WaterHeight");
    EXPECT_GT(half, 0.f);
    // The straight line would be at 0.4 after half a second. A sine ease-in has covered 1 - cos(45
    // degrees), about 0.29 of the way, which is roughly 0.23.
    EXPECT_LT(half, 0.4f) << "a sine ease-in is below the straight line at half time";
    Advance(0.6, 0.05);
    // By 1.1 s the rise is over. The height must be the target itself, not the last eased value,
    // and the callback must not repeat on the frames that follow.
    EXPECT_FLOAT_EQ(water->myMaterial->GetFloat("_WaterHeight"), 0.8f);
    EXPECT_EQ(completed, 1);
}

TEST_F(DragonPropViewTest, ThePlaneOfTwoColumnsHasSixVerticesFourTrianglesAndTwoColours)
{
    // A plane 100 wide and 50 high, centred on the origin, with the lower colour first and the
    // upper one second. Vertices run left to right along the bottom, then along the top.
    const auto mesh = SimpleWater::BuildPlane(100, 50, 2, { 0.2f, 0.2f, 0.2f, 1 }, { 1, 1, 1, 1 });
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "Water plane");
    const std::vector<engine::Vector3> vertices { { -50, -25, 0 }, { 0, -25, 0 }, { 50, -25, 0 }, { -50, 25, 0 }, { 0, 25, 0 }, { 50, 25, 0 } };
    ASSERT_EQ(mesh->Vertices().size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(mesh->Vertices()[i].x, vertices[i].x) << i;
        EXPECT_FLOAT_EQ(mesh->Vertices()[i].y, vertices[i].y) << i;
    }
    // Vertex 4 is the middle of the top row: halfway across, and at full height.
    EXPECT_FLOAT_EQ(mesh->UV()[4].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh->UV()[4].y, 1.f);
    // The vertex above i is i + 3, that is columns + 1 further on. Each column gives two triangles
    // with the same winding: 0,3,1 and 3,4,1 for the first, then 1,4,2 and 4,5,2.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int> { 0, 3, 1, 3, 4, 1, 1, 4, 2, 4, 5, 2 }));
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(mesh->Colors()[i].r, i < 3 ? 0.2f : 1.f) << i;
    EXPECT_FALSE(SimpleWater::BuildPlane(100, 50, 0, {}, {})) << "no columns, no mesh";
}

TEST_F(DragonPropViewTest, StepThreeWithFourOfFiveStonesIsShortAndCannotStepUp)
{
    // The price is read from the step being reached: a dragon on step 3 pays the 5 stones of the
    // step 4 row, not the 4 of its own.
    items->SeedPlayerItem(20702, 4);
    const auto view = Open(Dragon(0, 3), DRAGON_PROP::TALENT);
    ASSERT_TRUE(view);
    const auto page = view->talentPage.Get();
    EXPECT_EQ(Text(page->lblSoulCount), "tip.dragon.evolve.requirements [9D1E00]4[-]/5");
    // The slider shows steps and not stones: step 3 of 5 is 0.6, where 4 of 5 stones would be 0.8.
    EXPECT_NEAR(page->soulSlider.Get()->Value(), 0.6f, 1e-5);
    EXPECT_TRUE(Shown(page->btnAddSoul));
    EXPECT_TRUE(Shown(page->btnStep));
    EXPECT_FALSE(page->btnStep.Get()->IsEnabled());
    EXPECT_FALSE(Shown(page->btnEvolve));
    EXPECT_EQ(Text(page->lblStep), "common.stepup");

    items->SeedPlayerItem(20702, 5);
    // SetData reads the stones again. With 5 of 5 the count changes colour, the button for getting
    // more goes and the step button comes on.
    page->SetData(page->dragon);
    EXPECT_EQ(Text(page->lblSoulCount), "tip.dragon.evolve.requirements [9FDCB9]5[-]/5");
    EXPECT_FALSE(Shown(page->btnAddSoul));
    ASSERT_TRUE(page->btnStep.Get()->IsEnabled());
    server.ClearReceived();
    page->OnClickStep();
    Settle();
    // The reply does not switch the button back on, so a second tap cannot pay again before the
    // page has new data.
    EXPECT_FALSE(page->btnStep.Get()->IsEnabled()) << "off until the next refresh";
    EXPECT_EQ(Actions(), (std::vector<std::string> { "18" }));
}

TEST_F(DragonPropViewTest, ARefusedStepGivesTheButtonBack)
{
    items->SeedPlayerItem(20702, 5);
    const auto view = Open(Dragon(0, 3), DRAGON_PROP::TALENT);
    ASSERT_TRUE(view);
    const auto page = view->talentPage.Get();
    ASSERT_TRUE(page->btnStep.Get()->IsEnabled());
    // The server will refuse command 13409. The request must still go out, as the action list
    // below shows; the refusal is the server's, not the page's.
    server.SetError(13409, 1, "no");
    server.ClearReceived();
    page->OnClickStep();
    // Checked before Settle, while no reply has been handled: the click itself switches the button
    // off.
    EXPECT_FALSE(page->btnStep.Get()->IsEnabled()) << "while the request is on its way";
    Settle();
    EXPECT_EQ(Actions(), (std::vector<std::string> { "18" }));
    EXPECT_TRUE(page->btnStep.Get()->IsEnabled());
}

TEST_F(DragonPropViewTest, TheEvolveTabShowsEvolveAtStepFiveEvolvingAndTheLastStage)
{
    // Step 5 is the last of stage 0, so no stone price is left to show, the slider is full at 5 of
    // 5, and evolving takes the place of stepping.
    const auto view = Open(Dragon(0, 5), DRAGON_PROP::TALENT);
    ASSERT_TRUE(view);
    const auto page = view->talentPage.Get();
    EXPECT_EQ(Text(page->lblSoulCount), "");
    EXPECT_FLOAT_EQ(page->soulSlider.Get()->Value(), 1.f);
    EXPECT_TRUE(Shown(page->btnEvolve));
    EXPECT_FALSE(Shown(page->btnStep));
    EXPECT_EQ(Text(page->lblEvolve), "common.evolve");
    // The 5400 s come from the row of stage 1, step 0: the time is read from the stage being
    // entered.
    EXPECT_EQ(Text(page->lblEvolveTime), Formatter::FormatTime(5400, false));

    // The page is fed directly, without reopening the window, so each SetData must undo what the
    // state before it showed. The next stage in the text is the current one plus one.
    page->SetData(Dragon(0, 5, 1));
    EXPECT_FALSE(Shown(page->goButtonGroup));
    EXPECT_TRUE(Shown(page->lblStatus));
    EXPECT_EQ(Text(page->lblStatus), "tip.dragon.evolve.evolving dragon_name=dragon.1.name next_stage=common.dragonstage.1");

    // Stage 1 has no stage after it in the table, which makes this the final one.
    page->SetData(Dragon(1, 2));
    EXPECT_EQ(Text(page->lblStatus), "tip.dragon.evolve.final");
    EXPECT_FALSE(Shown(page->btnAddSoul));
    EXPECT_EQ(Text(page->lblSoulCount), "");
}

TEST_F(DragonPropViewTest, EvolvingWithGoldZeroSendsTheStageUpgradeAtOnce)
{
    const auto view = Open(Dragon(0, 5), DRAGON_PROP::TALENT);
    ASSERT_TRUE(view);
    server.ClearReceived();
    view->talentPage.Get()->OnClickEvolve();
    Settle();
    EXPECT_EQ(Actions(), (std::vector<std::string> { "11" }));
    // No effect is played and no second is waited for, unlike the upgrade with gold on the upgrade
    // page tested further down.
    EXPECT_FALSE(Shown(view->effectStageUpgrade));
}

TEST_F(DragonPropViewTest, ALevelUpOpensAtOnceOffTheUpgradePageAndAfterASecondOnIt)
{
    const auto dragon = Dragon(0, 3);
    const auto view = Open(dragon, DRAGON_PROP::SKILL);
    ASSERT_TRUE(view);
    dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::OPEN_DRAGON_UPGRADELEVEL, dragon));
    app.Step();
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG));
    // The dialog is hidden again, or the check that it is not open yet in the second half would
    // fail.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG));
    app.Step();

    // Page 0 is the upgrade page. Here the level-up effect plays first and the dialog waits for
    // it, so one frame later only the effect may be visible.
    view->tabPage.Get()->OpenPageAt(0, {});
    dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::OPEN_DRAGON_UPGRADELEVEL, dragon));
    app.Step();
    EXPECT_TRUE(Shown(view->effectLevelUp));
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG));
    Advance(1.1, 0.05);
    EXPECT_FALSE(Shown(view->effectLevelUp));
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG));
}

TEST_F(DragonPropViewTest, ClosingThePaymentDialogAfterTheJobEndedAsksForAllDragonsOnce)
{
    auto dragon = Dragon(0, 5, 1);
    // The view finds its job by id: stage_jw_id on the dragon must equal the worker's id. The job
    // is of the DRAGON_STAGE type, busy and halfway through, with 30 of its 60 s left.
    dragon->stage_jw_id = 77;
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = 77;
    job->type = WorkerType::DRAGON_STAGE;
    job->setStatus(WorkerStatus::BUSY);
    job->end_time = Settings::ServerTime() + 30;
    job->start_time = job->end_time - 60;
    city->City.workers.push_back(job);
    const auto view = Open(dragon, DRAGON_PROP::UPGRADE);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->hasWorker);
    EXPECT_TRUE(Shown(view->speedBar));
    EXPECT_TRUE(Shown(view->effectStageUpgrading));

    // The job disappears while the view still counts on it, as if it had ended behind the payment
    // dialog. Closing that dialog makes the view look again.
    city->City.workers.clear();
    const auto codes = SentBy([&] {
        // Sent twice, because only the first close may ask for the dragons; later ones must not
        // repeat the request.
        for (int i = 0; i < 2; ++i)
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>(std::string(WindowID::PAYMENT_DIALOG)));
    });
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 13408), 1);
    EXPECT_FALSE(Shown(view->speedBar));
    EXPECT_FALSE(Shown(view->effectStageUpgrading));
}

TEST_F(DragonPropViewTest, AStageUpgradeWithGoldWaitsASecondOnTheUpgradePageAndDiesWithTheView)
{
    const auto dragon = Dragon(0, 5);
    auto view = Open(dragon, DRAGON_PROP::UPGRADE);
    ASSERT_TRUE(view);
    server.ClearReceived();
    // The 5 is the gold. On the upgrade page the effect plays for a second and the command follows
    // when it ends.
    dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, dragon, 5));
    app.Step();
    EXPECT_TRUE(Shown(view->effectStageUpgrade));
    Advance(1.1, 0.05);
    Settle();
    EXPECT_FALSE(Shown(view->effectStageUpgrade));
    EXPECT_EQ(Actions(), (std::vector<std::string> { "11" }));

    server.ClearReceived();
    dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, dragon, 5));
    app.Step();
    // Destroyed while the second wait is running. The time then advanced is longer than that wait,
    // so a delayed call that outlived its view would show as an action.
    engine::SceneObject::DestroyImmediate(view->ObjectPtr());
    view.reset();
    Advance(1.5, 0.05);
    // With gold at 0 a living view would send at once, so this also proves that the view no longer
    // listens.
    dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, dragon, 0));
    Settle();
    EXPECT_TRUE(Actions().empty()) << "nothing is sent for a view that is gone";
}

TEST_F(DragonPropViewTest, ASecondSetDataOfTheSameTypeKeepsTheModel)
{
    engine::Resources::RegisterTemplate(std::string(DragonProxy::DEFAULT_DRAGON_MODEL), [](const std::shared_ptr<engine::SceneObject>& root) {
        // The model's DepthAdjust starts disabled, so finding it enabled later shows that the view
        // switched it on.
        root->AddComponent<DepthAdjust>()->SetEnabled(false);
    });
    const auto dragon = Dragon(0, 3);
    const auto view = Open(dragon, DRAGON_PROP::UPGRADE);
    ASSERT_TRUE(view);
    Advance(0.5, 0.05);
    const auto first = view->dragonPrefab.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_FLOAT_EQ(first->LocalScale().x, 50);
    ASSERT_TRUE(view->depth.Get());
    EXPECT_TRUE(view->depth.Get()->Enabled());
    // The pointer comparison below is the real check: a model loaded again would look the same but
    // be another object.
    view->SetData(dragon, 0);
    Advance(0.5, 0.05);
    EXPECT_EQ(view->dragonPrefab.Get(), first);
    EXPECT_EQ(view->preDragonType, 1);
}

TEST_F(DragonPropViewTest, AStageUpgradeOfAnotherTypeIsIgnored)
{
    const auto dragon = Dragon(0, 5);
    const auto view = Open(dragon, DRAGON_PROP::TALENT);
    ASSERT_TRUE(view);
    auto other = Seed(Info(2, S::IDLE, 1));
    const auto codes = SentBy([&] {
        // Gold 0 would be sent at once for the view's own dragon. Collecting every command, and
        // not just 13409, shows that a dragon of type 2 causes no traffic at all.
        dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, other, 0));
    });
    EXPECT_TRUE(codes.empty());
}

}
}

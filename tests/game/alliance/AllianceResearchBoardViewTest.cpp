// The research board through its template: the recommendation marker under its group and
// the running job's group, which hides once the job has no seconds left.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceResearchBoardView.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "game/city/CityProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameTemplates.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

// One research in each of two groups: 801 has type 1 and 803 type 2. The tests use 803, so a view
// that fell back to the first row or the first group would fail.
constexpr const char* RESEARCHS = "ID,TYPE,NAME,MAX_LEVEL\n"
                                  "801,1,alliance.research.801,5\n"
                                  "803,2,alliance.research.803,5\n";

// Runs the real template and mediator over proxies filled by hand, without a server. Recommend and
// Job have to be called before Open, because the view fills itself from the proxies while it
// opens. The application is declared before the proxies and the view, so it is built before them
// and destroyed after them.
class AllianceResearchBoardViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        gds->SetGDSText(GDS::GDS_alliance_research, RESEARCHS);
        // Only the header is given: the board is tested without level data.
        gds->SetGDSText(GDS::GDS_alliance_research_level, "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n");
        auto& facade = ZR::MVC::Facade::Instance();
        // The list's declared element type turns the three different pointers into the common
        // base, which lets one loop register them.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, proxy, city })
            facade.RegisterProxy(p);
        AllianceStoreTemplates::Register();
        Settings::SetServerTime(NOW - 1);
    }
    void TearDown() override
    {
        // The root is null when a test stopped before Open made it.
        if (root)
            engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
        testsupport::EmptyFacade();
    }
    void Open()
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceResearchBoardView::CONTENT_ID)));
        view = root->GetComponent<AllianceResearchBoardView>();
        ASSERT_TRUE(view);
        // Set-up empties the facade and registers only proxies, so finding the mediator here shows
        // that making the template's objects registered it.
        auto mediator = ZR::MVC::Facade::Instance().RetrieveMediator(AllianceResearchBoardViewMediator::NAME);
        ASSERT_TRUE(mediator);
        std::dynamic_pointer_cast<AllianceResearchBoardViewMediator>(mediator)->OnCreate({});
        app.StepFrames(1);
    }
    void Recommend(int32_t id)
    {
        ZRServer::ApiAllianceResearchVO r;
        r.type = id;
        r.level = 2;
        r.is_recommend = 1;
        proxy->SeedAllianceResearch(r);
    }
    // Seeds a running job that is tied to its research only through r_id in the content. The end
    // is the caller's, on the same clock as NOW.
    void Job(int32_t id, int32_t end)
    {
        ZRServer::ApiJobVO job;
        job.id = 77;
        job.type = 202;
        job.start_time = NOW - 10;
        job.end_time = end;
        job.status = 1;
        job.content = { { "r_id", id }, { "to_level", 3 } };
        city->SeedWorker(job, false);
    }

    static constexpr int32_t NOW = 1'800'000'000;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceResearchBoardView> view;
};

TEST_F(AllianceResearchBoardViewTest, WithoutARecommendationTheMarkerHidesAndTheNameIsNone)
{
    Open();
    EXPECT_FALSE(view->goRecommend.Get()->ActiveSelf());
    EXPECT_EQ(view->lblCurrentValue.Get()->Text(), "common.none");
    EXPECT_EQ(view->lblTotalValue.Get()->Text(), "0");
    EXPECT_FALSE(view->workerGroup.Get()->ActiveSelf());
    EXPECT_EQ(view->lblBattle.Get()->Text(), "common.battle");
}

TEST_F(AllianceResearchBoardViewTest, ABattleRecommendationPutsTheMarker75LeftOfTheBattleButton)
{
    Recommend(803);
    Open();
    auto marker = view->goRecommend.Get();
    EXPECT_TRUE(marker->ActiveSelf());
    // The label's parent is the button, so the expected place is worked out from the button's own
    // position and holds if the template moves it.
    EXPECT_FLOAT_EQ(marker->LocalPosition().x, view->lblBattle.Get()->Object()->Parent()->LocalPosition().x - 75);
    EXPECT_EQ(view->lblCurrentValue.Get()->Text(), "alliance.research.803");
    EXPECT_EQ(view->lblTotalValue.Get()->Text(), "2");
}

TEST_F(AllianceResearchBoardViewTest, TheJobGroupShowsItsResearchGroupAndHidesWhenNoSecondsAreLeft)
{
    // The clock was set to NOW - 1, so the job opens with three seconds left.
    Job(803, NOW + 2);
    Open();
    ASSERT_TRUE(view->workerGroup.Get()->ActiveSelf());
    EXPECT_EQ(view->lblDesc.Get()->Text(), "alliance.research.803");
    // The children of the effects object are named by research type, and 803 has type 2, so only
    // "2" may be active.
    EXPECT_TRUE(view->effects.Get()->Find("2")->ActiveSelf());
    EXPECT_FALSE(view->effects.Get()->Find("1")->ActiveSelf());
    EXPECT_TRUE(view->IsInvoking("UpdateTimeLeft"));
    // The server time is moved to the job's end, leaving zero seconds. The 1.1 seconds stepped
    // next give the repeating UpdateTimeLeft a chance to run and see it, hide the group and stop
    // itself.
    Settings::SetServerTime(NOW + 2);
    app.StepFor(1.1);
    EXPECT_FALSE(view->workerGroup.Get()->ActiveSelf()) << "before any finishworker";
    EXPECT_FALSE(view->IsInvoking("UpdateTimeLeft"));
}

}

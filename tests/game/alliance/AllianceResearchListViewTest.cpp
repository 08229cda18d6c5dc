// The research list of one group: its records with the recommended one first, its header
// and its rebuilds, through the scene tree of its template.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchListView.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "net/records/ServerResponseVO.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameTemplates.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRServer::ApiAllianceResearchVO;

// Production 801 and 802, battle 803; group 3 has no research.
constexpr const char* RESEARCHS = "ID,TYPE,NAME,MAX_LEVEL\n"
                                  "801,1,alliance.research.801,5\n"
                                  "802,1,alliance.research.802,4\n"
                                  "803,2,alliance.research.803,3\n";

// Fixture that builds the list view from its own template and reads it from the inside. SetUp
// fills the facade with the tables and the proxy and registers the templates, and Open then
// instantiates the view and hands its mediator a group. Tests seed the proxy before or after Open,
// then compare the view's rows and header labels. Seeding first tests the initial build, seeding
// later tests the rebuild on the change notification.
class AllianceResearchListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_alliance_research, RESEARCHS);
        // Just the header line: the level table exists but has no rows, so the levels in these
        // tests come from the seeds.
        gds->SetGDSText(GDS::GDS_alliance_research_level, "ID,TYPE,LEVEL,T,DR,DG,SU,SR,SG,RR,RG,EFFECTS\n");
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        // The facade and the fixture share this one proxy, so what a test seeds through the member
        // is what the view shows.
        facade.RegisterProxy(proxy);
        AllianceStoreTemplates::Register();
    }
    void TearDown() override
    {
        // The root is null when a test has already destroyed its tree and reset the pointer, so
        // the tree is not destroyed twice. It goes before the facade is emptied, while the
        // mediator is still registered.
        if (root)
            engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
        testsupport::EmptyFacade();
    }
    // Results go into members because gtest's ASSERT macros need a function that returns void.
    void Open(int group)
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceResearchListView::CONTENT_ID)));
        view = root->GetComponent<AllianceResearchListView>();
        ASSERT_TRUE(view);
        // The fixture registers no mediator itself, so instantiating the template must have made
        // one available under this name.
        mediator = std::dynamic_pointer_cast<AllianceResearchListViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(AllianceResearchListViewMediator::NAME));
        ASSERT_TRUE(mediator);
        // std::any keeps the exact type it is given, so the group has to go in as an int;
        // std::any_cast does not convert between integer types.
        mediator->OnCreate(std::any(group));
        app.StepFrames(1);
    }
    // The research id travels in the field named type, so 801 here is a research and not a group.
    // The record's own id is left unset.
    static ApiAllianceResearchVO Research(int32_t type, int32_t level, int32_t recommend = 0)
    {
        ApiAllianceResearchVO r;
        r.type = type;
        r.level = level;
        r.is_recommend = recommend;
        return r;
    }
    // The ids shown, row by row in order.
    std::vector<int32_t> Shown() const
    {
        std::vector<int32_t> ids;
        // The records are nested by row and need a cast back to their own type. The cast is
        // unchecked, so it holds only while the list carries research records.
        for (const auto& row : view->datas)
            for (const auto& record : row)
                ids.push_back(std::static_pointer_cast<ZRClient::AllianceResearchVO>(record)->id);
        return ids;
    }
    std::string Text(const engine::Weak<engine::UILabel>& label) const { return label.Get()->Text(); }

    // Declared first, so it is built before the scene objects below and outlives the fixture's
    // references to them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<AllianceResearchProxy> proxy { std::make_shared<AllianceResearchProxy>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceResearchListView> view;
    std::shared_ptr<AllianceResearchListViewMediator> mediator;
};

TEST_F(AllianceResearchListViewTest, TheRecommendedResearchOfTheGroupComesFirst)
{
    // 802 is seeded second and at level 0, yet its recommend flag puts it first. The header total
    // is 2 + 0 = 2.
    proxy->SeedAllianceResearchs(std::vector { Research(801, 2), Research(802, 0, 1) });
    Open(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t> { 802, 801 }));
    EXPECT_EQ(view->type, 1);
    EXPECT_EQ(Text(view->lblTotalValue), "2");
    EXPECT_EQ(Text(view->lblCurrentValue), "alliance.research.802");
    EXPECT_EQ(Text(view->lblTotal), "common.research.alliance.total: ");
    EXPECT_EQ(Text(view->lblCurrent), "   common.research.alliance.current: ");
    EXPECT_FALSE(view->emptyWarning.Get()->ActiveSelf());
}

TEST_F(AllianceResearchListViewTest, AnotherGroupsRecommendationIsOnlyInTheHeader)
{
    // 803 belongs to group 2, so it stays out of the rows but still counts in the header: 1 + 1 =
    // 2. 802 is not seeded and is still listed, because the rows come from the research table.
    proxy->SeedAllianceResearchs(std::vector { Research(801, 1), Research(803, 1, 1) });
    Open(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t> { 801, 802 }));
    EXPECT_EQ(Text(view->lblCurrentValue), "alliance.research.803");
    EXPECT_EQ(Text(view->lblTotalValue), "2");
}

TEST_F(AllianceResearchListViewTest, WithoutRecommendationTheHeaderSaysNoneAndAGroupWithoutRowsWarns)
{
    Open(3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(view->emptyWarning.Get()->ActiveSelf());
    EXPECT_EQ(Text(view->lblCurrentValue), "common.none");
    EXPECT_EQ(Text(view->lblTotalValue), "0");
}

TEST_F(AllianceResearchListViewTest, TheHeaderLabelsStandSideBySideFromTheBackground)
{
    Open(1);
    auto at = [](const engine::Weak<engine::UILabel>& l) { return l.Get()->ObjectPtr()->LocalPosition(); };
    auto width = [](const engine::Weak<engine::UILabel>& l) { return static_cast<float>(l.Get()->Width()); };
    // The background is 900 wide at x 0.
    EXPECT_FLOAT_EQ(at(view->lblTotal).x, (width(view->lblTotal) - 900) / 2 + 38);
    // Positions are label centres, so two labels touch when their centres are half the sum of
    // their widths apart. With widths of 100 and 50, the first centre is (100 - 900) / 2 + 38 =
    // -362 and the second is -362 + 75 = -287.
    EXPECT_FLOAT_EQ(at(view->lblTotalValue).x, at(view->lblTotal).x + (width(view->lblTotal) + width(view->lblTotalValue)) / 2);
    EXPECT_FLOAT_EQ(at(view->lblCurrent).x, at(view->lblTotalValue).x + (width(view->lblTotalValue) + width(view->lblCurrent)) / 2);
    EXPECT_FLOAT_EQ(at(view->lblCurrentValue).x, at(view->lblCurrent).x + (width(view->lblCurrent) + width(view->lblCurrentValue)) / 2);
    EXPECT_EQ(at(view->lblCurrentValue).y, at(view->lblTotal).y);
}

TEST_F(AllianceResearchListViewTest, AChangeRebuildsTheListAndOneAfterCloseDoesNothing)
{
    Open(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t> { 801, 802 }));
    // Seeding a list sends the change notification, and the open view has rebuilt by the time the
    // call returns, with no further frame stepped.
    proxy->SeedAllianceResearchs(std::vector { Research(802, 1, 1) });
    EXPECT_EQ(Shown(), (std::vector<int32_t> { 802, 801 }));
    EXPECT_EQ(Text(view->lblCurrentValue), "alliance.research.802");

    engine::SceneObject::DestroyImmediate(root);
    root.reset();
    // The fixture's own strong reference would keep the view alive, so it is dropped to leave the
    // mediator without one. The handler is then reached both directly and through the
    // notification.
    view.reset();
    EXPECT_NO_FATAL_FAILURE(mediator->allianceResearchChange());
    DefaultNotication::Send(DefaultNotication::ALLIANCE_RESEARCH_CHANGE);
}

TEST_F(AllianceResearchListViewTest, ACellTapOpensTheDetailWithItsRecord)
{
    Open(2);
    ASSERT_EQ(Shown(), (std::vector<int32_t> { 803 }));
    auto cells = root->GetComponentsInChildren<AllianceResearchItem>(false);
    ASSERT_FALSE(cells.empty());
    auto cell = cells.back();
    ASSERT_TRUE(cell->vo);
    EXPECT_EQ(cell->vo->id, 803);
    EXPECT_EQ(cell->lblLevel.Get()->Text(), "common.level.value") << "the level in the translation's {0}";
    // No window here: the view takes the message and opens nothing.
    EXPECT_EQ(cell->Object()->SendMessageUpwards(std::string(AllianceResearchItem::CLICK_MESSAGE), cell->vo, true), 1);
}

}

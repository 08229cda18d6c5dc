// The first-time tutorial's camera work on the map scene: the fogged candidate, the own
// castle and the teleport cell, and the city's smoke.
#include "tests/game/map/MapSceneFixture.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/map/MapMediator.h"
#include "game/quest/FTECommand.h"
#include "game/quest/JoinAllianceFTECommand.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "net/records/BookmarkRecords.h"
#include "net/records/MapRecords.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace maptest;

// Listens beside the real map mediator, so a test can count what the commands answer through the
// facade. Names are appended as they arrive and not cleared, so a count covers the time since
// SetUp.
struct Answers final : ZR::MVC::Mediator {
    Answers() : Mediator("FTECommandMapAnswers") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests out;
        // The lambdas capture this, so they may run only while this object lives. The fixture's
        // answers member holds it during the test.
        for (const char* name : { "gotoExploreFogCellOk", "GOTO_SELF_MAP_CASTLE_OK", "complete_teleport_fte" })
            out.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { seen.emplace_back(n->Name()); } });
        return out;
    }
    std::vector<std::string> seen;
};

class FTECommandMapTest : public MapSceneFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the view the mediator is built on has to exist by
        // then.
        MapSceneFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        mediator = std::make_shared<MapMediator>(view);
        facade.RegisterMediator(mediator);
        facade.RegisterMediator(answers);
        // The targets used below, 406,400 and 410,404, lie away from this starting cell, so a
        // camera that arrived can be told from one that never moved.
        ShowAt(400, 400);
    }
    static ZRServer::GPSResultVO At(int32_t x, int32_t y)
    {
        ZRServer::GPSResultVO p;
        p.x = x;
        p.y = y;
        return p;
    }
    // Opens the fog around one cell by seeding a view point of radius 1. The opening is small
    // enough that lifting 404,400 leaves 406,400 fogged, which the first test asserts before it
    // relies on it.
    void Lift(int32_t x, int32_t y)
    {
        ZRServer::ApiMapViewPoint v;
        v.x = x;
        v.y = y;
        v.type = 1;
        v.radius = 1;
        fog->SeedViewPoint(v, false);
    }
    size_t Heard(std::string_view name) const { return static_cast<size_t>(std::count(answers->seen.begin(), answers->seen.end(), name)); }
    // A missing cell and a cell without an object both give 0, so a zero alone does not prove that
    // the cell is on display.
    static size_t Markers(const std::shared_ptr<HexCell>& cell)
    {
        auto* object = cell ? cell->Object() : nullptr;
        return object ? object->GetComponents<TutorialSlotTargetMarker>().size() : 0;
    }

    std::shared_ptr<MapMediator> mediator;
    std::shared_ptr<Answers> answers { std::make_shared<Answers>() };
};

TEST_F(FTECommandMapTest, TheCameraGoesToTheFirstFoggedCandidateOnlyAndMarksItsCell)
{
    Lift(402, 400);
    Lift(404, 400);
    ZRServer::FindGPSListVO reply;
    // The first two candidates are lifted and the last two are fogged. Taking the first of the
    // list would lead to 402, taking the last to 408; only skipping the lifted ones and stopping
    // at the first fogged one gives 406.
    reply.gps_pos = { At(402, 400), At(404, 400), At(406, 400), At(408, 400) };
    ASSERT_FALSE(ZRClient::MapCellVO(402, 400, ZRGameVO::CurrentKid).IsFog());
    ASSERT_TRUE(ZRClient::MapCellVO(406, 400, ZRGameVO::CurrentKid).IsFog());
    FTECommand::FindCellCallBack(reply);
    // No answer at 0.9 s and one at 1.2 s puts the camera's arrival between the two.
    app.StepFor(0.9);
    EXPECT_EQ(Heard("gotoExploreFogCellOk"), 0u) << "the answer waits for the camera";
    app.StepFor(0.3);
    EXPECT_EQ(Heard("gotoExploreFogCellOk"), 1u);
    const ZRClient::MapCellVO third(406, 400, ZRGameVO::CurrentKid);
    app.Step();
    EXPECT_EQ(layer->center.x, third.worldx());
    EXPECT_EQ(layer->center.y, third.worldy());
    const auto cell = layer->FindCell(406, 400);
    // Stops the test here if the cell is not on display, since its object is dereferenced below.
    ASSERT_TRUE(cell);
    ASSERT_EQ(Markers(cell), 1u);
    EXPECT_EQ(cell->Object()->GetComponent<TutorialSlotTargetMarker>()->ID, "ExploreSmogCell");
    EXPECT_EQ(Markers(layer->FindCell(408, 400)), 0u);
}

TEST_F(FTECommandMapTest, TheOwnCastleIsAnsweredWhenTheCameraHasArrived)
{
    // The target comes from the city's own record, so the castle is placed before the command
    // runs.
    city->City.xCoord = 410;
    city->City.yCoord = 404;
    FTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("GOTO_SELF_MAP_CASTLE"));
    app.StepFor(0.9);
    EXPECT_EQ(Heard("GOTO_SELF_MAP_CASTLE_OK"), 0u);
    app.StepFor(0.3);
    EXPECT_EQ(Heard("GOTO_SELF_MAP_CASTLE_OK"), 1u);
    app.Step();
    EXPECT_EQ(layer->center.x, ZRClient::MapCellVO(410, 404, ZRGameVO::CurrentKid).worldx());
}

TEST_F(FTECommandMapTest, TheTeleportCellIsAnnouncedBeforeTheCameraMoves)
{
    const auto before = layer->center;
    JoinAllianceFTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("find_teleport_cell"));
    // Checked with no step after Execute, so the announcement has to be sent inside the call
    // itself and not from a later frame.
    EXPECT_EQ(Heard("complete_teleport_fte"), 1u);
    app.Step();
    EXPECT_EQ(layer->center.x, before.x) << "the camera starts after the announcement";
}

// The quick window's pages as they are asked for.
struct QuickPages final : IQuickWindow {
    std::vector<std::string> contents;
    std::vector<std::shared_ptr<GetAndUseItemData>> data;
    void Show(const std::string& contentId, std::any page) override
    {
        contents.push_back(contentId);
        // The pointer form of any_cast gives null for another type instead of throwing. The null
        // is stored too, so data and contents keep the same indexes.
        const auto* use = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&page);
        data.push_back(use ? *use : nullptr);
    }
};

TEST_F(FTECommandMapTest, TheTeleportWindowOffersTheItemForTheRecommendedCellOneAndAHalfSecondsLater)
{
    auto quick = std::make_shared<QuickPages>();
    Service<IQuickWindow>::Install(quick);
    // A failed ASSERT returns from the test early. The destructor still runs then, so the
    // installed window does not stay behind for the next test.
    struct Uninstall {
        ~Uninstall() { Service<IQuickWindow>::Install(nullptr); }
    } uninstall;
    auto alliance = std::make_shared<AllianceProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(alliance);
    alliance->RecommendX = 410;
    alliance->RecommendY = 404;
    JoinAllianceFTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("find_teleport_cell"));
    // The camera takes 1 s and the window follows 0.5 s later, at 1.5 s. The check at 1.45 s falls
    // just before it, the one at 1.6 s just after.
    app.StepFor(1.45);
    EXPECT_TRUE(quick->contents.empty()) << "the camera's second and the half second after it";
    const ZRClient::MapCellVO cell(410, 404, ZRGameVO::CurrentKid);
    EXPECT_EQ(layer->center.x, cell.worldx());
    EXPECT_EQ(layer->center.y, cell.worldy());
    app.StepFor(0.15);
    ASSERT_EQ(quick->contents, std::vector<std::string> { "getanduse_item_content" });
    const auto& offer = quick->data[0];
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->ids, std::vector<int32_t> { 20004 });
    // This any_cast throws when obj holds another type, so the exact vector type is part of what
    // is tested.
    EXPECT_EQ(std::any_cast<std::vector<int32_t>>(offer->obj), (std::vector<int32_t> { 410, 404, 0 }));
    EXPECT_EQ(offer->title, "");
    EXPECT_FALSE(offer->callback || offer->error || offer->selectItem);
    // Two more seconds would reveal a delayed call that opens the window again.
    app.StepFor(2);
    EXPECT_EQ(quick->contents.size(), 1u);
}

TEST_F(FTECommandMapTest, TheIntroShowsBothSmokesAndTheirHidingSwitchesThemOff)
{
    auto walls = engine::SceneObject::Create("walls", main);
    auto castle = engine::SceneObject::Create("castle", main);
    // Both effects start switched off, so finding them active proves that the intro switched them
    // on.
    walls->SetActive(false);
    castle->SetActive(false);
    game->city.Get()->wallsSmokeEffect = walls;
    game->city.Get()->castleSmokeEffect = castle;
    // initFTE is static and outlives a test, so it is put into a known state first.
    TutorialProxy::initFTE = false;
    FTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("initializeIntro"));
    EXPECT_TRUE(walls->ActiveSelf() && castle->ActiveSelf());
    // This is a new command object, so hiding the smoke cannot depend on anything the first one
    // kept in its members.
    FTECommand {}.Execute(std::make_shared<ZR::MVC::Notification>("hideCitySmoke"));
    EXPECT_FALSE(walls->ActiveSelf() || castle->ActiveSelf());
}

}

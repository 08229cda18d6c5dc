// The merchant station's income dialog: the payment interval and reward slots of its row,
// the phase countdown, the camping state from the HUD's march bars, and closing.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/city/Worker.h"
#include "game/hud/Chrome.h"
#include "game/hud/Left.h"
#include "game/hud/WorkerBar.h"
#include "game/mainscene/MainGame.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantVO.h"
#include "game/march/MarchSubType.h"
#include "game/march/MerchantStationIncomeView.h"
#include "game/march/MerchantTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/RewardListItem.h"
#include <string>
#include <vector>

namespace {

constexpr int32_t NOW = 1'767'000'000;
constexpr std::string_view STATION = "map_merchant_station_income_dialog";

// Each test opens the real dialog through the frame manager on a map cell made by Station. What
// the dialog knows about marches comes from the bars in left, which March fills, so the marches
// have to be in place before the texts are read.
class MerchantStationIncomeTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        MerchantTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        MerchantTemplates::AddTo(*lib);
        // The library is put under its path before PrefabManager is registered, so the manager can
        // find it from the start.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        // Station picks this row by its id 41. It has three fixed rewards and two random ones, and
        // 5400 s between payments. Item 9999 has no row of its own.
        gds->SetGDSText(GDS::GDS_guard_reward, "ID,REWARD_TIME,FIX_REWARD,RANDOM_REWARD\n"
                                               "41,5400,\"[{1,4001,5},{1,4002,1},{1,4003,2}]\",\"[{1,4004,1},{1,9999,1}]\"\n");
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        MakeFrame();
        Settle();
        Settings::SetServerTime(NOW);
        // The main scene's HUD with its march bars, held inactive so that none starts.
        auto main = engine::SceneObject::Create("MainGame");
        // Listed in objects so that TearDown destroys the scene and the HUD below it.
        objects.push_back(main);
        auto game = main->AddComponent<MainGame>();
        main->SetActive(false);
        auto hud = engine::SceneObject::Create("Chrome", main);
        hud->SetActive(false);
        auto chrome = hud->AddComponent<Chrome>();
        left = engine::SceneObject::Create("Left", hud)->AddComponent<Left>();
        chrome->left = left;
        game->chrome = chrome;
    }
    // The scene objects go first, while the tables and resources behind them still exist. Clearing
    // the resources last keeps this prefab library out of the next test.
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The station stands at (30, 40) with radius 3 and has 600 s to run. These numbers fix the
    // camping cases and the countdown texts.
    std::shared_ptr<ZRClient::MapCellVO> Station(MapMerchantStatus status)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(30, 40, 1);
        cell->merchant = std::make_shared<MapMerchantVO>();
        cell->merchant->coc_id = 41;
        cell->merchant->status = status;
        cell->merchant->buyRadius = 3;
        cell->merchant->startTime = NOW - 100;
        cell->merchant->endTime = NOW + 600;
        return cell;
    }
    std::shared_ptr<MerchantStationIncomeView> Open(const std::shared_ptr<ZRClient::MapCellVO>& cell)
    {
        // The cell travels as a std::any, which gives back its content only for the exact type put
        // in, here a shared pointer to a cell that is not const. The dialog and the test then
        // point to the same cell.
        ZRFrameManager::Instance()->Show(std::string(STATION), "map_merchant_station_income_content", std::any(cell), "popbigwindow");
        Settle();
        return Current<MerchantStationIncomeView>(STATION);
    }
    void March(MarchSubType type, int x, int y)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->marchWorker = std::make_shared<ZRClient::MarchWorker>();
        job->marchWorker->march_type = static_cast<int32_t>(type);
        job->marchWorker->end_x = x;
        job->marchWorker->end_y = y;
        auto bar = engine::SceneObject::Create("bar", left->ObjectPtr())->AddComponent<WorkerBar>();
        bar->worker = job;
        // The counter makes each key new, so several marches can stand side by side. It is not
        // reset when a test empties the dictionary.
        left->workerbarDic.Add("job" + std::to_string(++jobs), bar);
    }

    std::shared_ptr<Left> left;
    int jobs { 0 };
};

TEST_F(MerchantStationIncomeTest, TheRowFillsTheSlotsItHasAndHidesTheRest)
{
    auto view = Open(Station(MapMerchantStatus::OPEN));
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(STATION), "common.merchant.station.income");
    EXPECT_EQ(Text(view->tip), "dialogs.tips.businessman.station");
    EXPECT_EQ(Text(view->incomesTitle), "common.merchant.station.income.fix");
    EXPECT_EQ(Text(view->randomsTitle), "common.merchant.station.income.random");
    // 5400 s is 1 hour and 30 minutes.
    EXPECT_EQ(Text(view->simgleTime), "common.merchant.station.income.once.time: 1 common.hours 30 common.minutes ");
    ASSERT_EQ(view->incomes.size(), 4u);
    std::vector<bool> fixed, random;
    for (const auto& slot : view->incomes)
        fixed.push_back(Shown(slot));
    for (const auto& slot : view->randoms)
        random.push_back(Shown(slot));
    // Four slots for three fixed rewards leave the last one hidden. Of the two random rewards only
    // 4004 can be shown, so a single slot is visible.
    EXPECT_EQ(fixed, (std::vector<bool> { true, true, true, false }));
    EXPECT_EQ(random, (std::vector<bool> { true, false, false, false })) << "an item without a row is not shown";
    // The first fixed reward is {1,4001,5}, and its last number is the amount on the slot.
    EXPECT_EQ(Text(view->incomes[0].Get()->lblNumber), "5");
    // The station ends 600 s after NOW, and once Open has let the scene settle the text stands one
    // second below 00:10:00.
    EXPECT_EQ(Text(view->remainTime), "common.merchant.open time=00:09:59");
    EXPECT_TRUE(view->IsInvoking("refreshTime"));
}

TEST_F(MerchantStationIncomeTest, OnlyAResidingMarchEndingWithinTheRadiusCamps)
{
    struct Case {
        const char* what;
        MarchSubType type;
        int x, y;
        std::string text;
    };
    // From (30, 40) the cell (33, 40) is 3 away and still counts, while (34, 40) is 4 away. The
    // gathering march is only 1 away, so its type alone rules it out.
    const std::vector<Case> cases {
        { "residing at the radius", MarchSubType::RESIDE, 33, 40, "common.camping" },
        { "residing one further", MarchSubType::RESIDE, 34, 40, "common.merchant.none.station" },
        { "gathering inside", MarchSubType::GATHER, 31, 40, "common.merchant.none.station" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the residing march of the first case would still be found in the second.
        left->workerbarDic = {};
        March(c.type, c.x, c.y);
        auto view = Open(Station(MapMerchantStatus::OPEN));
        ASSERT_TRUE(view);
        // Called directly so that the camping text is worked out now, without waiting for the
        // repeating call.
        view->refreshTime();
        EXPECT_EQ(Text(view->nextTime), c.text);
        // The dialog is closed and a frame run before the next case opens it again for another
        // cell.
        ZRFrameManager::Instance()->Hide(std::string(STATION));
        app.Step();
    }
}

TEST_F(MerchantStationIncomeTest, APreparingStationCountsDownToItsOpening)
{
    // This march resides on the station's own cell and would camp at an open station. While the
    // station prepares, the text must still be the one without a time.
    March(MarchSubType::RESIDE, 30, 40);
    auto view = Open(Station(MapMerchantStatus::PREPARE));
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->remainTime), "common.merchant.close time=00:09:59");
    EXPECT_EQ(Text(view->nextTime), "common.merchant.none.station.time");
}

TEST_F(MerchantStationIncomeTest, AClosedStationClosesTheDialogOnTheNextTick)
{
    auto cell = Station(MapMerchantStatus::OPEN);
    auto view = Open(cell);
    ASSERT_TRUE(view);
    // The change reaches the dialog through the shared cell. The dialog is still open right after
    // it, because the status is only looked at on a tick.
    cell->merchant->status = MapMerchantStatus::CLOSE;
    EXPECT_TRUE(IsOpen(STATION));
    // Frames of a full second let the repeating refreshTime come due within the two steps.
    app.GetClock().SetFrameLength(1.0);
    app.Step();
    app.Step();
    EXPECT_FALSE(IsOpen(STATION));
}

}

// The quick shop in the quick window against the devserver: the rows of what is missing,
// the price and its rounding, the explanation line, the refreshes, and what buying does
// with and without a job.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/reward/GoldPrice.h"
#include "core/services/IGameConfigGDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/Worker.h"
#include "game/items/QuickShop.h"
#include "game/items/QuickShopMediator.h"
#include "game/items/QuickShopTemplate.h"
#include "game/items/QuickShopVO.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"

namespace {

constexpr int32_t INSTANT_JOB = 13051;
// A fixed server time, from which Job derives its start and end, so the remaining seconds do not
// depend on when the test runs.
constexpr int32_t NOW = 1767000000;

// Food at 0.002 gold a unit: 200 cost 0.4, 1450 cost 2.9; stone at 0.01; time at 0.1 a
// second before the discount.
class PriceTable final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return 5; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override
    {
        if (name == "Time")
            return 0.1f;
        if (name == "Food")
            return 0.002f;
        if (name == "Stone")
            return 0.01f;
        // Wood and ore end up here and so add nothing to a price. A shortage of 1200 wood, 150
        // stone and 7 ore costs the stone's 1.5 gold, shown as 1.
        return std::nullopt;
    }
};

constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40404,401,1,item.hammer,icon_hammer,,,,,1,1,0,,0,0\n"
                              "40405,401,1,item.saw,icon_saw,,,,,1,1,0,,0,0\n"
                              "40406,401,1,item.rope,icon_rope,,,,,1,1,0,,0,0\n";
// 40406 is not sold.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,40404,1,10,10,0\n"
                              "1,40405,2,7,7,0\n";
// Research 1001 is the one Job puts into its research worker; its name turns up in the description
// line as the building placeholder.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n"
                                 "1001,1,research.farm.I,5\n";

// Opens the quick shop inside a real quick window, with prices from PriceTable and the tables
// above. Tests set the holdings, open a record, and read the result back as short strings through
// Rows and Price; purchases arrive either as requests at the test server or as entries in paid.
class QuickShopTest : public cataloguetest::CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        QuickShopTemplate::Register();
        auto lib = std::make_shared<PrefabLib>();
        QuickShopTemplate::AddTo(*lib);
        // The library has to be registered, with the quick shop's template in it, before the first
        // Show asks for the content by its id.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        gds->SetGDSText(GDS::GDS_research, RESEARCH);
        Service<IGameConfigGDS>::Install(std::make_shared<PriceTable>());
        Settle();
        Settings::SetServerTime(NOW);
        Hold(0, 0, 0, 0);
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        // Destroyed at once instead of at the next step, so the window is gone before the services
        // and the base fixture it uses are taken down.
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        Service<IGameConfigGDS>::Install(nullptr);
        CatalogueTest::TearDown();
    }
    // Writes straight into the player record and sends no notification. An open view therefore
    // keeps its old numbers until a test sends one, which the stale price test depends on.
    void Hold(int64_t food, int64_t wood, int64_t stone, int64_t ore)
    {
        auto& p = *player->playerVO;
        p.food = food;
        p.wood = wood;
        p.stone = stone;
        p.ore = ore;
    }
    // Hides the window and steps first, so that successive cases in a loop do not see the previous
    // case's content. Gives null if the content shown is not a QuickShop.
    std::shared_ptr<QuickShop> Open(const ZRView::QuickShopPtr& record)
    {
        quick->forceHide();
        app.Step();
        quick->Show(std::string(ContentID::QUICK_SHOP), record);
        app.Step();
        return std::dynamic_pointer_cast<QuickShop>(quick->subContent);
    }
    // A shortage that notes what its callback got.
    ZRView::QuickShopPtr Shortage(int64_t food, int64_t wood, int64_t stone, int64_t ore, int32_t item = 0, int32_t count = 0, int32_t item2 = 0,
        int32_t count2 = 0)
    {
        // The amounts are what is needed, not what is missing: 500 food with 300 held makes
        // DiffFood 200. The callback captures the fixture, so the record must not be used after
        // it.
        return std::make_shared<ZRView::QuickShopVO>(
            nullptr, food, wood, stone, ore,
            [this](const ZRView::QuickShopVO& record, int32_t gold) {
                paid.push_back("food " + std::to_string(record.DiffFood()) + " gold " + std::to_string(gold));
            },
            item, count, item2, count2);
    }
    static ZRClient::WorkerPtr Job(WorkerType type, int32_t secondsLeft)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = 5001;
        job->type = type;
        // Counted from the server time at the moment of the call, so that time must be set first.
        // Zero seconds gives a job that has just ended.
        job->end_time = Settings::ServerTime() + secondsLeft;
        job->start_time = job->end_time - 7200;
        job->resDuration = 7200;
        // Building and research jobs get the details that name them. Other types stay without, and
        // their description line is expected to have no placeholders.
        if (type == WorkerType::BUILDING) {
            job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
            job->buildingWorker->b_type = 1016;
            job->buildingWorker->to_level = 3;
        } else if (type == WorkerType::RESEARCH) {
            job->researchWorker = std::make_shared<ZRClient::ResearchWorker>();
            job->researchWorker->t_id = 1001;
            job->researchWorker->to_level = 2;
        }
        return job;
    }
    // No needs and no callback, so what is shown and sent comes from the job alone. A test may
    // still set a need on the returned record.
    static ZRView::QuickShopPtr Busy(const ZRClient::WorkerPtr& job) { return std::make_shared<ZRView::QuickShopVO>(job, 0, 0, 0, 0, nullptr, 0, 0, 0, 0); }

    // "row=text ..." of the rows shown, in the template's order.
    static std::string Rows(const QuickShop& view)
    {
        std::string text;
        // The array fixes the order of the output. With 2 of the first item and 200 food missing
        // the result is "item=2 food=200".
        const std::pair<const engine::Weak<engine::SceneObject>*, const engine::Weak<engine::UILabel>*> rows[] = { { &view.time, &view.lblTime },
            { &view.item, &view.lblItem }, { &view.item2, &view.lblItem2 }, { &view.food, &view.lblFood }, { &view.wood, &view.lblWood },
            { &view.stone, &view.lblStone }, { &view.ore, &view.lblOre } };
        for (const auto& [row, label] : rows)
            if (row->Get()->ActiveSelf())
                text += (text.empty() ? "" : " ") + row->Get()->Name() + "=" + label->Get()->Text();
        return text;
    }
    // The gold shown, or "free".
    static std::string Price(const QuickShop& view)
    {
        // Exactly one of the gold box and the free button should be active. Otherwise the odd text
        // returned matches no expected price, so the comparison fails and says why.
        const bool box = view.goldContainer.Get()->Object()->ActiveSelf();
        const bool free = view.btnFree.Get()->Object()->ActiveSelf();
        if (box == free)
            return "both or neither";
        return free ? "free" : view.lblGold.Get()->Text();
    }

    std::shared_ptr<QuickWindow> quick;
    std::vector<std::string> paid;
};

}

TEST_F(QuickShopTest, AShortageShowsWhatIsMissingAndItsPrice)
{
    struct Case {
        const char* name;
        // A function instead of a finished record, because the table is built before the loop sets
        // the holdings for its case.
        std::function<ZRView::QuickShopPtr(QuickShopTest&)> record;
        std::vector<std::pair<int32_t, int32_t>> held;
        const char* rows;
        const char* price;
        const char* desc;
    };
    // Amounts are summed first and then rounded down, but a cost above zero is at least 1. For 200
    // food, 0.4 becomes 1; for 1450 food, 2.9 becomes 2. Two hammers at 10 plus 200 food make 20.4
    // and so 20; rounding the food by itself would have given 21.
    const Case cases[] = {
        { "500 food needed, 300 held: 200 at 0.4 gold costs 1", [](auto& t) { return t.Shortage(500, 0, 0, 0); }, {}, "food=200", "1",
            "quickshop.rss.missing" },
        { "2.9 gold costs 2", [](auto& t) { return t.Shortage(1750, 0, 0, 0); }, {}, "food=1,450", "2", "quickshop.rss.missing" },
        { "item 40404: 3 needed, 1 held, 10 a piece", [](auto& t) { return t.Shortage(0, 0, 0, 0, 40404, 3); }, { { 40404, 1 } }, "item=2", "20",
            "quickshop.rss.missing" },
        { "items and resources add up before the rounding", [](auto& t) { return t.Shortage(500, 0, 0, 0, 40404, 3); }, { { 40404, 1 } },
            "item=2 food=200", "20", "quickshop.rss.missing" },
        { "the second item", [](auto& t) { return t.Shortage(0, 0, 0, 0, 0, 0, 40405, 4); }, {}, "item2=4", "28", "quickshop.rss.missing" },
        { "an item not sold costs nothing", [](auto& t) { return t.Shortage(0, 0, 0, 0, 40406, 2); }, {}, "item=2", "free", "quickshop.rss.missing" },
        { "the food held, the rest missing; wood and ore have no price", [](auto& t) { return t.Shortage(300, 1200, 150, 7); }, {},
            "wood=1,200 stone=150 ore=7", "1", "quickshop.rss.missing" },
        { "needs already covered", [](auto& t) { return t.Shortage(300, 0, 0, 0, 40404, 1); }, { { 40404, 1 } }, "", "free", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(300, 0, 0, 0);
        for (const auto& [id, count] : c.held)
            items->SeedPlayerItem(id, count);
        auto view = Open(c.record(*this));
        ASSERT_TRUE(view);
        EXPECT_EQ(Rows(*view), c.rows);
        EXPECT_EQ(Price(*view), c.price);
        // A record whose needs are covered from the start gets an empty line. That differs from
        // needs that become covered while the view is open, where the earlier line stays.
        EXPECT_EQ(view->lblDesc.Get()->Text(), c.desc);
        EXPECT_EQ(view->lblFree.Get()->Text(), "common.free");
        // Takes the stacks away again, so the next case starts without items unless it names some.
        for (const auto& [id, count] : c.held)
            items->SeedPlayerItem(id, 0);
    }
}

TEST_F(QuickShopTest, ABusyJobShowsItsTimeAndNamesItself)
{
    // Taken from the game code, yet the first row's "00:05:00" holds only if this is 300 seconds.
    // A job with exactly that much left already counts as free.
    const int32_t free = CityProxy::getBuildingFreeTime();
    struct Case {
        const char* name;
        WorkerType type;
        int32_t left;
        bool missing;
        const char* rows;
        std::string price;
        const char* desc;
    };
    // Time prices go through the same res2Gold as the view, so the discount is not repeated here.
    // The research and barracks jobs have just 60 seconds left and still cost gold: the free time
    // is for building jobs. A job with 0 seconds left counts as no job, so 50 stone at 0.5 gold
    // gives a price of 1.
    const Case cases[] = {
        { "a building job within its free time", WorkerType::BUILDING, free, false, "time=00:05:00", "free",
            "quickshop.job.busy building=building.farm.name level=3 type=quickshop.type.building" },
        { "a building job past it", WorkerType::BUILDING, 3600, false, "time=01:00:00",
            std::to_string(Utils::floorToInt(Utils::res2Gold("Time", 3600))), "quickshop.job.busy building=building.farm.name level=3 type=quickshop.type.building" },
        { "a research job, resources missing too", WorkerType::RESEARCH, 60, true, "time=00:01:00 stone=50",
            std::to_string(Utils::floorToInt(Utils::res2Gold("Time", 60) + Utils::res2Gold("Stone", 50))),
            "quickshop.job.and.rss building=research.farm.I level=2 type=quickshop.type.research" },
        { "another job: no placeholders", WorkerType::BARRACKS, 60, false, "time=00:01:00", std::to_string(Utils::floorToInt(Utils::res2Gold("Time", 60))),
            "quickshop.job.busy" },
        { "a job without time left: the time row hides", WorkerType::BUILDING, 0, true, "stone=50", "1", "quickshop.rss.missing" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Busy(Job(c.type, c.left));
        // SetUp left the player with no stone, so the whole 50 is missing.
        record->needStone = c.missing ? 50 : 0;
        auto view = Open(record);
        ASSERT_TRUE(view);
        EXPECT_EQ(Rows(*view), c.rows);
        EXPECT_EQ(Price(*view), c.price);
        EXPECT_EQ(view->lblDesc.Get()->Text(), c.desc);
    }
}

TEST_F(QuickShopTest, TheRowsAndThePriceFollowTheHoldingsAndTheCountdown)
{
    Hold(300, 0, 0, 0);
    auto view = Open(Shortage(500, 0, 0, 0));
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), "food=200");
    Hold(450, 0, 0, 0);
    // The notification alone must refresh the view; no step is made before the checks. With 50
    // food missing the cost is 0.1, which still shows as 1.
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Rows(*view), "food=50");
    EXPECT_EQ(Price(*view), "1");
    Hold(500, 0, 0, 0);
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Rows(*view), "");
    EXPECT_EQ(Price(*view), "free");
    EXPECT_EQ(view->lblDesc.Get()->Text(), "quickshop.rss.missing") << "nothing missing keeps the line";

    // Ten seconds above the free time, so the job has a price at first.
    const auto job = Job(WorkerType::BUILDING, 310);
    view = Open(Busy(job));
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), "time=00:05:10");
    EXPECT_NE(Price(*view), "free");
    // Ten seconds on, within the free time (the setter keeps one second more).
    Settings::SetServerTime(Settings::ServerTime() + 10 - 1);
    // The 310 seconds have shrunk to 300, exactly the free time, so this refresh must swap the
    // price for the free button.
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    EXPECT_EQ(Rows(*view), "time=00:05:00");
    EXPECT_EQ(Price(*view), "free");
}

TEST_F(QuickShopTest, BuyingFinishesTheJobOrHandsTheGoldToTheCaller)
{
    const int32_t free = CityProxy::getBuildingFreeTime();
    struct Case {
        const char* name;
        std::function<ZRView::QuickShopPtr(QuickShopTest&)> record;
        std::vector<int32_t> sent;
        std::string body;
        std::vector<std::string> paid;
    };
    // The request carries the job's id, its seconds left and the gold: 300 - 20 gives 280 with 0
    // gems. Without a job nothing is sent and the callback gets the gold instead, even when it is
    // 0. A record with neither does nothing except close the window.
    const Case cases[] = {
        { "a building job within its free time: 13051 with 0 gold", [free](auto&) { return Busy(Job(WorkerType::BUILDING, free - 20)); }, { INSTANT_JOB },
            R"({"jw_id":5001,"time":280,"gems":0})", {} },
        { "a job past it: the gold of its time", [](auto&) { return Busy(Job(WorkerType::RESEARCH, 600)); }, { INSTANT_JOB },
            R"({"jw_id":5001,"time":600,"gems":)" + std::to_string(Utils::floorToInt(Utils::res2Gold("Time", 600))) + "}", {} },
        { "a shortage: the callback with the resources' and items' gold", [](auto& t) { return t.Shortage(500, 0, 0, 0, 40404, 3); }, {}, "none",
            { "food 200 gold 20" } },
        { "needs covered: the callback with 0", [](auto& t) { return t.Shortage(100, 0, 0, 0); }, {}, "none", { "food 0 gold 0" } },
        { "neither job nor callback: nothing", [](auto&) { return std::make_shared<ZRView::QuickShopVO>(); }, {}, "none", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(300, 0, 0, 0);
        // One hammer held, so the shortage case that needs 3 is missing 2: 20 gold, and with the
        // 0.4 for food still 20.
        items->SeedPlayerItem(40404, 1);
        paid.clear();
        // Forgets the requests of earlier cases and of the setup, since Body would otherwise find
        // an old one where "none" is expected.
        server.ClearReceived();
        auto view = Open(c.record(*this));
        ASSERT_TRUE(view);
        // Clicks whichever of the two controls is active, as a player could, and collects the ids
        // of the requests sent meanwhile.
        const auto sent = SentBy([&] { engine::UICamera::Notify(Price(*view) == "free" ? view->btnFree.Get()->Object() : view->goldContainer.Get()->Object(), "OnClick"); });
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Body(INSTANT_JOB), c.body);
        EXPECT_EQ(paid, c.paid);
        // Request and callback are checked before this step, the closing of the window after it.
        app.Step();
        EXPECT_FALSE(quick->IsShowUI()) << "the quick window closes";
    }
}

TEST_F(QuickShopTest, ThePriceIsWorkedOutAgainAtTheMomentOfBuying)
{
    Hold(300, 0, 0, 0);
    auto view = Open(Shortage(1750, 0, 0, 0));
    ASSERT_TRUE(view);
    EXPECT_EQ(Price(*view), "2");
    // Food arrived without a refresh: the shown price is stale, the paid one is not.
    Hold(1300, 0, 0, 0);
    // Called directly, with no refresh in between. Now 1300 of 1750 food are held, so 450 are
    // missing: 0.9 gold, raised to 1, where the label still says 2.
    view->OnBuy();
    EXPECT_EQ(paid, std::vector<std::string> { "food 450 gold 1" });
}

TEST_F(QuickShopTest, TheRecordMayComeAsAValueAnythingElseShowsNothingToPay)
{
    Hold(300, 0, 0, 0);
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    // Passed as a plain QuickShopVO, while the other tests pass a shared pointer; the view must
    // accept both. With 300 of 500 food and no hammer held, 200 food and both hammers are missing.
    quick->Show(std::string(ContentID::QUICK_SHOP), ZRView::QuickShopVO(nullptr, 500, 0, 0, 0, nullptr, 40404, 2, 0, 0));
    app.Step();
    auto view = std::dynamic_pointer_cast<QuickShop>(quick->subContent);
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), "item=2 food=200");
    EXPECT_EQ(view->icoItem.Get()->Object()->LocalScale().x, -1) << "right to left the item picture is mirrored";
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);

    quick->forceHide();
    app.Step();
    // A string is neither accepted form. The view still opens, but as if nothing were needed: no
    // rows, the free button and an empty line.
    quick->Show(std::string(ContentID::QUICK_SHOP), std::string("no record"));
    app.Step();
    view = std::dynamic_pointer_cast<QuickShop>(quick->subContent);
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), "");
    EXPECT_EQ(Price(*view), "free");
    EXPECT_EQ(view->lblDesc.Get()->Text(), "");
    // With no record there is neither a job to finish nor a callback to run, so OnBuy must cope
    // with that and go straight to closing.
    view->OnBuy();
    app.Step();
    EXPECT_FALSE(quick->IsShowUI()) << "buying nothing still closes";
}

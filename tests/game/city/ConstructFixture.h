/*
 * Gives the dialogs a small city whose buildings, prices and stocks are known, so that a test can
 * work out each cost by hand. SetUp builds on the catalogue fixture, replaces its static tables,
 * installs the gold prices, registers the templates and makes the frame and the quick window; it
 * then clears the recorded lines so that a test starts with none. A derived fixture supplies its
 * level rows, which are turned into table text during SetUp. Tests then change the city and the
 * player directly, open a page, tap its buttons and read what was sent. The price service is
 * shared beyond the fixture, so TearDown removes it.
 */
#pragma once
// The build list and the construct dialog on a real frame against the devserver: the
// catalogue's models and journal, a building table of the test's own, the pages'
// templates, the quick window and the notifications these dialogs send.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/services/IGameConfigGDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildDetailTemplates.h"
#include "game/city/BuildListTemplates.h"
#include "game/city/BuildingProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/items/QuickShopTemplate.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/alert/AlertVO.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/screen/ZRScreen.h"
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace constructtest {

// ID, TYPE, LOCATION, ORDER, MAX_AMOUNT, MAX_LEVEL. 1002 is the type the devserver's
// instant construction replies with; it and the embassy stand on no slot of the build list.
inline constexpr const char* BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                         "1,Castle,0,1,1,25\n"
                                         "2,Walls,0,2,1,25\n"
                                         "3,WatchTower,0,3,1,25\n"
                                         "5,Barracks,0,7,1,25\n"
                                         "6,Stables,0,5,1,25\n"
                                         "9,Market,0,9,1,3\n"
                                         "14,College,0,4,1,25\n"
                                         "16,Farm,1,16,3,40\n"
                                         "17,LoggingCamp,1,15,6,40\n"
                                         "20,MilitaryTent,1,20,0,40\n"
                                         "21,Miracle,0,21,1,10\n"
                                         "10,Embassy,2,10,1,40\n"
                                         "1002,Hall,2,30,1,4\n";

// One level row of the building level table (29 columns by position).
struct Level {
    // Zero defaults let a test name just the fields it cares about. The order here is not quite
    // the column order: the second item is declared last and also written last, after six filler
    // columns.
    int32_t type { 0 };
    int32_t level { 0 };
    int32_t time { 0 };
    int64_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    int32_t item { 0 }, itemCount { 0 };
    int32_t req1 { 0 }, req1Level { 0 }, req2 { 0 }, req2Level { 0 };
    int32_t xp { 0 }, power { 0 };
    int32_t effect1 { 0 }, value1 { 0 }, effect2 { 0 }, value2 { 0 };
    int32_t item2 { 0 }, itemCount2 { 0 };

    std::string Row() const
    {
        // Adds the comma after each value; the closing itemCount2 is written without it, so that
        // no thirtieth column appears.
        auto n = [](auto v) { return std::to_string(v) + ","; };
        // The loader goes by position, so the fillers matter: 21 columns up to value2, then four
        // zeros and two empty ones, then the second item and its count, 29 in total.
        return n(type) + "t," + n(level) + "0," + n(time) + n(food) + n(wood) + n(stone) + n(ore) + n(item) + n(itemCount) + n(req1) + n(req1Level)
            + n(req2) + n(req2Level) + n(xp) + n(power) + n(effect1) + n(value1) + n(effect2) + n(value2) + "0,0,0,0,,," + n(item2)
            + std::to_string(itemCount2) + "\n";
    }
};

inline std::string LevelTable(const std::vector<Level>& levels)
{
    // The first line holds the place of the column names. With no rows the table is this line
    // alone, which is what the default Levels gives.
    std::string text = "header\n";
    for (const auto& l : levels)
        text += l.Row();
    return text;
}

// Gold a unit: food and wood 0.01, stone 0.02, ore 0.05, a second 0.1 (with the usual
// discount of time).
struct Prices final : IGameConfigGDS {
    // Fixed values keep the expected gold in a test independent of the real configuration.
    int32_t chat_wait_time() override { return 0; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override
    {
        // The comparison is by content, since name is a string_view. The values are prices for one
        // unit, so 1,000 stone comes to 20 gold.
        for (const auto& [n, v] : { std::pair("Food", 0.01f), std::pair("Wood", 0.01f), std::pair("Stone", 0.02f), std::pair("Ore", 0.05f),
                 std::pair("Time", 0.1f) })
            if (name == n)
                return v;
        // A name outside the five has no price, which is different from a price of 0.
        return std::nullopt;
    }
};

// The notifications these dialogs send, as text.
class SentNotes final : public ZR::MVC::Mediator {
public:
    // Keeps one line per notification heard, in order of arrival.
    SentNotes() : Mediator("ConstructSent") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ResQuickGetNotication::RES_QUICK_GET, [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification of another class under the same name is written as -1 and
                      // does not crash the handler.
                      auto q = std::dynamic_pointer_cast<ResQuickGetNotication>(n);
                      lines.push_back("res_quick_get " + std::to_string(q ? static_cast<int32_t>(q->itemType) : -1));
                  } },
            { GotoSlotNotication::GOTO_SLOT, [this](const ZR::MVC::NotificationPtr& n) {
                 auto g = std::dynamic_pointer_cast<GotoSlotNotication>(n);
                 // Here -100 marks the wrong class, so it cannot be mistaken for slot 0.
                 lines.push_back("goto_slot " + std::to_string(g ? g->slot : -100));
             } } };
    }
};

// Derived fixtures override Levels to bring their own rows; the rest of the setup is shared.
class ConstructTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        // A table of the test's own: a fresh static data model, the city's buildings again.
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, cataloguetest::ITEMS);
        gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
        // Levels is virtual and reaches the derived override because SetUp runs after
        // construction; called from this class's constructor it would give the empty default.
        gds->SetGDSText(GDS::GDS_building_levels, LevelTable(Levels()));
        // Registered once the three tables have their text.
        facade.RegisterProxy(gds);
        facade.RegisterProxy(properties);
        facade.RegisterProxy(std::make_shared<BuildingProxy>());
        facade.RegisterProxy(netProxy);
        facade.RegisterMediator(notes);
        Service<IGameConfigGDS>::Install(std::make_shared<Prices>());

        FrameTemplates::Register();
        BuildListTemplates::Register();
        BuildDetailTemplates::Register();
        QuickShopTemplate::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        BuildListTemplates::AddTo(*lib);
        BuildDetailTemplates::AddTo(*lib);
        QuickShopTemplate::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        MakeFrame();
        // The quick window is instantiated apart from the frame and added to the fixture's
        // objects.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
        // Ample stocks, 500 gold and one building, the Castle at level 5 on slot 0, are the
        // starting point; a test lowers or adds what it needs.
        Resources(100000, 100000, 100000, 100000);
        player->playerVO->gold = 500;
        SetBuildings({ { 1, 1, 5, 0 } });
        // One frame passes before the two lists are cleared, so lines caused by the setup itself
        // do not reach the test.
        app.Step();
        journal->lines.clear();
        notes->lines.clear();
    }
    void TearDown() override
    {
        DestroyObjects();
        // Installing null takes the prices out again, so they do not carry over into another test.
        Service<IGameConfigGDS>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The levels of the test's types; a test adds its own rows through ExtraLevels.
    virtual std::vector<Level> Levels() const { return {}; }

    struct Standing {
        // Tests write these in braces by position, so { 1, 1, 5, 0 } is id 1, type 1, level 5,
        // slot 0.
        int64_t id;
        int32_t type;
        int32_t level;
        int32_t slot;
    };
    // The city holds exactly these buildings and no job.
    void SetBuildings(const std::vector<Standing>& list)
    {
        // The old jobs are dropped together with the buildings, so no slot stays busy from an
        // earlier state.
        city->City.workers.clear();
        // Walks a copy of the list, because RemoveBuilding changes the original during the loop.
        for (const auto& b : std::vector(city->City.buildings))
            city->City.RemoveBuilding(b);
        std::vector<ZRServer::ApiBuildingVO> records;
        for (const auto& s : list)
            records.push_back(Building(s.id, s.type, s.level, s.slot));
        // The records are seeded in one call, after the old buildings are gone.
        city->SeedBuildings(records);
    }
    void Resources(int64_t food, int64_t wood, int64_t stone, int64_t ore)
    {
        auto& p = *player->playerVO;
        p.food = food;
        p.wood = wood;
        p.stone = stone;
        p.ore = ore;
    }
    // A busy building job on a slot, ending in seconds from now.
    ZRClient::WorkerPtr BusyJob(int64_t id, int32_t type, int32_t slot, int32_t seconds)
    {
        // Read once and used for both the start and the end, so the job lasts exactly the given
        // seconds even if the clock moves on between the lines.
        const int32_t now = Settings::ServerTime();
        // The building id comes from the job's, so job 2 works on building 92, away from the small
        // ids the fixture's buildings use. The target level is fixed at 2.
        auto job = Job(id, WorkerType::BUILDING, now + seconds, { { "b_id", 90 + id }, { "b_type", type }, { "to_level", 2 }, { "slot", slot } });
        job.start_time = now;
        city->SeedWorker(job, false);
        // Returns the job the city holds, not the local record, so a test can follow that one.
        return city->City.FindWorker(id, WorkerType::BUILDING);
    }

    void Open(std::string_view window, std::string_view content, std::any data)
    {
        ZRFrameManager::Instance()->Show(std::string(window), std::string(content), std::move(data), "popwindow");
        // One frame passes after the request to show, before the test looks for the page.
        app.Step();
    }
    // A fatal assertion needs a void function and leaves just this one: after a missing button the
    // test is marked failed but goes on.
    static void Tap(const std::shared_ptr<engine::Component>& c)
    {
        ASSERT_TRUE(c && c->Object());
        // Goes through the camera's notification to the button's object, so the click handler has
        // to be wired up for a test to pass.
        engine::UICamera::Notify(c->Object(), "OnClick");
    }

    // Created with the fixture and registered in SetUp, so a test can reach the same proxy the
    // facade holds.
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<SentNotes> notes { std::make_shared<SentNotes>() };
    std::shared_ptr<QuickWindow> quick;
};

}

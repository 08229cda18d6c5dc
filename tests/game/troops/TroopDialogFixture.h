/*
 * SetUp prepares what every test shares: prices, templates, the frame and the quick window. A test
 * then calls Tables, which builds the static data, registers the models on its first call and
 * empties the city, so it has to come before any dialog is opened. Resources, Standing and
 * TrainJob fill in the city's state, Open shows a dialog, and Tap and Advance drive it. Results
 * are read from the journal, from the recorded notes and from Shop.
 */
#pragma once
// The troop dialogs on a real frame against the devserver: the catalogue's models and
// journal, a unit and building table of the test's own, the dialogs' templates, the quick
// window, the gold prices and the notifications the dialogs send.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/services/IGameConfigGDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildingProxy.h"
#include "game/items/QuickShopTemplate.h"
#include "game/items/QuickShopVO.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/items/StoreProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/TroopTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/popup/QuickWindow.h"
#include "tests/game/GoldPrices.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trooptest {

// The same id is written out as a literal in the unit rows, the item row and the store row below,
// so all of them have to change together.
inline constexpr int32_t STONE_ITEM = 40404;

// One row of the unit table; the heal columns come last.
struct Unit {
    int32_t id { 0 };
    int32_t type { 1 };
    int32_t level { 1 };
    int32_t time { 0 };
    int32_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    // Number of STONE_ITEM a unit takes to train; 0 leaves the cell empty. healStones works the
    // same way for healing.
    int32_t stones { 0 };
    int32_t reqBuilding { 0 }, reqLevel { 0 };
    // Written to the table as a whole number, so a fraction is cut: 7.9 becomes 7.
    float attack { 10 };
    int32_t hp { 100 };
    int32_t healTime { 0 }, healFood { 0 }, healWood { 0 }, healStone { 0 }, healOre { 0 }, healStones { 0 };

    // The cells must follow the 30 names of UnitTable's header in order. Values the tests do not
    // vary are fixed: 5 for DEFENSE, then 1.5 to 4 for SPEED to INSTANT_TRAIN, and three empty
    // cells for the advantages at the end.
    std::string Row() const
    {
        auto n = [](auto v) { return std::to_string(v) + ","; };
        // A count of 3 gives "[[40404,3]]" in quotes, because the comma inside would otherwise
        // split the cell in two.
        auto list = [](int32_t count) { return count > 0 ? "\"[[40404," + std::to_string(count) + "]]\"," : std::string(","); };
        return n(id) + n(type) + n(level) + n(static_cast<int>(attack)) + "5," + n(hp) + "1.5,10,2.5,1,0,3,4," + n(time) + n(food) + n(wood) + n(stone) + n(ore)
            + n(healTime) + n(healFood) + n(healWood) + n(healStone) + n(healOre) + list(stones) + list(healStones) + n(reqBuilding) + n(reqLevel) + ",,\n";
    }
};

inline std::string UnitTable(const std::vector<Unit>& units)
{
    // Adding or moving a column here means the same change in Unit::Row, which has no names to
    // match by.
    std::string text = "ID,TYPE,LEVEL,ATTACK,DEFENSE,HP,SPEED,LOAD,UPKEEP,RANGE,REWARD_XP,REWARD_POWER,INSTANT_TRAIN,"
                       "COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_TIME_HEAL,COST_FOOD_HEAL,COST_WOOD_HEAL,"
                       "COST_STONE_HEAL,COST_ORE_HEAL,COST_TRAINING_STONE,COST_TRAINING_STONE_HEAL,REQ_BUILDING,REQ_BUILDING_LV,"
                       "ADVANTAGE_TYPE_1,ADV_SECONDTYPE_2,ADV_SECONDTYPE_3\n";
    for (const auto& u : units)
        text += u.Row();
    return text;
}

// Gold a unit of each kind, set by the test.
using Prices = gametest::GoldPrices;

// The notifications the dialogs send, as text.
class SentNotes final : public ZR::MVC::Mediator {
public:
    SentNotes() : Mediator("TroopDialogSent") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ResQuickGetNotication::RES_QUICK_GET, [this](const ZR::MVC::NotificationPtr& n) {
            auto q = std::dynamic_pointer_cast<ResQuickGetNotication>(n);
            // A notification of another class is recorded as -1 rather than dropped, so it still
            // shows up in a comparison and nothing is read through a null pointer.
            lines.push_back("res_quick_get " + std::to_string(q ? static_cast<int32_t>(q->itemType) : -1));
        } } };
    }
};

inline constexpr const char* BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                         "1,Castle,0,1,1,25\n"
                                         "5,Barracks,0,7,1,25\n"
                                         "8,Chariot,0,8,1,25\n"
                                         "15,Hospital,0,9,1,25\n";

class TroopDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The service holds the fixture's own object, so a test can change the prices through it
        // at any time.
        Service<IGameConfigGDS>::Install(prices);
        FrameTemplates::Register();
        TroopTemplates::Register();
        QuickShopTemplate::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        TroopTemplates::AddTo(*lib);
        QuickShopTemplate::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        MakeFrame();
        // Comes after the templates are registered and the library is filled, since the window is
        // made from one of them. The list of objects keeps it until TearDown.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
    }
    void TearDown() override
    {
        // Objects go first, while the services and resources they may use are still there.
        // Clearing the price service and the resources keeps this test's state from reaching the
        // next one in the same process.
        DestroyObjects();
        Service<IGameConfigGDS>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Fresh models over the test's tables: units, the training volume, the stone's store price.
    void Tables(const std::vector<Unit>& units, int32_t trainingVolume = 100, int32_t stonePrice = 0, int32_t hospitalVolume = 0)
    {
        auto& facade = ZR::MVC::Facade::Instance();
        // The old tables are taken out under their name before the new ones go in, so a test can
        // call this several times with different units.
        facade.RemoveProxy(gds->ProxyName());
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "40404,401,1,item.stone,icon_stone,,,,,1,1,0,,0,0\n");
        gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
        gds->SetGDSText(GDS::GDS_units_levels, UnitTable(units));
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n101008,training_volume," + std::to_string(trainingVolume) + "\n");
        // The original and the store price are the same, so the stone is never on a discount here.
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n1,40404,1," + std::to_string(stonePrice) + ","
                + std::to_string(stonePrice) + ",0\n");
        // The hospital's level 1 holds hospitalVolume wounded.
        gds->SetGDSText(GDS::GDS_building_levels, "header\n15,t,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,401004," + std::to_string(hospitalVolume) + ",0,0,0,0,0,0,,,0,0\n");
        facade.RegisterProxy(gds);
        // These models are registered once per test, after the first tables are in place; later
        // calls replace the tables alone.
        if (!registered) {
            registered = true;
            facade.RegisterProxy(properties);
            facade.RegisterProxy(std::make_shared<BuildingProxy>());
            facade.RegisterProxy(std::make_shared<StoreProxy>());
            facade.RegisterProxy(netProxy);
            facade.RegisterProxy(std::make_shared<PrefabManager>());
            facade.RegisterMediator(notes);
        }
        city->City.workers.clear();
        // Walks a copy, because RemoveBuilding changes the list that would otherwise be iterated.
        for (const auto& b : std::vector(city->City.buildings))
            city->City.RemoveBuilding(b);
        city->City.troops.clear();
        hospital->hospitalTroops.clear();
        quick->forceHide();
        Resources(100000, 100000, 100000, 100000);
        player->playerVO->gold = 5000;
        // One frame lets the reset take effect before the journal and the notes are cleared, so a
        // test sees only what it causes itself.
        app.Step();
        journal->lines.clear();
        notes->lines.clear();
    }
    void Resources(int64_t food, int64_t wood, int64_t stone, int64_t ore)
    {
        auto& p = *player->playerVO;
        p.food = food;
        p.wood = wood;
        p.stone = stone;
        p.ore = ore;
    }
    void Standing(int64_t id, BuildingConstants type, int32_t level, int32_t slot)
    {
        city->SeedBuildings({ Building(id, static_cast<int32_t>(type), level, slot) });
    }
    // A job of the city; busy unless told otherwise.
    void TrainJob(int64_t id, WorkerType type, int32_t troop, int32_t count, bool busy = true)
    {
        const int32_t now = Settings::ServerTime();
        // A busy job ends 600 s from now, an idle one has an end time of 0. The start time and
        // status are then set to match.
        auto job = Job(id, type, busy ? now + 600 : 0, { { "t_type", troop }, { "t_count", count } });
        job.start_time = now;
        job.status = busy ? 1 : 0;
        city->SeedWorker(job, false);
    }

    void Open(std::string_view window, std::string_view content, std::any data)
    {
        ZRFrameManager::Instance()->Show(std::string(window), std::string(content), std::move(data), "popwindow");
        // Runs a frame so the content is up before the caller looks for it.
        app.Step();
    }
    static void Tap(const std::shared_ptr<engine::Component>& c)
    {
        // A failed assertion leaves this helper, not the test, so the test goes on without the
        // click having been sent.
        ASSERT_TRUE(c && c->Object());
        engine::UICamera::Notify(c->Object(), "OnClick");
    }
    template <typename T>
    static void Tap(const engine::Weak<T>& c)
    {
        // An expired reference turns into null here and fails the check in the other overload.
        Tap(std::static_pointer_cast<engine::Component>(c.Get()));
    }
    // Frames of 0.05 s on the manual clock (the fixture's frames take no time otherwise).
    void Advance(double seconds)
    {
        // At 0.05 s a frame, one second takes 20 frames. The length goes back to 0 afterwards so
        // that single steps again take no time.
        app.GetClock().SetFrameLength(0.05);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }
    // The record the quick window shows, or null.
    std::shared_ptr<ZRView::QuickShopVO> Shop() const
    {
        if (!quick->subContent)
            return nullptr;
        // Content that holds another kind of data gives null, just like an empty window, so
        // callers have to check the result.
        const auto* vo = std::any_cast<std::shared_ptr<ZRView::QuickShopVO>>(&quick->subContent->Data());
        return vo ? *vo : nullptr;
    }
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<SentNotes> notes { std::make_shared<SentNotes>() };
    // Every price starts at 0, so gold costs from resources and time stay out of the way until a
    // test sets them.
    std::shared_ptr<Prices> prices { std::make_shared<Prices>(Prices::Units { { "Food", 0.f }, { "Wood", 0.f }, { "Stone", 0.f }, { "Ore", 0.f }, { "Time", 0.f } }) };
    std::shared_ptr<QuickWindow> quick;
    // The test framework makes a new fixture object for each test, so this starts out false every
    // time.
    bool registered { false };
};

}

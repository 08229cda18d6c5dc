/*
 * Loads small equipment, set, material and item tables over the catalogue fixture and opens the
 * crafting dialog on them in a real frame. SetUp also gives the player silver, gold, level and bag
 * slots, so a test mostly adds what its case needs with Hold, Blacksmith and CraftJob before it
 * calls OpenCrafting. The tables refer to each other by id, so a new class also needs its EQUIPS
 * rows, and a new material needs a row in both MATERIALS and MaterialItems. Results are read from
 * the view, from the city moves in moves and from the dialogs in journal.
 */
#pragma once
// The blacksmith's dialogs on a real frame against the devserver: the catalogue's models
// and journal, equipment and material tables of the test's own, the dialogs' templates,
// the silver price, and the city moves and tutorial markers the dialogs leave.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/constants/ColorConstants.h"
#include "core/services/IGameConfigGDS.h"
#include "core/utils/ExtraMethods.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/city/MoveSlotNotication.h"
#include "game/equip/EquipCraftTemplates.h"
#include "game/equip/EquipCraftingView.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTemplates.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "tests/game/GoldPrices.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crafttest {

// 10: two-slot weapon of level 5 (types 5 and 6); 30: the first worked example (slots of
// types 5, 5, 6, 5); 31: the second (types 7, 8, 9, 7) taking a level-5 lower piece with 2
// more; 32: one slot of type 5; 33: quality 2 and 4 of type 5; 34: types 8 and 5 (type 8
// has no quality-2 weight); 35: nothing to spend, no time; 36 to 39 and 47: level-20
// helmets listed after 31 by class; 40: an event class of monster
// 12345 (group 1); 41: a closed event class naming no monster (group 2); 42: a class
// sourced from the store; 43: an event class of group 4; 46: an open one naming no monster.
inline constexpr const char* CLASSES =
    "EQUIP_CLASS,EQUIP_TYPE,EQUIP_LV,EQUIP_NAME,EQUIP_TIME,EQUIP_SLIVER,EQUIP_MATERIAL,EQUIP_OUTER,EQUIP_GROUP,EQUIP_GROUP_ORDER,IS_OPEN,EFFECTIVE_TIME,SUB_EQUIP\n"
    "10,1,5,n,600,1000,\"{{0,5,1},{1,6,1}}\",0,,0,1,0,\n"
    "11,1,8,n,600,1000,\"{{0,5,1}}\",0,,0,0,0,\n"
    "30,1,20,n,0,100,\"{{0,5,5},{1,5,3},{2,6,2},{3,5,1}}\",0,,0,1,0,\n"
    "31,2,20,n,0,100,\"{{0,7,2},{1,8,2},{2,9,1},{3,7,1}}\",0,,0,1,0,\"{{5,2}}\"\n"
    "32,3,20,n,0,100,\"{{0,5,1}}\",0,,0,1,0,\n"
    "33,4,20,n,0,100,\"{{0,5,2},{1,5,1}}\",0,,0,1,0,\n"
    "34,5,20,n,0,100,\"{{0,8,1},{1,5,1}}\",0,,0,1,0,\n"
    "35,6,20,n,0,100,[],0,,0,1,0,\n"
    "37,2,20,n,0,100,[],0,,0,1,0,\n"
    "36,2,20,n,0,100,[],0,,0,1,0,\n"
    "38,2,20,n,0,100,[],0,,0,1,0,\n"
    "39,2,20,n,0,100,[],0,,0,1,0,\n"
    "47,2,20,n,0,100,[],0,,0,1,0,\n"
    "40,7,10,n,600,10,\"{{0,5,1}}\",1,activity.group.12345,1,1,0,\n"
    "41,8,10,n,600,10,\"{{0,5,1}}\",1,activity.group,2,0,0,\n"
    "43,7,10,n,600,10,\"{{0,5,1}}\",1,activity.group.777,4,1,0,\n"
    "46,8,10,n,600,10,\"{{0,5,1}}\",1,activity.group,9,1,0,\n"
    "42,1,10,n,600,10,\"{{0,5,1}}\",2,,0,1,0,\n";

// Equipment id: class x 100 + quality; 1003 a level-5 piece of quality 3.
inline constexpr const char* EQUIPS = "EQUIP_ID,EQUIP_CLASS,EQUIP_QUALITY,ICON_NAME,ICON_BG,EQUIP_BUFF,REWARD_TYPE,EQUIP_DECOMPOSE_REWARD,REWARD_POWER,"
                                      "EQUIP_SET_ID,HOLE_1,HOLE_2,HOLE_3,HOLE_4\n"
                                      "1001,10,1,i,bg,\"{{3010011,100},{3010020,2.5}}\",,[],5,0,0,0,0,0\n"
                                      "1003,10,3,i,bg,\"{{3010011,300},{3010020,7.5}}\",,[],5,0,0,0,0,0\n"
                                      "1006,10,6,i,bg,\"{{3010011,600},{3010020,15},{0,1}}\",,[],5,0,0,0,0,0\n"
                                      "1106,11,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3006,30,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3106,31,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3206,32,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3306,33,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3406,34,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3506,35,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3606,36,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3706,37,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3806,38,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "3906,39,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4706,47,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "1005,10,5,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4306,43,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4606,46,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4006,40,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4106,41,6,i,bg,[],,[],5,0,0,0,0,0\n"
                                      "4206,42,6,i,bg,[],,[],5,0,0,0,0,0\n";

// Set 0 first (no row); set 7 of an event class (order 1); set 5 at qualities 1, 2 and, in a
// second run, 3; set 6 of a closed class.
inline constexpr const char* SETS = "EQUIP_SET_ID,EQUIP_SET,INCLUDE_EQUIP,EQUIP_SET_BUFF_2,EQUIP_SET_BUFF_4,EQUIP_SET_BUFF_6,EQUIP_SET_POWER_2,"
                                    "EQUIP_SET_POWER_4,EQUIP_SET_POWER_6,SET_ICON_NAME\n"
                                    "1,0,\"{{1001}}\",,,,0,0,0,s0\n"
                                    "2,7,\"{{4006}}\",\"{{3010011,1}}\",,,0,0,0,s7\n"
                                    "3,5,\"{{1003,3106}}\",\"{{3010011,5}}\",\"{{3010020,2}}\",\"{{3010011,7},{3010020,9}}\",0,0,0,s5\n"
                                    "4,5,\"{{1005,3106}}\",\"{{3010011,6}}\",\"{{3010020,3}}\",\"{{3010011,8}}\",0,0,0,s5\n"
                                    "5,6,\"{{1106}}\",\"{{3010011,1}}\",,,0,0,0,s6\n"
                                    "6,5,\"{{1005}}\",\"{{3010020,4}}\",\"{{3010011,10}}\",\"{{3010020,12}}\",0,0,0,s5\n";

// In these rows the id is type x 10 + quality and the weight is 10 x quality: 53 is type 5,
// quality 3, weight 30. COMPOSE_TO_ID links a material to the next quality and 0 ends the chain,
// so 51 leads through 52 and 53 to 54, and 71 through 72 to 73. Types 6, 8 and 9 do not compose,
// even where the next quality exists, as with 62 and 63.
inline constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n"
                                         "51,5,1,10,52\n"
                                         "52,5,2,20,53\n"
                                         "53,5,3,30,54\n"
                                         "54,5,4,40,0\n"
                                         "62,6,2,20,0\n"
                                         "63,6,3,30,0\n"
                                         "64,6,4,40,0\n"
                                         "71,7,1,10,72\n"
                                         "72,7,2,20,73\n"
                                         "73,7,3,30,0\n"
                                         "81,8,1,10,0\n"
                                         "92,9,2,20,0\n";

// The item side of the materials: each id of MATERIALS has a row here, plus 4001 as an ordinary
// item that is not a material.
inline std::string MaterialItems()
{
    std::string text = "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n";
    // Id 51 becomes "51,5,0,item.m51,m51,,,,,1,0,1,,0,1". TYPE is 5 for all of these and is not
    // the material type, so 62 also has TYPE 5. Unlike 4001 they are not USEABLE, but are marked
    // MULTI and HIDE.
    for (const char* id : { "51", "52", "53", "54", "62", "63", "64", "71", "72", "73", "81", "92" })
        text += std::string(id) + ",5,0,item.m" + id + ",m" + id + ",,,,,1,0,1,,0,1\n";
    return "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n" + text;
}

// Silver at a hundredth of a gold; time free.
using Prices = gametest::GoldPrices;

// "MOVE_SLOT slot in seconds" for every move of the city.
class Moves final : public ZR::MVC::Mediator {
public:
    Moves() : Mediator("CraftMoves") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // to_string prints a floating-point time with six decimals and the cut keeps three
        // characters, so 0.5 is recorded as "0.5" and not "0.500000". A time of ten or more would
        // lose its decimals: 12.5 gives "12.". A notification of another class is recorded as
        // "MOVE_SLOT ?" and not dropped, so it still shows in a comparison.
        return { { MoveSlotNotication::MOVE_SLOT, [this](const ZR::MVC::NotificationPtr& n) {
                      auto m = std::dynamic_pointer_cast<MoveSlotNotication>(n);
                      lines.push_back("MOVE_SLOT " + (m ? std::to_string(m->slot) + " in " + std::to_string(m->time).substr(0, 3) : "?"));
                  } } };
    }
};

class CraftDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    // Blacksmith() builds on this slot, so a move to the smithy is recorded as "MOVE_SLOT 9 in
    // ...".
    static constexpr int32_t BLACKSMITH_SLOT = 9;

    // The base SetUp comes first, because the tables, the player and the journal used below are
    // the catalogue fixture's.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<IGameConfigGDS>::Install(prices);
        FrameTemplates::Register();
        EquipTemplates::Register();
        EquipCraftTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        EquipTemplates::AddTo(*lib);
        EquipCraftTemplates::AddTo(*lib);
        // The library is filled with all three template sets and then put under the path that
        // PrefabManager names, before any dialog is opened.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        MakeFrame();
        gds->SetGDSText(GDS::GDS_items, MaterialItems());
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        gds->SetGDSText(GDS::GDS_equip_set, SETS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The pointers have different types, so the list type is spelled out; a bare braced list
        // would not compile. The first three are members, so a test works on the same instances
        // the facade hands to the dialogs.
        for (const ZR::MVC::ProxyPtr& proxy : std::initializer_list<ZR::MVC::ProxyPtr> { properties, equip, netProxy, std::make_shared<PrefabManager>() })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(moves);
        // Enough for every class in the table by default: the dearest costs 1000 silver and the
        // highest EQUIP_LV is 20. A test about a shortage lowers these values itself before it
        // opens the dialog.
        player->playerVO->silver = 50000;
        player->playerVO->gold = 5000;
        player->playerVO->level = 20;
        player->playerVO->equip_max_slot = 100;
        // Drops what the setup itself may have caused, so a test's journal starts empty.
        journal->lines.clear();
    }
    // The objects go first, while the services and resources they were built on still stand. The
    // price service and the resources are global, so they are emptied here and do not reach the
    // next test.
    void TearDown() override
    {
        DestroyObjects();
        Service<IGameConfigGDS>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Takes pairs of item id and count. The inventory is keyed by the id as text, so an id given
    // twice keeps its last count: {51,3},{51,5} holds 5.
    void Hold(const std::vector<std::pair<int32_t, int32_t>>& counts)
    {
        ItemProxy::Counts inventory;
        for (const auto& [id, count] : counts)
            inventory[std::to_string(id)] = count;
        items->SeedPlayerItems(inventory);
    }
    void Blacksmith() { city->SeedBuildings({ Building(30, static_cast<int32_t>(BuildingConstants::BLACKSMITH), 5, BLACKSMITH_SLOT) }); }
    // The city's crafting job of a class: busy and 10 minutes from its end, or idle.
    ZRClient::WorkerPtr CraftJob(int32_t equipClass, bool busy = true, int32_t lowerPiece = 0,
        std::vector<std::map<std::string, boost::json::value>> materials = {})
    {
        // Read once and used for both ends, so a busy job lasts exactly 600 seconds even if the
        // clock moves on meanwhile.
        const int32_t now = Settings::ServerTime();
        boost::json::array list;
        for (const auto& m : materials) {
            boost::json::object o;
            for (const auto& [k, v] : m)
                o[k] = v;
            list.push_back(o);
        }
        // An idle job has end time 0 and status 0 but still carries its class, lower piece and
        // materials. End time and status both follow busy and have to agree.
        auto job = Job(5201, WorkerType::EQUIPMENT, busy ? now + 600 : 0,
            { { "equip_type", equipClass }, { "sub_equip_gds_id", lowerPiece }, { "material_list", list } });
        job.start_time = now;
        job.status = busy ? 1 : 0;
        city->SeedWorker(job, false);
        // Hands back the worker the city holds and not the local job, so a test looks at the same
        // object as the code it tests.
        return city->getEquipCraftWorker();
    }

    // The crafting dialog of the class's quality-6 piece, shown in the board's window.
    std::shared_ptr<EquipCraftingView> OpenCrafting(int32_t equipClass)
    {
        // The id is class x 100 + 6, so class 31 opens piece 3106. Every class in CLASSES has such
        // a row in EQUIPS; a class added without one would leave the dialog no piece to show.
        ZRFrameManager::Instance()->Show(std::string(WindowID::EQUIP_TYPE_BOARD_DIALOG), std::string(ContentID::EQUIP_CRAFTING_CONTENT),
            EquipProxy::getNewEquipVO(equipClass * 100 + 6), "popbigwindow");
        // The frame gets one step to bring up the content before it is looked up. The result can
        // be null if another content is showing, so callers assert it first.
        app.Step();
        return Current<EquipCraftingView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
    // Steps the app once after the hide, so the test goes on with the window already dealt with.
    void Close(std::string_view window)
    {
        ZRFrameManager::Instance()->Hide(std::string(window));
        app.Step();
    }
    // Sends the click by name to the component's object, as the UI camera would, so the wiring of
    // the button is tested too. ASSERT_TRUE leaves only this helper when the object is missing:
    // the failure is recorded, but the calling test runs on.
    static void Tap(const std::shared_ptr<engine::Component>& c)
    {
        ASSERT_TRUE(c && c->Object());
        engine::UICamera::Notify(c->Object(), "OnClick");
    }
    static void Tap(const std::shared_ptr<engine::SceneObject>& o)
    {
        ASSERT_TRUE(o);
        engine::UICamera::Notify(o.get(), "OnClick");
    }
    // The six chance labels.
    static std::vector<std::string> Chances(const EquipCraftingView& view)
    {
        std::vector<std::string> out;
        // Index 0 is skipped because the labels are indexed by quality from 1. The returned list
        // starts at 0, so the chance of quality 6 is element 5.
        for (size_t q = 1; q < view.lblChancesValue.size(); ++q)
            out.push_back(Text(view.lblChancesValue[q]));
        return out;
    }
    // The shows of the journal ("show window content style"), then cleared.
    std::vector<std::string> Shows()
    {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        for (const auto& line : journal->lines)
            if (line.rfind("show ", 0) == 0)
                out.push_back(line);
        // Every line goes, not just the shows, so other entries a test wants have to be read
        // before this call. A second call returns only what was shown since the first.
        journal->lines.clear();
        return out;
    }

    // At 0.01 a unit, 1000 missing silver is worth 10 gold, while time adds nothing, so a gold
    // price in these tests comes from silver alone.
    std::shared_ptr<Prices> prices { std::make_shared<Prices>(Prices::Units { { "Silver", 0.01f }, { "Time", 0.f } }) };
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<Moves> moves { std::make_shared<Moves>() };
    // Built with the fixture and therefore before SetUp runs, so messages logged while the tables
    // load are within its span too.
    LogCapture log;
};

}

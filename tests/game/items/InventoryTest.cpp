/*
 * Holds the item proxy to its rules with small hand-written tables: how changes are announced,
 * marked as new and stored, which items are offered for a job or a gem, and how labels and grid
 * cells are filled. The tables are put into the facade first, because records and static queries
 * look up their rows there by item id. Tests then feed counts into the proxy and read them back
 * through its queries. New markers also depend on counts kept in the preferences under the
 * player's id, so that test registers a player before it changes anything.
 */
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonVO.h"
#include "game/equip/StorageBoxItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/PlayerItem.h"
#include "game/items/StoreItem.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffItem.h"
#include "game/troops/HospitalItem.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/support/LogCapture.h"
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Counts = ItemProxy::Counts;
using Ids = std::vector<int32_t>;

// Columns: ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE.
// General speed-ups 4101..4104 of 60, 1, 15 and 5 minutes in that table order; building
// speed-ups of 5 and 15; one training speed-up; removal items 44011..44013; materials
// 50101 (compose to 50102), 50102, 50201; gems 60101, 60102 and 60201 without a gem row;
// a choose box; an unreadable value, a hidden, a locked and an unusable item.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40101,401,,item.rename,icon_rename,,,,,0,1,0,,0,0\n"
                              "4101,400,60,item.speed60,icon_s60,,,,,0,1,1,,0,0\n"
                              "4102,400,1,item.speed1,icon_s1,,,,,0,1,1,,0,0\n"
                              "4103,400,15,item.speed15,icon_s15,,,,,0,1,1,,0,0\n"
                              "4104,400,5,item.speed5,icon_s5,,,,,0,1,1,,0,0\n"
                              "4201,4001,5,item.build5,icon_b5,,,,,0,1,1,,0,0\n"
                              "4202,4001,15,item.build15,icon_b15,,,,,0,1,1,,0,0\n"
                              "4301,4003,10,item.train10,icon_t10,,,,,0,1,1,,0,0\n"
                              "44011,4401,1,item.remove_a,icon_ra,,,,,0,1,0,,0,0\n"
                              "44012,4401,1,item.remove_b,icon_rb,,,,,0,1,0,,0,0\n"
                              "44013,4401,1,item.remove_c,icon_rc,,,,,0,1,0,,0,0\n"
                              "50101,5,1,item.iron1,icon_iron1,,,,,0,0,0,,0,0\n"
                              "50102,5,1,item.iron2,icon_iron2,,,,,0,0,0,,0,0\n"
                              "50201,5,1,item.silk1,icon_silk1,,,,,0,0,0,,0,0\n"
                              "60101,10,1,item.ruby,icon_ruby,,,,,0,0,0,,0,0\n"
                              "60102,10,1,item.ruby,icon_ruby4,,,,,0,0,0,,0,0\n"
                              "60201,10,1,item.opal,icon_opal,,,,,0,0,0,,0,0\n"
                              "70001,13,\"[[1,40101,2],[2,4101,1]]\",item.box,icon_box,,,,,0,1,0,,0,0\n"
                              "80001,401,abc,item.broken,icon_broken,,,,,0,1,0,,0,0\n"
                              "80002,401,1,item.hidden,icon_hidden,,,,,0,1,0,,0,1\n"
                              "80003,401,1,item.locked,icon_locked,,,,,5,1,0,,0,0\n"
                              "80004,401,1,item.plain,icon_plain,,,,,0,0,0,,0,0\n"
                              "41201,412,1,item.speaker,icon_speaker,,,,,0,1,0,,0,0\n"
                              "41301,413,100,item.love,icon_love,,,,,0,1,0,,0,0\n"
                              "20601,206,100,item.xp,icon_xp,,,,,0,1,0,,0,0\n"
                              "41101,4116,100,item.defense,icon_defense,,,,,0,1,0,,0,0\n"
                              "1201,12,1,item.skin,icon_skin,,,,,0,1,0,,0,0\n"
                              "41001,410,1,item.explore,icon_explore,,,,,0,1,0,,0,0\n"
                              "44021,4402,1,item.socket,icon_socket,,,,,0,1,0,,0,0\n";
// The last column links a material to the next level: 50101 leads to 50102, where the chain ends
// with 0. 50201 has no next level at all.
constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n"
                                  "50101,1,2,100,50102\n"
                                  "50102,1,3,100,0\n"
                                  "50201,2,1,100,0\n";
// 60201 is left out although it has an item row, so a held gem without gem data can be tried. The
// two rubies differ in shape and level, which lets the shape and name rules be told apart.
constexpr const char* GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                             "60101,601,gem.ruby,1,\"[{1010011,3.5}]\",15,1,60102\n"
                             "60102,601,gem.ruby,2,\"[{1010011,7}]\",30,4,0\n";
// 40101 and 80003 are sold.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,40101,1,200,100,0\n"
                              "5,80003,1,200,100,0\n";

// Adds the tables and a player on demand to the shared items fixture. No player is registered by
// this class itself, so a test that needs gold or stored counts asks for one.
class InventoryTest : public itemstest::ItemsTest {
protected:
    InventoryTest() : ItemsTest("zr_inventory") { }
    void SetUp() override
    {
        // The base class comes first and sets up what the tables are put into; the models follow
        // once the tables are in place.
        ItemsTest::SetUp();
        Tables(ITEMS);
        RegisterModels();
    }
    // A fresh static data store with this item table.
    static void Tables(const std::string& itemTable)
    {
        // The whole store is replaced, so rows read from the former item table cannot answer a
        // later lookup. Call it before the proxy is first asked for its general speed-ups, because
        // that sorted list is kept by the proxy.
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(GDSManager::NAME);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, itemTable);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        facade.RegisterProxy(gds);
    }
    // The id becomes the front part of the preference keys, such as 1234_40101. The proxy is
    // returned so that a test can set the player's gold.
    std::shared_ptr<PlayerProxy> Player(int32_t id)
    {
        auto player = std::make_shared<PlayerProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = id;
        return player;
    }
    // Keeps the order of the list, so a comparison checks the sorting as well as the content.
    // Entries must not be null.
    static Ids IdsOf(const std::vector<ItemPtr>& list)
    {
        Ids ids;
        for (const auto& item : list)
            ids.push_back(item->id());
        return ids;
    }
    static Ids IdsOf(const std::vector<ZRClient::EquipGemPtr>& list)
    {
        Ids ids;
        for (const auto& gem : list)
            ids.push_back(gem->ID);
        return ids;
    }
    // Takes the keys of the map and does not look at the records, so a record filed under a wrong
    // id would not show here.
    static Ids IdsOf(const ItemProxy::Items& map)
    {
        Ids ids;
        for (const auto& [id, item] : map)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(InventoryTest, ChangeMapsAndMarkersAcrossARestart)
{
    // The player must be there before the first change, since the counts are stored under the
    // player's id.
    Player(1234);
    // Each step: restart first (a new process: new proxy, preferences read from disk),
    // apply the map, then mark an item seen; then what was sent, held, marked and stored.
    struct Step {
        // An empty seen means that no item is looked at in that step. An empty stored40101 means
        // that the key must be gone, which differs from a stored zero.
        bool restart;
        Counts inventory;
        std::optional<int32_t> seen;
        std::vector<std::pair<int32_t, int32_t>> notified;
        std::vector<int32_t> isNew;
        std::optional<int32_t> stored40101;
        bool dot;
    } steps[] = {
        { false, { { "40101", 2 }, { "80002", 1 } }, std::nullopt, { { 40101, 2 }, { 80002, 1 } }, { 40101, 80002 }, 2, true },
        { false, {}, 40101, {}, { 80002 }, 2, false }, // seen; the hidden item shows no dot
        { true, { { "40101", 2 }, { "80002", 1 } }, std::nullopt, { { 40101, 2 }, { 80002, 1 } }, {}, 2, false },
        { false, { { "40101", 5 } }, std::nullopt, { { 40101, 5 } }, { 40101 }, 5, true },
        { false, { { "40101", 3 } }, std::nullopt, { { 40101, 3 } }, { 40101 }, 5, true }, // a fall keeps the marker
        { false, { { "40101", 3 } }, std::nullopt, {}, { 40101 }, 5, true },               // unchanged: silent
        { true, { { "40101", 3 } }, std::nullopt, { { 40101, 3 } }, {}, 5, false },        // below the stored count
        { false, { { "40101", 0 } }, std::nullopt, { { 40101, 0 } }, {}, std::nullopt, false },
        { false, { { "40101", 1 } }, std::nullopt, { { 40101, 1 } }, { 40101 }, 1, true }, // gained again: new again
    };
    // The steps build on each other. Gaining 2 stores 2, so a restart with 2 held marks nothing; 5
    // is above 2 and marks again. A fall to 3 leaves 5 stored, so after the next restart 3 is not
    // new. Dropping to zero removes the key, and a single piece is then new again.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const auto& s = steps[i];
        if (s.restart) {
            ZR::MVC::Facade::Instance().RemoveProxy(ItemProxy::NAME);
            // The loaded preferences are dropped so that the new proxy works with what reached the
            // disk. The markers live in the proxy alone: 80002 was never looked at, yet it is no
            // longer new after the restart.
            engine::PlayerPrefs::ResetForTests();
            // A new proxy starts with an empty inventory, so unchanged counts are announced again
            // after a restart, while in a running game they stay silent.
            items = std::make_shared<ItemProxy>();
            ZR::MVC::Facade::Instance().RegisterProxy(items);
        }
        changes->seen.clear();
        // The map holds changes and not the full inventory. The empty map of the second step
        // leaves both items held.
        items->ChangePlayerItems(s.inventory);
        // Marking comes after the change, so it acts on the record the proxy holds now. It sends
        // no item notice, as the empty list of the second step shows.
        if (s.seen)
            ItemProxy::removePlayerItemNewFlag(*items->getPlayerItemVO(*s.seen));
        EXPECT_EQ(changes->seen, s.notified);
        std::vector<int32_t> isNew;
        for (const auto& [id, item] : items->getAllPlayerItems())
            if (item->isNew)
                isNew.push_back(id);
        EXPECT_EQ(isNew, s.isNew);
        // The fallback of -1 makes a missing key fail the comparison, since no step expects that
        // count.
        if (s.stored40101)
            EXPECT_EQ(engine::PlayerPrefs::GetInt("1234_40101", -1), *s.stored40101);
        else
            EXPECT_FALSE(engine::PlayerPrefs::HasKey("1234_40101"));
        EXPECT_EQ(items->isShowItemPoint(), s.dot);
    }
}

TEST_F(InventoryTest, AFailingListenerLeavesTheChangeAndTheOtherEntries)
{
    // The listener fails on the notices it gets. If that failure ended the loop over the entries,
    // the second item would be neither announced nor stored.
    changes->failing = true;
    items->SeedPlayerItems(Counts { { "40101", 2 }, { "80004", 3 } });
    EXPECT_EQ(changes->seen.size(), 2u);
    EXPECT_EQ(items->getPlayerItemCount(40101), 2);
    EXPECT_EQ(items->getPlayerItemCount(80004), 3);
}

TEST_F(InventoryTest, QueriesOverTheHeldStacks)
{
    items->SeedPlayerItems(Counts { { "40101", 1 }, { "80002", 1 }, { "80004", 2 }, { "4301", 1 } });
    // The items come by rising id and not in the order they were seeded.
    EXPECT_EQ(IdsOf(items->getBackPackShowItems()), (Ids { 4301, 40101, 80004 })) << "the hidden item is left out";
    EXPECT_TRUE(items->hasPlayerItemByType(4003));
    // The item table has rows of type 4001, but none is held, and just held items count here.
    EXPECT_FALSE(items->hasPlayerItemByType(4001));
    EXPECT_TRUE(items->isPlayerItem(*items->getPlayerItemVO(80004)));

    // An item is offered when it is held, or when it is sold and unlocked. The use button asks
    // something else: whether the row is usable and unlocked, held or not. So 80004 is offered
    // without the button, and 4102 has the button without being offered.
    struct Case {
        int32_t id;
        bool offered, useButton;
    } cases[] = {
        { 40101, true, true },   // sold and held
        { 80004, true, false },  // held, not sold; not usable
        { 4102, false, true },   // neither sold nor held
        { 80003, false, false }, // sold but locked (castle level 0 below 5)
        { 99999, false, false }, // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(items->isShowGetOrUseItem(c.id), c.offered);
        // The record is made on the spot with one piece, so the answer rests on the table row and
        // not on the inventory.
        EXPECT_EQ(ItemProxy::isShowUseInPlayerItem(ZRClient::ItemVO(c.id, 1)), c.useButton);
    }
}

TEST_F(InventoryTest, MissingRowsAndUnreadableValuesFallBack)
{
    // The capture has to stand before the first lookup of 80001, or its parse error would be
    // missed by the last check.
    LogCapture log;
    ZRClient::ItemVO none(99999, 1);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.desc(), "None");
    EXPECT_EQ(none.type(), 1);
    EXPECT_EQ(none.value(), 1);
    EXPECT_EQ(none.IconName(), "default");
    EXPECT_EQ(none.getIcoPath(), "Textures/Item/default");
    EXPECT_FALSE(none.valueReward());
    // The static lookup gives an empty name for a missing row, while a record falls back to the
    // default icon. A caller that builds a path from the static name has to handle the empty text.
    EXPECT_EQ(ItemProxy::getItemIconName(99999), "");
    EXPECT_EQ(ItemProxy::getItemGDSValue(99999), "");
    EXPECT_EQ(ItemProxy::getItemGDSType(99999), 1);
    EXPECT_EQ(ItemProxy::getItemIconPath("icon_x"), "Textures/Item/icon_x");

    // Values are minutes: two items of 60 give 2 x 60 x 60 = 7200 seconds. An empty value or a
    // missing row counts as 1, so two give 120 seconds. Text that is no number counts as 0 and
    // gives no time.
    struct Case {
        int32_t id;
        int32_t value;
        int64_t twoItemsSeconds;
    } cases[] = {
        { 4101, 60, 7200 },
        { 40101, 1, 120 }, // empty VALUE
        { 99999, 1, 120 }, // no row
        { 80001, 0, 0 },   // "abc"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemProxy::getItemValue(c.id), c.value) << c.id;
        EXPECT_EQ(ItemProxy::getSpeedupItemTimeSeconds(c.id, 2), c.twoItemsSeconds) << c.id;
    }
    EXPECT_TRUE(log.Has(engine::LogType::Error, "parse item id: 80001 value error!"));
}

TEST_F(InventoryTest, ARecordTakesEverythingFromItsCurrentId)
{
    // Kept to compare by pointer: materials and gems must get this very texture behind their icon.
    const auto stone = Texture("Textures/Item/material_icon_bg");
    ZRClient::ItemVO item(40101, 1);
    EXPECT_EQ(item.name(), "item.rename");
    EXPECT_EQ(item.getIcoPath(), "Textures/Item/icon_rename");
    EXPECT_FALSE(item.valueReward());

    // The same record is given one id after another on purpose. Anything it kept from the former
    // id, such as the icon or the choices, would show up in the checks that follow.
    item.Seed(70001, 1);
    EXPECT_EQ(item.name(), "item.box");
    EXPECT_EQ(item.IconName(), "icon_box");
    EXPECT_EQ(item.getIcoPath(), "Textures/Item/icon_box");
    ASSERT_TRUE(item.valueReward());
    // The box's value column is a list of lists, read here into two entries of three numbers in
    // table order.
    EXPECT_EQ(*item.valueReward(), (IntArrays { { 1, 40101, 2 }, { 2, 4101, 1 } }));
    item.Seed(40101, 1);
    EXPECT_FALSE(item.valueReward()) << "a plain item offers no choices";

    // The name comes from the item row and the level from the gem row. Gem 60102 has level 4,
    // which gives the suffix +4 and also serves as its quality.
    item.Seed(60102, 1);
    EXPECT_EQ(item.name(), "item.ruby (+4)") << "a gem's name carries its level";
    EXPECT_EQ(item.quality(), 4);
    EXPECT_EQ(ItemProxy::loadIcoBGTexture(item), stone);

    // The upper level is read from the material row, the lower one is the id minus one. For 50102
    // that is 50101 with quality 2. For 50101 it is 50100, which has no row, so its quality is 0;
    // a caller must test the quality and not the id.
    struct Material {
        int32_t id;
        int32_t type, quality, compose, decompose, composeQuality, decomposeQuality;
        std::string typeName;
    } materials[] = {
        { 50101, 1, 2, 50102, 50100, 3, 0, "material.1" }, // nothing below the first level
        { 50102, 1, 3, 0, 50101, 0, 2, "material.1" },
        { 50201, 2, 1, 0, 50200, 0, 0, "material.2" },
    };
    for (const auto& m : materials) {
        SCOPED_TRACE(m.id);
        item.Seed(m.id, 1);
        EXPECT_TRUE(item.IsMaterial());
        EXPECT_EQ(item.materialType(), m.type);
        EXPECT_EQ(item.quality(), m.quality);
        EXPECT_EQ(item.ComposeID(), m.compose);
        EXPECT_EQ(item.DecomposeID(), m.decompose);
        EXPECT_EQ(item.GetComposeItemQuality(), m.composeQuality);
        EXPECT_EQ(item.GetDecomposeItemQuality(), m.decomposeQuality);
        EXPECT_EQ(item.MaterialTypeName(), m.typeName);
        // The overload by id must agree with the record, as callers may have just an id at hand.
        EXPECT_EQ(ItemProxy::loadIcoBGTexture(m.id), stone);
    }
    item.Seed(40101, 1);
    EXPECT_EQ(item.materialType(), 0) << "the old material row went with its id";
    EXPECT_EQ(ItemProxy::loadIcoBGTexture(item), nullptr);
    EXPECT_EQ(ItemProxy::loadIcoBGTexture(40101), nullptr);
    EXPECT_EQ(ItemProxy::loadIcoBGTexture(99999), nullptr);
}

TEST_F(InventoryTest, TypeListsAndValueSort)
{
    // The table lists the items with 60, 1, 15 and 5 minutes; the result runs from the shortest to
    // the longest.
    EXPECT_EQ(items->getSpeedupItem(), (Ids { 4102, 4104, 4103, 4101 }));
    // The same address twice means that callers get the proxy's own list and not a copy, so a
    // change made through it would be seen by the others.
    EXPECT_EQ(&items->getSpeedupItem(), &items->getSpeedupItem()) << "sorted once and kept";
    EXPECT_EQ(ItemProxy::getSpeedupBuildingItem(), (Ids { 4201, 4202 }));
    EXPECT_EQ(ItemProxy::getSpeedupTrainItem(), (Ids { 4301 }));
    // No row has the forge type, and a type without rows gives an empty list and no failure.
    EXPECT_TRUE(ItemProxy::getSpeedupForgeItem().empty());
    EXPECT_EQ(ItemProxy::getRemoveItem(), (Ids { 44011, 44012, 44013 }));
    EXPECT_EQ(ItemProxy::getSpeakerItem(), (Ids { 41201 }));
    // The lookup by type does not filter: the unreadable, hidden, locked and unusable items are
    // all in it. A caller that offers items must filter them itself.
    EXPECT_EQ(ItemProxy::getItemIDByType(401), (Ids { 40101, 80001, 80002, 80003, 80004 })) << "table order";

    // Equal values may change places: 5a, 5b, 1c gives 1c, 5b, 5a.
    Ids ids { 4201, 4104, 4102 };
    ItemProxy::SortItemByValue(ids);
    EXPECT_EQ(ids, (Ids { 4102, 4104, 4201 }));
}

TEST_F(InventoryTest, SpeedupChoicesForAJob)
{
    // Turns ids into records; a 0 becomes a null record, to try a list with a gap.
    const auto list = [](Ids ids) {
        std::vector<ItemPtr> records;
        for (int32_t id : ids)
            records.push_back(id ? std::make_shared<ZRClient::ItemVO>(id, 1) : nullptr);
        return records;
    };
    // Two rules share one name. With a list, the item closest in time wins: for 1000 seconds, 5
    // minutes is 700 away and 60 minutes is 2600 away. Without a list, the largest general
    // speed-up strictly below the time is taken, so 3600 seconds gives 15 minutes and 3601 gives
    // 60.
    struct Near {
        int64_t seconds;
        std::optional<Ids> listed;
        int32_t expected;
    } nears[] = {
        { 900, Ids { 4104, 4103, 4202, 4101 }, 4103 }, // 5, 15, 15, 60 min: the first 15
        { 1000, Ids { 4101, 0, 4104 }, 4104 },         // a missing record is passed over
        { 900, Ids {}, 0 },
        { 1800, std::nullopt, 4103 },                  // the largest below
        { 30, std::nullopt, 4102 },                    // none below: the smallest
        { 3600, std::nullopt, 4103 },                  // strictly below
        { 3601, std::nullopt, 4101 },
    };
    for (const auto& n : nears) {
        SCOPED_TRACE(n.seconds);
        // Nothing is held at this point, so the variant without a list chooses from the item table
        // and not from the player's stock.
        EXPECT_EQ(n.listed ? ItemProxy::getNearSpeedupItemID(n.seconds, list(*n.listed)) : items->getNearSpeedupItemID(n.seconds), n.expected);
    }

    // The speed-ups made for the job come first, then the general ones, both from short to long.
    // Barracks and chariot jobs share the training items, and a job without items of its own gets
    // the general ones alone.
    struct Job {
        WorkerType type;
        Ids ids;
    } jobs[] = {
        { WorkerType::BUILDING, { 4201, 4202, 4102, 4104, 4103, 4101 } },
        { WorkerType::BARRACKS, { 4301, 4102, 4104, 4103, 4101 } },
        { WorkerType::CHAIOT, { 4301, 4102, 4104, 4103, 4101 } },
        { WorkerType::TRAP, { 4102, 4104, 4103, 4101 } },
        { WorkerType::EQUIPMENT, { 4102, 4104, 4103, 4101 } }, // no forge rows
        { WorkerType::MARCH, { 4102, 4104, 4103, 4101 } },
    };
    for (const auto& j : jobs)
        EXPECT_EQ(items->getSpeedUpItemArray(j.type), j.ids) << static_cast<int>(j.type);

    // With nothing held the answer is 0, which is no item id, so callers have to test for it.
    EXPECT_EQ(items->getFirstPlayerSpeedupItemID(WorkerType::BARRACKS), 0);
    items->SeedPlayerItems(Counts { { "4103", 1 }, { "4301", 2 } });
    EXPECT_EQ(items->getFirstPlayerSpeedupItemID(WorkerType::BARRACKS), 4301);
    // The job's list is walked from the front: 4201, 4202, 4102 and 4104 are not held, so 4103 is
    // the first match. For the barracks the training item stands in front and wins.
    EXPECT_EQ(items->getFirstPlayerSpeedupItemID(WorkerType::BUILDING), 4103);

    auto worker = std::make_shared<ZRClient::Worker>();
    worker->type = WorkerType::BUILDING;
    const auto data = items->getSpeedupItem(worker);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ids, (Ids { 4201, 4202, 4102, 4104, 4103, 4101 }));
    // The cast works only for the exact type that was stored. A target put in as another pointer
    // type would throw here, and equally in the window that reads it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ZRClient::Worker>>(data->obj), worker);
}

TEST_F(InventoryTest, WithoutGeneralSpeedupsTheNearestIsNone)
{
    // The table is swapped before the first query, while the proxy has not yet sorted and kept a
    // list of general speed-ups.
    Tables("ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
           "4201,4001,5,item.build5,icon_b5,,,,,0,1,1,,0,0\n");
    EXPECT_EQ(items->getNearSpeedupItemID(600), 0);
    EXPECT_EQ(items->getSpeedUpItemArray(WorkerType::BUILDING), (Ids { 4201 }));
    // Level 6 normally drops the first two removal items. With no such rows there is nothing to
    // drop, and the builder must still return data with an empty list.
    const auto data = ItemProxy::getUninlayItemData(std::any {}, 6);
    EXPECT_TRUE(data->ids.empty()) << "no removal rows";
}

TEST_F(InventoryTest, GemRemovalItemsByGemLevel)
{
    const Ids all { 44011, 44012, 44013 }, butFirst { 44012, 44013 }, last { 44013 };
    // A higher gem level takes the weaker items off the front: up to level 2 all three remain,
    // levels 3 and 4 lose the first, and from level 5 just 44013 is left. Both sides of each limit
    // are tried.
    const std::pair<int32_t, Ids> cases[] = { { 0, all }, { 2, all }, { 3, butFirst }, { 4, butFirst }, { 5, last }, { 6, last } };
    const std::vector<int64_t> hole { 77, 2 };
    for (const auto& [level, ids] : cases) {
        const auto data = ItemProxy::getUninlayItemData(hole, level);
        EXPECT_EQ(data->ids, ids) << "level " << level;
        EXPECT_EQ(std::any_cast<std::vector<int64_t>>(data->obj), hole);
    }
}

TEST_F(InventoryTest, GetAndUseBuildersNameTheirItemsTargetAndCallbacks)
{
    auto dragon = std::make_shared<DragonVO>();
    auto building = std::make_shared<ZRClient::AllianceBuildingVO>();
    const std::function<void()> done = [] { };
    const std::function<void(int32_t)> picked = [](int32_t) { };
    // Tells which type the target must be stored as; the switch below picks the matching cast by
    // it.
    enum class Target { None, Dragon, Building, Hole };
    // The two flags tell the callbacks apart: callback runs without an argument, while select gets
    // the id of the picked item. None of these builders sets both.
    struct Case {
        const char* name;
        // The builders are wrapped in functions that capture by reference, so they run inside the
        // loop under the name of their case.
        std::function<ItemProxy::UseData()> build;
        Ids ids;
        Target target;
        bool callback, select;
    } cases[] = {
        { "castle skin", [&] { return ItemProxy::getCastleSkinData(picked); }, { 1201 }, Target::None, false, true },
        { "explore", [&] { return ItemProxy::getAddExplorePointItemData(done); }, { 41001 }, Target::None, true, false },
        { "territory", [&] { return ItemProxy::getAddAllianceTerritoryDefenseData(building, done); }, { 41101 }, Target::Building, true, false },
        { "love", [&] { return ItemProxy::getAddDragonLoveData(dragon, done); }, { 41301 }, Target::Dragon, true, false },
        { "xp", [&] { return ItemProxy::getAddDragonXPData(dragon, done); }, { 20601 }, Target::Dragon, true, false },
        { "vip point", [&] { return ItemProxy::getAddVIPPointItemData(); }, {}, Target::None, false, false },
        { "vip active", [&] { return ItemProxy::getActiveVIPItemData(); }, {}, Target::None, false, false },
        { "sword", [&] { return ItemProxy::getAddSwordItemData(); }, {}, Target::None, false, false },
        { "balance", [&] { return ItemProxy::getAddBalanceItemData(); }, {}, Target::None, false, false },
        { "socket", [&] { return ItemProxy::getEquipOpenHoleItemData(std::vector<int64_t> { 77, 1 }); }, { 44021 }, Target::Hole, false, false },
        { "general speed-ups without a job", [&] { return items->getSpeedupItem(nullptr); }, { 4102, 4104, 4103, 4101 }, Target::None, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.build();
        ASSERT_TRUE(data);
        // An empty list is a valid answer: the builders for items missing from this table still
        // return data, so callers need not test for null but may find nothing to offer.
        EXPECT_EQ(data->ids, c.ids);
        // The empty title leaves the window free to show the description of the picked item.
        EXPECT_EQ(data->title, "");
        EXPECT_EQ(static_cast<bool>(data->callback), c.callback);
        EXPECT_EQ(static_cast<bool>(data->selectItem), c.select);
        EXPECT_FALSE(data->error);
        // Dragon and building are compared as pointers, so the data must carry the caller's own
        // object and not a copy. The hole is a plain list and is compared by content.
        switch (c.target) {
        case Target::None:
            EXPECT_FALSE(data->obj.has_value());
            break;
        case Target::Dragon:
            EXPECT_EQ(std::any_cast<std::shared_ptr<DragonVO>>(data->obj), dragon);
            break;
        case Target::Building:
            EXPECT_EQ(std::any_cast<std::shared_ptr<ZRClient::AllianceBuildingVO>>(data->obj), building);
            break;
        case Target::Hole:
            EXPECT_EQ(std::any_cast<std::vector<int64_t>>(data->obj), (std::vector<int64_t> { 77, 1 }));
            break;
        }
    }
}

TEST_F(InventoryTest, MaterialsAndGemsOfTheInventory)
{
    LogCapture log;
    // Materials, gems and a plain item are mixed out of order, so each query has to filter and
    // sort by itself.
    items->SeedPlayerItems(Counts { { "50101", 3 }, { "50201", 1 }, { "50102", 2 }, { "60102", 1 }, { "60101", 5 }, { "60201", 1 }, { "40101", 1 } });
    // The full list runs from the highest id down, while the list by type just below runs upwards.
    // The two must not be swapped where the order is shown.
    EXPECT_EQ(IdsOf(items->GetMaterialsList()), (Ids { 50201, 50102, 50101 }));
    EXPECT_EQ(IdsOf(items->GetMaterilasByType(1)), (Ids { 50101, 50102 }));
    EXPECT_TRUE(items->GetMaterilasByType(7).empty());

    const auto gems = items->GetPlayerGemList();
    // 60201 is held but has no gem row, so it is left out with an error in the log and does not
    // end up as an empty entry.
    EXPECT_EQ(IdsOf(gems), (Ids { 60101, 60102 }));
    EXPECT_EQ(gems[0]->count, 5);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Gem ID: 60201 is not exist!"));
    EXPECT_EQ(IdsOf(items->GetPlayerGemsByType(601)), (Ids { 60101, 60102 }));
    EXPECT_TRUE(items->GetPlayerGemsByType(602).empty());
    // Shape 10 matches both gems although their rows have shapes 1 and 2, so it works as a request
    // for any shape. Other numbers must match exactly, and 3 finds nothing.
    const std::pair<int32_t, Ids> shapes[] = { { 10, { 60101, 60102 } }, { 1, { 60101 } }, { 2, { 60102 } }, { 3, {} } };
    for (const auto& [shape, ids] : shapes)
        EXPECT_EQ(IdsOf(items->GetPlayerGemsByShape(shape)), ids) << "shape " << shape;
}

TEST_F(InventoryTest, PriceAndCostLabels)
{
    auto object = engine::SceneObject::Create("label");
    auto label = object->AddComponent<engine::UILabel>();
    const engine::Color red { 1, 0, 0, 1 };
    // The normal colour needs gold of at least the price: 1500 for 1500 is enough, 1499 is not. A
    // missing player counts as zero gold, which still covers a price of 0.
    struct Price {
        std::optional<int32_t> gold;
        int64_t price;
        std::string text;
        engine::Color color;
    } prices[] = {
        { 1500, 1500, "1,500", ColorConstants::PRICE_COLOR },
        { 1499, 1500, "1,500", red },
        { std::nullopt, 10, "10", red }, // no player: no gold
        { std::nullopt, 0, "0", ColorConstants::PRICE_COLOR },
    };
    for (const auto& p : prices) {
        SCOPED_TRACE(p.text);
        // The player of the former case must go first. Otherwise the cases without a player would
        // still find the gold of the one before.
        ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
        if (p.gold)
            Player(1)->playerVO->gold = *p.gold;
        ItemProxy::setPriceTextColor(*label, p.price);
        EXPECT_EQ(label->Text(), p.text);
        EXPECT_EQ(label->GetColor(), p.color);
    }
    const std::tuple<bool, engine::Color, engine::Color> costs[] = {
        { true, ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE },
        { false, ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE },
    };
    for (const auto& [enough, tint, outline] : costs) {
        // The effect is reset each time, or the outline set by the first case would let the second
        // pass without setting it.
        label->SetEffectStyle(engine::UILabel::Effect::None);
        ItemProxy::setResourceTextColor(*label, enough);
        EXPECT_EQ(label->GetColor(), tint);
        EXPECT_EQ(label->EffectColor(), outline);
        EXPECT_EQ(label->EffectStyle(), engine::UILabel::Effect::Outline);
    }
}

TEST_F(InventoryTest, GridFactoriesCopyTheTemplateRunInitUIAndFill)
{
    auto grid = engine::SceneObject::Create("grid");
    auto record = std::make_shared<ZRClient::ItemVO>(40101, 2);
    // A template of each cell class, with an icon for initUI to find.
    const auto templ = [](auto tag) {
        using C = typename decltype(tag)::type;
        auto object = engine::SceneObject::Create("cell");
        // The child must bear this name, because initUI finds the icon by it. The cell component
        // is added once the child is in place.
        engine::SceneObject::Create("ico", object)->AddComponent<engine::UITexture>();
        object->AddComponent<C>();
        return object;
    };
    // The helper returns a value, so it cannot use the fatal assertions of the test library. It
    // records a failure and returns early instead of reading through a null pointer.
    const auto check = [&](auto tag, const ItemProxy::Cell& cell) -> std::shared_ptr<typename decltype(tag)::type> {
        using C = typename decltype(tag)::type;
        EXPECT_TRUE(cell);
        if (!cell)
            return nullptr;
        EXPECT_EQ(cell->Parent(), grid.get());
        auto component = cell->GetComponent<C>();
        EXPECT_TRUE(component);
        if (!component)
            return nullptr;
        // The cell must hold the same record and not a copy, so that later changes to the record
        // reach it.
        EXPECT_EQ(component->data, record);
        EXPECT_TRUE(component->_ico.Get()) << "initUI ran";
        return component;
    };
    check(std::type_identity<StoreItem> {}, ItemProxy::setStoreItem(grid, templ(std::type_identity<StoreItem> {}), record));
    check(std::type_identity<PlayerItem> {}, ItemProxy::setPlayerItem(grid, templ(std::type_identity<PlayerItem> {}), record));
    check(std::type_identity<BuffItem> {}, ItemProxy::setBuffItem(grid, templ(std::type_identity<BuffItem> {}), record));
    check(std::type_identity<StorageBoxItem> {}, ItemProxy::setStorageBoxItem(grid, templ(std::type_identity<StorageBoxItem> {}), record));
    // The hospital's cells take its wounded-troop records.
    auto wounded = std::make_shared<ZRClient::HospitalTroopVO>(std::make_shared<ZRClient::TroopVO>());
    // The last argument marks the cell as disabled, which is checked below. This factory takes a
    // troop record, so it cannot go through the shared helper.
    auto hospital = ItemProxy::setHospitalItem(grid, templ(std::type_identity<HospitalItem> {}), wounded, true);
    ASSERT_TRUE(hospital);
    EXPECT_EQ(hospital->Parent(), grid.get());
    const auto hospitalCell = hospital->GetComponent<HospitalItem>();
    ASSERT_TRUE(hospitalCell);
    EXPECT_EQ(hospitalCell->troopVo, wounded);
    EXPECT_TRUE(hospitalCell->_ico.Get()) << "initUI ran";
    EXPECT_TRUE(hospitalCell->disabled);

    auto bare = ItemProxy::getStoreItemObject(grid, templ(std::type_identity<StoreItem> {}));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->GetComponent<StoreItem>()->_ico.Get());
    EXPECT_FALSE(bare->GetComponent<StoreItem>()->data) << "get... only makes the cell";

    LogCapture log;
    // The template holds a store cell where a player cell is asked for. The copy is still made and
    // returned, with one error logged, so a non-null result does not prove that the cell was
    // filled.
    auto wrong = ItemProxy::setPlayerItem(grid, templ(std::type_identity<StoreItem> {}), record);
    ASSERT_TRUE(wrong) << "a template of another cell class gives its unfilled copy";
    EXPECT_FALSE(wrong->GetComponent<StoreItem>()->data);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // Without a template there is nothing to copy, and the factory returns null; callers have to
    // test for it.
    EXPECT_EQ(ItemProxy::setStoreItem(grid, nullptr, record), nullptr);

    const int before = grid->ChildCount();
    // Both cells are children of the grid at this point. Caching takes them out of it, so the
    // count drops by exactly two and the cells wait outside the grid for reuse.
    items->cacheGridItem(1, { hospital, bare }, grid);
    EXPECT_EQ(grid->ChildCount(), before - 2);
    // The cache is static and would keep these cells beyond the end of the test, so it is emptied
    // here.
    ItemProxy::clearGridItemCache();
}

}

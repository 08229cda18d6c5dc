// The development world's static tables as the client reads them: every table it reads is
// served with every column its row type reads, listed in the version reply, builds in the
// client's own store, and the game configuration holds every id the client reads.
#include "tests/support/SourcePaths.h"
#include "tools/devserver/World.h"
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/GameConfigGDS.h"
#include "content/csv/IndexTableReader.h"
#include "content/csv/ListCell.h"
#include "content/tables/GDS.h"
#include "content/tables/GDSTables.h"
#include "content/tables/TableKinds.h"
#include "core/mvc/Facade.h"
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>
#include "core/text/Digest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the demo world once, on the first call, and shares it read-only among these tests. A
// failed load is recorded in the test that called first; the later ones get an empty world, where
// loops over its tables check nothing and at() throws.
const devserver::World& DemoWorld()
{
    static const devserver::World world = [] {
        std::string error;
        auto loaded = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
        EXPECT_TRUE(loaded) << error;
        return loaded ? std::move(*loaded) : devserver::World {};
    }();
    return world;
}

// What a table of the catalogue must have: each member's column, at its place when the
// table is read by position.
struct TableShape {
    std::string table;
    std::vector<std::pair<std::string, int>> columns; // name, position (-1: anywhere)
};

// True for the four kinds whose rows are read by cell position, where a column in the wrong place
// would fill the wrong member. For the others a column only has to exist under its name.
template <typename Kind>
constexpr bool kByPosition = std::is_same_v<Kind, tables::ByPosition> || tables::IsKeyedKind<Kind, tables::ByPositionKeyed>
    || std::is_same_v<Kind, tables::ByPositionFirstCell> || std::is_same_v<Kind, tables::LevelRuns>;

// Derives the expected columns from the row type itself, so a member added to a described row is
// demanded of the served table without a change here. Inherited members count too.
template <typename Row, typename Kind>
TableShape Shape(std::string_view table)
{
    TableShape shape { std::string(table), {} };
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public | boost::describe::mod_inherited>;
    // Counts the members in the order Boost.Describe lists them, which is the index ColumnOf
    // takes. It must advance for every member, including those of tables that aren't read by
    // position.
    size_t index = 0;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const int position = kByPosition<Kind> ? csv::detail::ColumnOf<Row>(index) .position : -1;
        // The member's C++ name is used as the column's name, so the two must be spelled alike.
        shape.columns.emplace_back(member.name, position);
        ++index;
    });
    return shape;
}

// Lists what the client reads: the tables of the ZR_GDS_TABLES catalogue, then three that are
// added by hand. A table served but absent from this list fails the test that compares the two.
std::vector<TableShape> CatalogueShapes()
{
    using namespace tables;
    std::vector<TableShape> shapes;
// Expands once for each catalogue entry; the row type and the kind choose the Shape instance, and
// the table's constant gives the name.
#define ZR_TEST_SHAPE(name, Row, table, Kind) shapes.push_back(Shape<Row, Kind>(GDS::table));
    ZR_GDS_TABLES(ZR_TEST_SHAPE)
#undef ZR_TEST_SHAPE
    shapes.push_back(Shape<GameConfigGDS, ByPosition>(GDS::GDS_gameconfig));
    // This table and the next are written out without a row type, so their columns and positions
    // must be kept in step by hand.
    shapes.push_back({ std::string(GDS::GDS_filter_char), { { "ID", 0 }, { "STR_CONTENT", 1 } } });
    // The served name carries a language suffix, so the constant alone would not match: the table
    // is GDS_localization_en.
    shapes.push_back({ std::string(GDS::GDS_localization) + "_en", { { "KEY", 0 }, { "TEXT", 1 } } });
    return shapes;
}

// The table must be served, as at() throws otherwise; the caller asserts that first. A table that
// can't be read gives an empty header, so each column check on it fails.
std::vector<std::string> Header(const std::string& table)
{
    std::string error;
    auto cells = devserver::ReadTable(DemoWorld().tables.at(table).text, error);
    return cells ? cells->header : std::vector<std::string> {};
}

}

TEST(WorldTables, TheVersionReplyGivesEachTableTheSha256OfTheTextServed)
{
    const auto& world = DemoWorld();
    const auto digests = boost::json::parse(world.VersionReply()).as_object().at("sha256").as_object();
    // Equal counts, together with the lookup of every served name below, leave no room for a
    // digest of a table that isn't served.
    EXPECT_EQ(digests.size(), world.tables.size());
    for (const auto& [name, table] : world.tables)
        EXPECT_EQ(digests.at(name).as_string(), Utils::Sha256Hex(table.text)) << name;
}

// Checks both directions: first that what the client reads is served, listed and complete, then
// that what is served is also read.
TEST(WorldTables, EveryTableTheClientReadsIsServedWithEveryColumnOfItsRowAndListedAtItsVersion)
{
    const auto& world = DemoWorld();
    const auto versions = boost::json::parse(world.VersionReply()).as_object().at("gds").as_object();
    // Collects the names the client reads, for the reverse check after the loop.
    std::set<std::string> read;
    for (const auto& shape : CatalogueShapes()) {
        SCOPED_TRACE(shape.table);
        read.insert(shape.table);
        ASSERT_TRUE(world.tables.count(shape.table)) << shape.table << " is not served";
        EXPECT_EQ(versions.at(shape.table).as_int64(), world.tables.at(shape.table).version);
        const auto header = Header(shape.table);
        for (const auto& [column, position] : shape.columns) {
            // A position of -1 accepts the column anywhere. Otherwise the exact cell must match:
            // STR_CONTENT at 1 needs header[1]. The size is compared first, so a header that is
            // too short fails instead of being read past its end.
            if (position < 0)
                EXPECT_NE(std::find(header.begin(), header.end(), column), header.end()) << shape.table << " has no column " << column;
            else
                EXPECT_TRUE(static_cast<size_t>(position) < header.size() && header[static_cast<size_t>(position)] == column)
                    << shape.table << " has no column " << column << " at position " << position;
        }
    }
    // The reverse check: a table the client doesn't read is probably a misspelt name, and one on
    // the filter list is refused as well.
    for (const auto& [name, table] : world.tables) {
        EXPECT_TRUE(read.count(name)) << name << " is served but the client reads no such table";
        EXPECT_FALSE(GDSVersionController::Instance().IsFiltered(name)) << name << " is on the client's filter list";
    }
}

TEST(WorldTables, EveryTableBuildsInTheClientsStoreAndEveryConfigurationValueReads)
{
    // Fills a store with every served text before anything is built, so a table that needs another
    // finds it there.
    auto gds = std::make_shared<GDSManager>();
    for (const auto& [name, table] : DemoWorld().tables)
        gds->SetGDSText(name, table.text);
    // The GameConfigGDS accessors below are static calls that are handed no store, so this one is
    // registered before they run. It is removed again at the end, so that it doesn't stay behind
    // for other tests.
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    // Turns an exception into a recorded failure with the table's or the id's name, so that one
    // broken table doesn't hide the ones after it.
    auto reads = [](const std::string& what, const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
    };
// Calls the store's accessor for each catalogue entry; #table puts the constant's name into the
// failure text.
#define ZR_TEST_BUILD(name, Row, table, Kind) reads(#table, [&] { gds->name(); });
    ZR_GDS_TABLES(ZR_TEST_BUILD)
#undef ZR_TEST_BUILD
#define ZR_TEST_CONFIG(id, constant, accessor, fallback) reads("GDS_gameconfig " #id, [] { GameConfigGDS::accessor(); });
    ZR_GAMECONFIG_INT32(ZR_TEST_CONFIG)
    ZR_GAMECONFIG_INT64(ZR_TEST_CONFIG)
    ZR_GAMECONFIG_FLOAT(ZR_TEST_CONFIG)
    ZR_GAMECONFIG_TEXT(ZR_TEST_CONFIG)
#undef ZR_TEST_CONFIG
    reads("GDS_gameconfig 108001", [] { GameConfigGDS::wish_tree_ratio(); });
    // Every id the configuration declares, those the features read with their own
    // defaults too, is a row.
    const auto& config = gds->gameconfigGDS();
    // Find gives null for an id without a row, so a missing row shows here even where a feature
    // would carry on with its own default.
    for (int32_t id : { GameConfigGDS::WISH_TREE_RATIO, GameConfigGDS::RANDOM_IAP_IS_OPEN, GameConfigGDS::DAILY_IAP_SWITCH,
             GameConfigGDS::BASE_MARCH_SPEED, GameConfigGDS::SPY_MARCH_SPEED_MULTIPLER, GameConfigGDS::OUTPOST_MARCH_SPEED_MULTIPLER,
             GameConfigGDS::RESOURCEHELP_MARCH_SPEED_MULTIPLIER, GameConfigGDS::THRONE_MARCH_SPEED, GameConfigGDS::EXPLORE_POINTS_MAX,
             GameConfigGDS::EXPLORE_POINTS_RECOVERY_PER_SECOUND, GameConfigGDS::EXPLORE_POINTS_COST_PER_TILE, GameConfigGDS::RESTART_GAME_TIME,
             GameConfigGDS::OPEN_HELPER_LEVEL, GameConfigGDS::ADVISER_TIME, GameConfigGDS::ALLIANCE_TOWER_LIMIT_LEVEL,
             GameConfigGDS::ALLIANCE_RESOURCE_UPPER_LIMIT, GameConfigGDS::ALLIANCE_RESOURCE_LOYALTY })
        EXPECT_NE(config.Find(id), nullptr) << "GDS_gameconfig has no row " << id;
    // The site limits and costs: one brace row of the four site kinds a tower level.
    for (int32_t id : { GameConfigGDS::ALLIANCE_RESOURCE_UPPER_LIMIT, GameConfigGDS::ALLIANCE_RESOURCE_LOYALTY })
        if (const std::string* text = config.Find(id)) {
            // A missing row was reported just above, so only a present text is parsed. Its rows
            // are read with 4 as the width, and the result must hold at least one.
            reads("GDS_gameconfig " + std::to_string(id), [&] { EXPECT_FALSE(csv::ReadIntArrays(*text, std::to_string(id), 4).empty()); });
        }
// The accessors above show only that reading doesn't throw. Each entry also carries a fallback, so
// the row's presence is asked for separately, through the same four lists.
#define ZR_TEST_CONFIG_ROW(id, constant, accessor, fallback) EXPECT_NE(config.Find(id), nullptr) << "GDS_gameconfig has no row " << id;
    ZR_GAMECONFIG_INT32(ZR_TEST_CONFIG_ROW)
    ZR_GAMECONFIG_INT64(ZR_TEST_CONFIG_ROW)
    ZR_GAMECONFIG_FLOAT(ZR_TEST_CONFIG_ROW)
    ZR_GAMECONFIG_TEXT(ZR_TEST_CONFIG_ROW)
#undef ZR_TEST_CONFIG_ROW
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(GDSManager::NAME));
}

TEST(WorldTables, RowsAreSortedByIdSoThatAdditionsMergeCleanly)
{
    // The first column is the id; tables whose rows are runs (levels of one id) sort by id
    // and keep their runs in level order.
    for (const auto& [name, table] : DemoWorld().tables) {
        SCOPED_TRACE(name);
        std::string error;
        auto cells = devserver::ReadTable(table.text, error);
        ASSERT_TRUE(cells) << error;
        // Compares each row with the one before it, so a table with one row or none passes.
        for (size_t i = 1; i < cells->rows.size(); ++i) {
            const std::string& a = cells->rows[i - 1][0];
            const std::string& b = cells->rows[i][0];
            // Compares as numbers only when both cells are non-empty and all digits: 9 then comes
            // before 10, which plain text order would turn round. Anything else, a negative number
            // included, is compared as text.
            const bool numeric = !a.empty() && !b.empty() && std::all_of(a.begin(), a.end(), ::isdigit) && std::all_of(b.begin(), b.end(), ::isdigit);
            // Equal neighbours pass, because a run repeats its id on every row.
            const bool ordered = numeric ? std::stoll(a) <= std::stoll(b) : a <= b;
            EXPECT_TRUE(ordered) << name << " line " << cells->lines[i] << ": " << b << " after " << a;
        }
    }
}

TEST(WorldTables, EveryDragonSkillIsUnlockedByALevelOfItsTypeAndEveryStageTalentIsARow)
{
    // This store is used directly and not registered with the facade, so there is nothing to
    // remove afterwards.
    auto gds = std::make_shared<GDSManager>();
    for (const auto& [name, table] : DemoWorld().tables)
        gds->SetGDSText(name, table.text);
    // Holds (dragon type, skill row ID) pairs. The type is part of the key, so a level of one type
    // can't vouch for another type's skill.
    std::set<std::pair<int32_t, int32_t>> unlocked;
    for (const auto& level : gds->dragonGDS())
        unlocked.insert({ level->DRAGON_TYPE, level->LEVEL_UNLOCK_SKILL });
    // Remembers the (type, skill id) pairs already met. insert() reports true only for the first,
    // so later rows of the same skill are passed over and only its first row's ID must be
    // unlocked.
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const auto& skill : gds->dragonSkillGDS())
        // A skill's record is built from its first row; that row is what a level unlocks.
        if (seen.insert({ skill->DRAGON_TYPE, skill->DRAGON_SKILL_ID }).second) {
            EXPECT_TRUE(unlocked.count({ skill->DRAGON_TYPE, skill->ID })) << "no level of dragon type " << skill->DRAGON_TYPE << " unlocks skill "
                                                                          << skill->DRAGON_SKILL_ID << " (row " << skill->ID << ")";
        }
    // Gathers the talent ids first, so that each stage below needs only a lookup; repeated ids
    // collapse into one.
    std::set<int32_t> talents;
    for (const auto& talent : gds->dragonTalentGDS())
        talents.insert(talent->DRAGON_TALENT_ID);
    // Only a stage's row with STEP 0 is checked, and an UNLOCK_TALENT of 0 is skipped as naming no
    // talent.
    for (const auto& step : gds->dragonStepGDS())
        if (step->STEP == 0 && step->UNLOCK_TALENT != 0) {
            EXPECT_TRUE(talents.count(step->UNLOCK_TALENT)) << "stage " << step->STAGE << " of dragon type " << step->DRAGON_TYPE << " unlocks talent "
                                                            << step->UNLOCK_TALENT << ", which is no row";
        }
}

// No dangling ids: every id of a static table that a reply of the development world names
// is a row of its table.
#include "tests/support/SourcePaths.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Where a reply names a table's id: a member (key) of an object held under parent ("*":
// any), or, for a count map, the keys of the object held under key, or of each object of
// the array held under key (a list of count maps, one per player). A rule with a sibling
// applies only where that sibling member has the value.
struct IdRule {
    std::string key, parent;
    std::string table, column;
    bool mapKeys { false };
    std::string sibling {};
    int64_t siblingValue { 0 };
};

const std::vector<IdRule>& Rules()
{
    static const std::vector<IdRule> rules {
        { "type_id", "building", "GDS_buildings", "ID" },
        { "type_id", "list", "GDS_buildings", "ID" },
        { "b_type", "content", "GDS_buildings", "ID" },
        { "t_type", "content", "GDS_units_levels", "ID" },
        { "t_id", "content", "GDS_research", "ID" },
        { "troops", "*", "GDS_units_levels", "ID", true },
        { "traps", "*", "GDS_units_levels", "ID", true },
        { "hold_troops", "*", "GDS_units_levels", "ID", true },
        { "troop_list", "*", "GDS_units_levels", "ID", true },
        { "inventory", "*", "GDS_items", "ID", true },
        { "item", "*", "GDS_items", "ID", true },
        { "items", "*", "GDS_items", "ID", true },
        // A merchant station's income mail.
        { "rewards", "content_plain", "GDS_items", "ID", true },
        // A mail's rewards, claimed from the mail.
        { "reward_list", "*", "GDS_items", "ID", true },
        { "item_id", "*", "GDS_items", "ID" },
        // A scout report's troops and traps seen, and its alliance building's type.
        { "defense_troops", "info", "GDS_units_levels", "ID", true },
        { "defense_buildings", "info", "GDS_units_levels", "ID", true },
        { "wounded_troops", "info", "GDS_units_levels", "ID", true },
        { "rallying_troops", "info", "GDS_units_levels", "ID", true },
        { "rallied_troops", "info", "GDS_units_levels", "ID", true },
        { "reinforce_troops_list", "info", "GDS_units_levels", "ID", true },
        // A battle report's troops of each side, one count map per player.
        { "a_detail_troops_dead", "*", "GDS_units_levels", "ID", true },
        { "a_detail_troops_rest", "*", "GDS_units_levels", "ID", true },
        { "a_detail_troops_wounded", "*", "GDS_units_levels", "ID", true },
        { "d_detail_troops_dead", "*", "GDS_units_levels", "ID", true },
        { "d_detail_troops_rest", "*", "GDS_units_levels", "ID", true },
        { "d_detail_troops_wounded", "*", "GDS_units_levels", "ID", true },
        { "target_objtypeid", "info", "GDS_alliance_building", "ID", false, "target_objtype", 13 },
        // A territory reply's alliance buildings (the resource-site entries, type -1, are kinds).
        { "building_typeid", "buildings", "GDS_alliance_building", "ID", false, "building_type", 13 },
        // A monster report's monster type.
        { "typeid", "content_plain", "GDS_monster", "ID" },
        { "aid", "achievement_list", "GDS_level_achievement", "ID" },
        { "techs", "*", "GDS_research", "ID", true },
        { "skills", "*", "GDS_skill", "ID", true },
        { "buff_id", "*", "GDS_buffs", "ID" },
        { "e_type_id", "*", "GDS_equip", "EQUIP_ID" },
        { "equip_type", "content", "GDS_equip_class", "EQUIP_CLASS" },
        { "sub_equip_gds_id", "content", "GDS_equip", "EQUIP_ID" },
        { "m_id", "material_list", "GDS_equip_material", "MATERIAL_ID" },
        { "dragon_type", "player_dragon", "GDS_dragon", "DRAGON_TYPE" },
        { "dragon_type", "player_dragons", "GDS_dragon", "DRAGON_TYPE" },
        { "dragon_type", "troops_info", "GDS_dragon", "DRAGON_TYPE" },
        // A rally's members and the reinforcements of a defended place.
        { "dragon_type", "rally_members", "GDS_dragon", "DRAGON_TYPE" },
        { "dragon_type", "reinforce_members", "GDS_dragon", "DRAGON_TYPE" },
        // An alliance building's details: its type and the dragons of its members; -1: none.
        { "building_typeid", "detail", "GDS_alliance_building", "ID" },
        { "dragon_type", "join_members", "GDS_dragon", "DRAGON_TYPE" },
        // The allied groups in the player's city; -1: no dragon.
        { "dragon_type", "list", "GDS_dragon", "DRAGON_TYPE" },
        { "chest_id", "chest_list", "GDS_chest", "CHEST_ID" },
        // The seven-day login's rewards, the evaluation gift's content.
        { "id", "itemlist", "GDS_items", "ID" },
        { "content", "server_gift", "GDS_items", "ID", true },
        { "gift_id", "king_gifts", "GDS_king_chest", "CHEST_ID" },
        // A king's gift is a chest: its contents are the chest's.
        { "gift_id", "king_gifts", "GDS_chest", "CHEST_ID" },
        // ... and an item, which names it.
        { "gift_id", "king_gifts", "GDS_items", "ID" },
        // An alliance gift's chest item, in the gift list and in an open reply.
        { "gift_id", "list", "GDS_items", "ID" },
        { "gift_id", "alliance_gift", "GDS_items", "ID" },
        { "title_id", "*", "GDS_title", "ID" },
        { "obj_typeid", "guard_towers", "GDS_field_building", "FIELD_BUILDING_ID" },
        { "obj_typeid", "scene_objs", "GDS_monster", "ID", false, "obj_type", 3 },
        // A merchant's type id picks its goods, a merchant station's its income.
        { "coc_id", "scene_objs", "GDS_merchant", "ID", false, "obj_typeid", 3001 },
        { "coc_id", "scene_objs", "GDS_guard_reward", "ID", false, "obj_typeid", 4001 },
        { "target_objtypeid", "scene_objs", "GDS_monster", "ID", false, "target_objtype", 3 },
        { "target_objtypeid", "scene_objs", "GDS_campsite", "ID", false, "target_objtype", 14 },
        { "dragon_type", "scene_objs", "GDS_dragon", "DRAGON_TYPE" },
        { "rune_id", "*", "GDS_rune", "RUNE_ID" },
        { "store_id", "*", "GDS_store", "ID" },
        // A quest's target by its mission type: a building type, a research, a unit, an item.
        { "type_target", "current_gds", "GDS_buildings", "ID", false, "mission_type", 1 },
        { "type_target", "current_gds", "GDS_buildings", "ID", false, "mission_type", 16 },
        { "type_target", "current_gds", "GDS_research", "ID", false, "mission_type", 3 },
        { "type_target", "current_gds", "GDS_research", "ID", false, "mission_type", 22 },
        { "type_target", "current_gds", "GDS_units_levels", "ID", false, "mission_type", 2 },
        { "type_target", "current_gds", "GDS_units_levels", "ID", false, "mission_type", 21 },
        { "type_target", "current_gds", "GDS_items", "ID", false, "mission_type", 17 },
        { "type_target", "current_gds", "GDS_items", "ID", false, "mission_type", 20 },
        { "item_id1", "current_gds", "GDS_items", "ID" },
        // The small game's tiers are monsters.
        { "monster_type", "cfg_monster_game", "GDS_monster", "ID" },
        { "mon_type_id", "cave_mon", "GDS_monster", "ID" },
        // The world's event demands: what the id is follows the text its type selects.
        { "id", "demande", "GDS_items", "ID", false, "type", 2 },
        { "id", "demande", "GDS_buildings", "ID", false, "type", 3 },
        { "id", "demande", "GDS_research", "ID", false, "type", 4 },
    };
    return rules;
}

// The ids of each rule's table and column.
class TableIds {
public:
    explicit TableIds(const devserver::World& world) : m_world(world) { }
    const std::set<std::string>* Of(const std::string& table, const std::string& column)
    {
        const std::string key = table + "." + column;
        if (auto found = m_ids.find(key); found != m_ids.end())
            return &found->second;
        auto table_ = m_world.tables.find(table);
        if (table_ == m_world.tables.end())
            return nullptr;
        std::string error;
        auto cells = devserver::ReadTable(table_->second.text, error);
        if (!cells)
            return nullptr;
        const auto at = std::find(cells->header.begin(), cells->header.end(), column);
        if (at == cells->header.end())
            return nullptr;
        std::set<std::string>& ids = m_ids[key];
        for (const auto& row : cells->rows)
            ids.insert(row[static_cast<size_t>(at - cells->header.begin())]);
        return &ids;
    }

private:
    const devserver::World& m_world;
    std::map<std::string, std::set<std::string>> m_ids;
};

std::string IdText(const json::value& v)
{
    if (v.is_int64())
        return std::to_string(v.as_int64());
    if (v.is_uint64())
        return std::to_string(v.as_uint64());
    if (v.is_string())
        return std::string(v.as_string());
    return {};
}

bool Applies(const IdRule& rule, const std::string& key, const std::string& parent, const json::object& holder)
{
    if (rule.key != key || (rule.parent != "*" && rule.parent != parent))
        return false;
    if (rule.sibling.empty())
        return true;
    const json::value* sibling = holder.if_contains(rule.sibling);
    return sibling && sibling->is_int64() && sibling->as_int64() == rule.siblingValue;
}

bool IsDecimal(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// Walks a fixture, reporting each id that is no row as "file: path: id (table.column)".
void Walk(const json::value& v, const std::string& path, const std::string& parent, TableIds& ids, std::vector<std::string>& dangling)
{
    if (v.is_array()) {
        for (size_t i = 0; i < v.as_array().size(); ++i)
            Walk(v.as_array()[i], path + "[" + std::to_string(i) + "]", parent, ids, dangling);
        return;
    }
    if (!v.is_object())
        return;
    const json::object& object = v.as_object();
    for (const auto& [k, member] : object) {
        const std::string key(k);
        const std::string at = path + "/" + key;
        for (const auto& rule : Rules()) {
            if (!Applies(rule, key, parent, object))
                continue;
            const auto* known = ids.Of(rule.table, rule.column);
            if (!known) {
                dangling.push_back(at + ": " + rule.table + " has no column " + rule.column);
                continue;
            }
            auto check = [&](const std::string& id, const std::string& where) {
                // 0 and -1 say "none".
                if (!id.empty() && id != "0" && id != "-1" && !known->count(id))
                    dangling.push_back(where + ": " + id + " is no row of " + rule.table + " (" + rule.column + ")");
            };
            auto checkKeys = [&](const json::object& counts, const std::string& where) {
                for (const auto& [id, count] : counts)
                    if (IsDecimal(id))
                        check(std::string(id), where);
            };
            if (rule.mapKeys && member.is_object()) {
                checkKeys(member.as_object(), at);
            } else if (rule.mapKeys && member.is_array()) {
                for (size_t i = 0; i < member.as_array().size(); ++i)
                    if (const auto& counts = member.as_array()[i]; counts.is_object())
                        checkKeys(counts.as_object(), at + "[" + std::to_string(i) + "]");
            } else if (!rule.mapKeys) {
                check(IdText(member), at);
            }
        }
        // Keys that are codes or ids do not name the member: the parent stays the last name.
        Walk(member, at, IsDecimal(key) ? parent : key, ids, dangling);
    }
}

}

TEST(WorldIds, EveryTableIdInTheFixturesIsARowOfItsTable)
{
    namespace fs = std::filesystem;
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    TableIds ids(*world);
    std::vector<fs::path> files { fs::path(ZR_DEVSERVER_WORLD) / "world.json" };
    for (const char* folder : { "requests", "players" })
        for (const auto& entry : fs::directory_iterator(fs::path(ZR_DEVSERVER_WORLD) / folder))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::string> dangling;
        Walk(json::parse(text), "", "", ids, dangling);
        for (const auto& line : dangling)
            ADD_FAILURE() << file.filename().string() << ": " << line;
    }
}

TEST(WorldIds, TheCombineDecomposeAndFuseRepliesCarryMaterialsAndGems)
{
    namespace fs = std::filesystem;
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    TableIds ids(*world);
    const auto* materials = ids.Of("GDS_equip_material", "MATERIAL_ID");
    const auto* gems = ids.Of("GDS_equip_gem", "GEM_ID");
    ASSERT_TRUE(materials && gems);
    // The fuse reply may also carry the lucky item (item type 440) it used.
    std::set<std::string> lucky;
    auto items = devserver::ReadTable(world->tables.at("GDS_items").text, error);
    ASSERT_TRUE(items) << error;
    for (const auto& row : items->rows)
        if (row.size() > 1 && row[1] == "440")
            lucky.insert(row[0]);
    std::ifstream in(fs::path(ZR_DEVSERVER_WORLD) / "requests" / "equip.json", std::ios::binary);
    const auto text = std::string((std::istreambuf_iterator<char>(in)), {});
    const json::value root = json::parse(text);
    const json::object* replies = nullptr;
    for (const auto& [k, v] : root.as_object())
        if (v.is_object() && v.as_object().contains("13628"))
            replies = &v.as_object();
    ASSERT_NE(replies, nullptr);
    const struct {
        const char* code;
        bool gem;
    } cases[] = { { "13628", false }, { "13640", false }, { "13633", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(replies->contains(c.code));
        const auto& inventory = replies->at(c.code).as_object().at("inventory").as_object();
        int matched = 0;
        for (const auto& [id, count] : inventory) {
            const std::string key(id);
            const bool ok = c.gem ? gems->count(key) || lucky.count(key) : materials->count(key) > 0;
            EXPECT_TRUE(ok) << key << " is no " << (c.gem ? "gem or lucky item" : "material");
            matched += (c.gem ? gems->count(key) : materials->count(key)) > 0 ? 1 : 0;
        }
        EXPECT_EQ(matched, 2) << "the spent and the made kind";
    }
}

// Rewards the world writes as text ("[[1,11,3]]", "{{1,4001,1}}") or as a map of item ids:
// every item (kind 1) is a row of the item table. Cards' rewards are no items.
TEST(WorldIds, TheItemsOfPackRewardsCaveTiersAndCaveRewardsAreRows)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    TableIds ids(*world);
    const auto* items = ids.Of("GDS_items", "ID");
    ASSERT_NE(items, nullptr);
    struct Source {
        int32_t code;
        std::string list, key;
    };
    const Source sources[] = { { 13201, "iap_cfg", "iap_reward" }, { 13203, "iap_cfg", "iap_reward" }, { 13205, "iap_cfg", "iap_reward" },
        { 13190, "cfg_monster_game", "rewards_display" } };
    int checked = 0;
    for (const auto& s : sources) {
        SCOPED_TRACE(s.code);
        auto reply = world->replies.find(s.code);
        ASSERT_NE(reply, world->replies.end());
        const auto body = json::parse(reply->second);
        const auto* rows = body.as_object().if_contains(s.list);
        if (!rows || !rows->is_array())
            continue;
        for (const auto& row : rows->as_array()) {
            const auto* text = row.as_object().if_contains(s.key);
            if (!text || !text->is_string())
                continue;
            // The week, month, quarter and year cards give their daily gold, no item.
            if (const auto* type = row.as_object().if_contains("iap_type"); type && type->is_int64() && type->as_int64() >= 4 && type->as_int64() <= 7)
                continue;
            std::string cells(text->as_string());
            std::replace(cells.begin(), cells.end(), '{', '[');
            std::replace(cells.begin(), cells.end(), '}', ']');
            boost::system::error_code ec;
            const auto rewards = json::parse(cells, ec);
            ASSERT_FALSE(ec) << cells;
            for (const auto& reward : rewards.as_array()) {
                const auto& r = reward.as_array();
                ASSERT_EQ(r.size(), 3u) << cells;
                if (r[0].as_int64() == 1) {
                    ++checked;
                    EXPECT_TRUE(items->count(IdText(r[1]))) << s.key << " " << cells << ": item " << IdText(r[1]) << " is no row";
                }
            }
        }
    }
    for (int32_t code : { 13191, 13194 }) {
        const auto body = json::parse(world->replies.at(code));
        if (const auto* rewards = body.as_object().if_contains("rewards"); rewards && rewards->is_object())
            for (const auto& [id, count] : rewards->as_object()) {
                ++checked;
                EXPECT_TRUE(items->count(std::string(id))) << code << ": item " << std::string(id) << " is no row";
            }
    }
    EXPECT_GT(checked, 5);
}

TEST(WorldIds, TheWheelsSlicesAreJackpotsOrItemsOfTheItemTable)
{
    namespace fs = std::filesystem;
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    TableIds ids(*world);
    const auto* items = ids.Of("GDS_items", "ID");
    ASSERT_TRUE(items);
    std::ifstream in(fs::path(ZR_DEVSERVER_WORLD) / "requests" / "wheel.json", std::ios::binary);
    const json::value root = json::parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    const auto& replies = root.at("replies").as_object();
    // A slice is [-1 jackpot | above 0 item, item id, count].
    auto check = [&](const json::value& slice, const std::string& where) {
        const auto& s = slice.as_array();
        ASSERT_EQ(s.size(), 3u) << where;
        const int64_t kind = s[0].as_int64();
        EXPECT_TRUE(kind == -1 || kind > 0) << where;
        if (kind > 0) {
            EXPECT_TRUE(items->count(std::to_string(s[1].as_int64()))) << where << ": " << s[1].as_int64() << " is no item";
        }
    };
    for (const char* code : { "13195", "13196", "13198" }) {
        SCOPED_TRACE(code);
        const auto& reply = replies.at(code).as_object();
        const auto& slices = reply.at("player_pokers").as_array();
        // The dialog has a marker and an item for each of its eight slices.
        EXPECT_EQ(slices.size(), 8u);
        for (size_t i = 0; i < slices.size(); ++i)
            check(slices[i], std::string(code) + " slice " + std::to_string(i));
        if (reply.contains("poker"))
            check(reply.at("poker"), std::string(code) + " poker");
    }
}

// The items the code names by id (the list in the item model's header) are rows of the type
// of their kind: the use of a refresh item, rally warrant, chest key or luck item goes by
// its type, so one of another type would be sent as a plain use.
TEST(WorldIds, EveryItemTheCodeNamesIsARowOfTheTypeOfItsKind)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    auto cells = devserver::ReadTable(world->tables.at("GDS_items").text, error);
    ASSERT_TRUE(cells) << error;
    const auto type = static_cast<size_t>(std::find(cells->header.begin(), cells->header.end(), "TYPE") - cells->header.begin());
    ASSERT_LT(type, cells->header.size());
    std::map<std::string, std::string> types;
    for (const auto& row : cells->rows)
        types[row[0]] = row[type];

    std::ifstream in(std::filesystem::path(testsupport::SourceDir()) / "game" / "items" / "ItemProxy.h", std::ios::binary);
    const std::string header((std::istreambuf_iterator<char>(in)), {});
    // Negative ids are markers with no row.
    static const std::regex named(R"(static constexpr int32_t (ID_[A-Z_]+) = ([0-9]+);)");
    std::map<std::string, std::string> ids;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), named); it != std::sregex_iterator(); ++it)
        ids[(*it)[2]] = (*it)[1];
    ASSERT_GE(ids.size(), 25u) << "the scan found too few ids to be reading the header";
    for (const auto& [id, name] : ids)
        EXPECT_TRUE(types.count(id)) << name << " " << id << " is no row of GDS_items";

    const std::map<std::string, std::string> typeOfKind {
        { "20001", "200" }, { "20002", "200" }, { "20003", "200" }, { "20004", "200" }, { "20005", "200" }, { "20006", "200" },
        { "40101", "401" }, { "40102", "401" }, { "40103", "401" },
        { "40601", "406" }, { "40602", "406" },
        { "40907", "409" }, { "40908", "409" },
        { "41102", "4111" }, { "41103", "4111" }, { "41104", "4111" },
        { "44001", "440" }, { "44002", "440" }, { "44003", "440" },
    };
    for (const auto& [id, expected] : typeOfKind) {
        EXPECT_TRUE(ids.count(id)) << id << " is no longer named by the item model";
        if (auto it = types.find(id); it != types.end()) {
            EXPECT_EQ(it->second, expected) << "item " << id;
        }
    }
}

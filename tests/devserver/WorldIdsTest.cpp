// No dangling ids: every id of a static table that a reply of the development world names
// is a row of its table.
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Where a reply names a table's id: a member (key) of an object held under parent ("*":
// any), or, for a count map, the keys of the object held under key. A rule with a sibling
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
        { "item_id", "*", "GDS_items", "ID" },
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
        // The allied groups in the player's city; -1: no dragon.
        { "dragon_type", "list", "GDS_dragon", "DRAGON_TYPE" },
        { "chest_id", "chest_list", "GDS_chest", "CHEST_ID" },
        { "gift_id", "king_gifts", "GDS_king_chest", "CHEST_ID" },
        { "title_id", "*", "GDS_title", "ID" },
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
            if (rule.mapKeys && member.is_object()) {
                for (const auto& [id, count] : member.as_object())
                    if (IsDecimal(id))
                        check(std::string(id), at);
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
    for (const auto& entry : fs::directory_iterator(fs::path(ZR_DEVSERVER_WORLD) / "requests"))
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

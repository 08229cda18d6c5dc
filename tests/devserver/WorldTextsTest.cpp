// Every text key the client asks for has an English text in the development world: the
// keys its code passes to the translation look-ups, the keys it builds from a fixed stem
// and the ids of a table, the keys the tables hold, and the built-in texts it starts with.
#include "tests/support/SourcePaths.h"
#include "tools/devserver/World.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/PropertyConstants.h"
#include "game/map/MapTypeConstants.h"
#include "game/property/BuffTypeConstants.h"
#include "game/quest/AllianceTaskType.h"
#include "tests/support/SourceScan.h"
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

// Everything the checks need in one place, shared by both tests through World(). The key set is
// filled once from the English table, while the other tables are parsed on demand, so a table no
// check asks for is never read.
struct Texts {
    devserver::World world;
    std::set<std::string> keys; // of the English table
    // Filled by Table on first use. A table that fails to parse is kept as an empty one, so its
    // error is reported once and later look-ups find no rows.
    std::map<std::string, devserver::TableCells> tables;

    // Gives the parsed cells of a table, parsing them on the first request only. The reference
    // stays valid while further tables are added, since a std::map does not move its entries. The
    // name has to be one of the world's tables: at() has no fallback for a missing one.
    const devserver::TableCells& Table(const std::string& name)
    {
        if (auto found = tables.find(name); found != tables.end())
            return found->second;
        std::string error;
        auto cells = devserver::ReadTable(world.tables.at(name).text, error);
        EXPECT_TRUE(cells) << name << ": " << error;
        return tables[name] = cells ? std::move(*cells) : devserver::TableCells {};
    }
    // Copies one column in row order, with empty cells and duplicates kept. MerchantTabs depends
    // on that, as it pairs two columns of one table by their index. A missing column fails the
    // expectation and gives an empty list.
    Keys Column(const std::string& table, const std::string& column)
    {
        const auto& cells = Table(table);
        const auto at = std::find(cells.header.begin(), cells.header.end(), column);
        EXPECT_NE(at, cells.header.end()) << table << " has no column " << column;
        Keys out;
        // A failed EXPECT does not leave the function, so the end position has to be ruled out
        // here before it serves as a cell index.
        if (at != cells.header.end())
            for (const auto& row : cells.rows)
                out.push_back(row[static_cast<size_t>(at - cells.header.begin())]);
        return out;
    }
};

// Loads the world on the first call and hands the same object to both tests, so the files are read
// and the tables parsed once per run. It is not const because the rules and Column go on filling
// its table cache.
Texts& World()
{
    static Texts texts = [] {
        Texts t;
        std::string error;
        auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
        // An ASSERT cannot stand here, because it returns void and this lambda returns a value.
        // After a failed load the code goes on with an empty world, which is why the move below is
        // guarded.
        EXPECT_TRUE(world) << error;
        if (world)
            t.world = std::move(*world);
        // The text key is the first cell of each row. It is read by position, so the key column
        // has to stay first in this table.
        for (const auto& row : t.Table("GDS_localization_en").rows)
            t.keys.insert(row[0]);
        return t;
    }();
    return texts;
}

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char holds for bytes above 127 where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The building rules pass the TYPE column through this, so the keys they ask for are in lower case
// whatever case the table uses.
Keys Lowered(Keys keys)
{
    for (auto& key : keys)
        key = Lower(key);
    return keys;
}

// Builds the property part of the "effect." keys from the constants' own list, so a property added
// there is checked with no change here. With shown set, the underscore before a closing "debuff"
// or "received" becomes a dot: a name like attack_debuff would give attack.debuff. Other
// underscores stay, and so does a name that is nothing but the ending.
Keys PropertyNames(bool shown)
{
    Keys out;
// The list macro calls this once per constant, and #name turns the identifier into text. NONE is
// left out by its exact spelling, before the name is lowered.
#define ZR_TEST_PROPERTY(name, value) \
    if (std::string_view(#name) != "NONE") \
        out.push_back(Lower(#name));
    ZR_PROPERTY_CONSTANTS(ZR_TEST_PROPERTY)
#undef ZR_TEST_PROPERTY
    if (shown)
        for (auto& name : out)
            for (std::string_view end : { "_debuff", "_received" })
                if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
                    name[name.size() - end.size()] = '.';
    return out;
}

// Unlike PropertyNames this leaves nothing out: each entry of the map type list needs a
// "common.<name>.name" text.
Keys MapTypeNames()
{
    Keys out;
#define ZR_TEST_MAP_TYPE(name, value) out.push_back(Lower(#name));
    ZR_MAP_TYPES(ZR_TEST_MAP_TYPE)
#undef ZR_TEST_MAP_TYPE
    return out;
}

Keys StoreTabNames()
{
    Keys out;
    // The enumerators come from the enum's Boost.Describe description, so a described tab added
    // later is asked for without a change here. The lambda gets a descriptor object for each one,
    // whose name is the identifier's text.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<StoreTabConstants>>([&](auto e) { out.push_back(Lower(e.name)); });
    return out;
}

// These are whole keys, used in two ways. TableKeys asks for them as they stand, and the
// getBuffKey rule adds ".desc", so each buff needs two texts, such as "buff.x" and "buff.x.desc".
Keys BuffKeys()
{
    Keys out;
    for (auto name : BUFF_TYPE_NAMES)
        out.push_back("buff." + Lower(std::string(name)));
    return out;
}

// Takes the third cell of the rows whose first cell is "3". Both are read by position, so moving a
// column in this table changes the result without an error, unlike Column, which looks the header
// up.
Keys WatchtowerLevels(Texts& t)
{
    Keys out;
    const auto& cells = t.Table("GDS_building_levels");
    for (const auto& row : cells.rows)
        if (row[0] == "3")
            out.push_back(row[2]);
    return out;
}

// Drops the empty cells of an optional column. Without this an equipment class that has no group
// would make the rule ask for the bare key ".desc".
Keys NonEmpty(Keys keys)
{
    keys.erase(std::remove(keys.begin(), keys.end(), std::string()), keys.end());
    return keys;
}

// The dragon's stage names are asked for the stage before and after too.
Keys WithNeighbours(const Keys& numbers)
{
    // The set merges the overlaps between neighbouring stages: stages 1 and 2 give 0, 1, 2 and 3,
    // each once.
    std::set<int> all;
    for (const auto& n : numbers)
        for (int d : { -1, 0, 1 })
            all.insert(std::max(0, std::stoi(n) + d));
    Keys out;
    for (int n : all)
        out.push_back(std::to_string(n));
    return out;
}

// The advice kinds counted, and the timed quests' grades, as their texts name them.
Keys HelperKinds() { return { "building", "research", "train", "march", "equipment", "hospital", "trap" }; }
// The names go out as they are spelled in the list, with no lowering, unlike the buff names.
Keys QuestGrades()
{
    Keys out;
    for (auto name : ALLIANCE_TASK_TYPE_NAMES)
        out.emplace_back(name);
    return out;
}

// The values of one member of the rows of a list in a reply of the world ("list" of 13300).
Keys ReplyMembers(Texts& t, int32_t code, const std::string& list, const std::string& member)
{
    Keys out;
    const auto body = t.world.replies.find(code);
    EXPECT_NE(body, t.world.replies.end()) << "the world has no reply " << code;
    // The expectation above records the failure but does not return, so this keeps the end
    // iterator from being read below.
    if (body == t.world.replies.end())
        return out;
    // Parsed without an error code, so a malformed reply throws and fails the test, where
    // PackNames and CaveTiers pass over one.
    const boost::json::value reply = boost::json::parse(body->second);
    const auto* rows = reply.is_object() ? reply.as_object().if_contains(list) : nullptr;
    EXPECT_TRUE(rows && rows->is_array()) << code << " has no list " << list;
    // Only members held as integers are taken, and they are turned into text for use inside a key.
    // A row without the member, or with it as a string, is skipped without a failure.
    if (rows && rows->is_array())
        for (const auto& row : rows->as_array())
            if (const auto* value = row.is_object() ? row.as_object().if_contains(member) : nullptr; value && value->is_int64())
                out.push_back(std::to_string(value->as_int64()));
    return out;
}

// The values of one argument of the world's news mails, from their title or body texts:
// "key#name:value:name:value#...".
Keys NewsArguments(const std::string& member, const std::string& argument)
{
    Keys out;
    std::ifstream in(std::string(ZR_DEVSERVER_WORLD) + "/requests/mail.json", std::ios::binary);
    // Reads the whole file. The extra parentheses keep this from being parsed as a function
    // declaration. If the file cannot be opened the text is empty, the parse sets the error code
    // and the expectation on the mails reports it.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    boost::system::error_code ec;
    const auto fixture = boost::json::parse(text, ec);
    const auto* mails = !ec && fixture.is_object() ? fixture.as_object().if_contains("mails") : nullptr;
    EXPECT_TRUE(mails && mails->is_array()) << "the world's mails";
    if (!mails || !mails->is_array())
        return out;
    for (const auto& mail : mails->as_array()) {
        const auto* type = mail.is_object() ? mail.as_object().if_contains("type") : nullptr;
        const auto* value = mail.is_object() ? mail.as_object().if_contains(member) : nullptr;
        // Only mails of type 0 whose member is a string are read; the others are passed over
        // without a failure.
        if (!type || !type->is_int64() || type->as_int64() != 0 || !value || !value->is_string())
            continue;
        std::vector<std::string> parts;
        std::string part;
        // The added '#' closes the last part, which would otherwise still be in the buffer when
        // the loop ends.
        for (char c : std::string(value->as_string()) + "#") {
            if (c != '#' && c != ':') {
                part += c;
                continue;
            }
            // Two separators in a row, or a text ending in '#', leave an empty part, which is
            // dropped.
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        }
        // Part 0 is the text key, so the search starts at 1, and the bound makes sure a value
        // follows the name. For "a.b#event_type:4:event_name:7" the parts are a.b, event_type, 4,
        // event_name and 7, and asking for event_name gives "7".
        for (size_t i = 1; i + 1 < parts.size(); ++i)
            if (parts[i] == argument)
                out.push_back(parts[i + 1]);
    }
    return out;
}

// The merchant's shops and tabs as its table pairs them ("3.tab1").
Keys MerchantTabs(Texts& t)
{
    // Row i of both columns comes from the same table row, which is what pairs a type with its
    // tab. With the rule's stems, type 3 and tab 1 ask for "merchant.type3.tab1.title". If either
    // column is missing the result is empty.
    const Keys types = t.Column("GDS_merchant", "TYPE"), tabs = t.Column("GDS_merchant", "TAB");
    Keys out;
    for (size_t i = 0; i < types.size() && i < tabs.size(); ++i)
        out.push_back(types[i] + ".tab" + tabs[i]);
    return out;
}

// The alliance store's sections: the stocked one (0), the always-on-sale one (10) and the
// catalogue's tabs (20 and above) of the store table.
Keys StoreSections(Texts& t)
{
    // These two sections are asked for whether or not the table has rows for them.
    std::set<std::string> tabs { "0", "10" };
    // A cell that is not a number counts as 0 here and is left out like the tabs below 20. The set
    // keeps each tab once, though many rows may share it.
    for (auto& tab : t.Column("GDS_alliance_store", "CATALOG_TAB"))
        if (std::atoi(tab.c_str()) >= 20)
            tabs.insert(std::move(tab));
    return Keys(tabs.begin(), tabs.end());
}

// How the keys built from a stem are made: the stem's literal prefix and suffix, a part of
// the expression between when the stems alone do not tell, and the texts put between.
struct KeyRule {
    // The prefix and suffix must equal those of the built key, while the expression only has to
    // occur somewhere in the client's expression, with case counting. An empty one matches any
    // expression, so it suits stems that have a single meaning.
    std::string prefix, suffix, expression;
    // Called only when a built key matches the rule, so the tables and replies behind a rule are
    // not read until the client's code needs them.
    std::function<Keys(Texts&)> parts;
};

// The pack names of the world's offer lists and store.
Keys PackNames(Texts& t)
{
    Keys names;
    // The store's own JSON is read together with the replies, so a pack offered in either place
    // needs its texts.
    std::vector<std::string> texts { t.world.storeJson };
    // A reply the world lacks is simply left out, with no failure.
    for (int32_t code : { 13201, 13203, 13205 })
        if (auto it = t.world.replies.find(code); it != t.world.replies.end())
            texts.push_back(it->second);
    // Each text may carry either list or both. Text that is not a JSON object is skipped, as are
    // rows without a string name, so this only gathers names and does not check the form of the
    // replies.
    for (const auto& text : texts) {
        boost::system::error_code ec;
        const auto v = boost::json::parse(text, ec);
        if (ec || !v.is_object())
            continue;
        for (const char* list : { "iap_cfg", "packs" })
            if (const auto* rows = v.as_object().if_contains(list); rows && rows->is_array())
                for (const auto& row : rows->as_array())
                    if (const auto* name = row.is_object() ? row.as_object().if_contains("iap_name") : nullptr; name && name->is_string())
                        names.emplace_back(name->as_string());
    }
    return names;
}

// The small game's tiers the world sends.
Keys CaveTiers(Texts& t)
{
    Keys types;
    const auto it = t.world.replies.find(13190);
    // With no such reply the rule has no parts, and so no keys to look up. ReplyMembers, in
    // contrast, fails the test when its reply is absent.
    if (it == t.world.replies.end())
        return types;
    boost::system::error_code ec;
    const auto v = boost::json::parse(it->second, ec);
    const auto* rows = !ec && v.is_object() ? v.as_object().if_contains("cfg_monster_game") : nullptr;
    if (rows && rows->is_array())
        for (const auto& row : rows->as_array())
            if (const auto* type = row.is_object() ? row.as_object().if_contains("monster_type") : nullptr; type && type->is_int64())
                types.push_back(std::to_string(type->as_int64()));
    return types;
}

// Ties each form of built key in the client to the texts that can stand in it. The first match
// wins, so where two rules share prefix and suffix, their expressions have to tell them apart:
// "name" does not match "GroupName", because the search minds the case.
const std::vector<KeyRule>& Rules()
{
    // One static list, returned by reference. The test takes begin() and end() from separate
    // calls, which is valid only because both refer to the same vector.
    static const std::vector<KeyRule> rules {
        { "building.", ".name", "", [](Texts& t) { return Lowered(t.Column("GDS_buildings", "TYPE")); } },
        { "building.", ".desc", "", [](Texts& t) { return Lowered(t.Column("GDS_buildings", "TYPE")); } },
        { "building.", ".tips", "", [](Texts& t) { return Lowered(t.Column("GDS_buildings", "TYPE")); } },
        { "troops.", ".name", "", [](Texts& t) { return t.Column("GDS_units_levels", "ID"); } },
        { "troops.", ".desc", "", [](Texts& t) { return t.Column("GDS_units_levels", "ID"); } },
        { "material.", "", "", [](Texts& t) { return t.Column("GDS_equip_material", "MATERIAL_TYPE"); } },
        { "material.", ".desc", "", [](Texts& t) { return t.Column("GDS_equip_material", "MATERIAL_TYPE"); } },
        { "equipment.", "", "", [](Texts& t) { return t.Column("GDS_equip_class", "EQUIP_CLASS"); } },
        { "runeset.", ".name", "", [](Texts& t) { return t.Column("GDS_rune", "RUNE_ID"); } },
        { "common.", ".name", "obj_type", [](Texts&) { return MapTypeNames(); } },
        { "common.", ".name", "name", [](Texts&) { return Keys { "any", "food", "wood", "stone", "ore", "sliver", "gold" }; } },
        { "common.", "", "name", [](Texts&) { return StoreTabNames(); } },
        // The kinds the normal equipment lists show.
        { "common.", "", "EquipTypeConstants::NameOf", [](Texts&) { return Keys { "weapons", "helmets", "armors", "armor_set", "foot_armor", "accessories" }; } },
        { "effect.", ".desc", "PropertyLowerName", [](Texts&) { return PropertyNames(false); } },
        { "effect.", "", "name", [](Texts&) { return PropertyNames(true); } },
        { "effect.watchtower-", ".desc", "", [](Texts& t) { return WatchtowerLevels(t); } },
        { "", ".desc", "getBuffKey", [](Texts&) { return BuffKeys(); } },
        { "", ".desc", "m_researchGDS->NAME", [](Texts& t) { return t.Column("GDS_research", "NAME"); } },
        { "", ".desc", "_researchGDS->NAME", [](Texts& t) { return t.Column("GDS_alliance_research", "NAME"); } },
        { "", ".desc", "m_skillGDS->NAME", [](Texts& t) { return t.Column("GDS_skill", "NAME"); } },
        { "", ".desc", "row->NAME", [](Texts& t) { return t.Column("GDS_items", "NAME"); } },
        { "", ".desc", "_iapGds.iap_name", [](Texts& t) { return PackNames(t); } },
        { "dungeon.monster.", ".name", "std::to_string(type)", [](Texts& t) { return CaveTiers(t); } },
        { "", ".desc", "fund->iap_name", [](Texts& t) { return PackNames(t); } },
        { "", ".desc", "itemGDS->NAME", [](Texts& t) { return t.Column("GDS_items", "NAME"); } },
        { "", ".desc", "group", [](Texts& t) { return NonEmpty(t.Column("GDS_equip_class", "EQUIP_GROUP")); } },
        { "dragon.", ".name", "", [](Texts& t) { return t.Column("GDS_dragon", "DRAGON_TYPE"); } },
        { "dragon.", ".help.soulstone", "", [](Texts& t) { return t.Column("GDS_dragon", "DRAGON_TYPE"); } },
        { "common.dragonstage.", "", "", [](Texts& t) { return WithNeighbours(t.Column("GDS_dragon_stage", "STAGE")); } },
        { "dragonskill.", ".name", "", [](Texts& t) { return t.Column("GDS_dragon_skill", "DRAGON_SKILL_ID"); } },
        { "dragonskill.", ".desc", "", [](Texts& t) { return t.Column("GDS_dragon_skill", "DRAGON_SKILL_ID"); } },
        { "dragontalent.", ".name", "", [](Texts& t) { return t.Column("GDS_dragon_talent", "DRAGON_TALENT_ID"); } },
        { "dragontalent.", ".desc", "", [](Texts& t) { return t.Column("GDS_dragon_talent", "DRAGON_TALENT_ID"); } },
        { "monster.name.", "", "row->NAME", [](Texts& t) { return t.Column("GDS_monster", "NAME"); } },
        { "helper.desc.", "", "name()", [](Texts&) { return HelperKinds(); } },
        { "helper.detail.", "", "name()", [](Texts&) { return HelperKinds(); } },
        { "common.", "", "AllianceTaskTypeName", [](Texts&) { return QuestGrades(); } },
        { "common.alliance.", "", "name", [](Texts&) { return Keys { "mars", "diplomat", "tutor", "hrofficer" }; } },
        { "common.alliance.", "", "AllianceTitleName", [](Texts&) { return Keys { "mars", "diplomat", "tutor", "hrofficer" }; } },
        { "dialogs.message.appointreport.", "", "name", [](Texts&) { return Keys { "mars", "diplomat", "tutor", "hrofficer" }; } },
        { "event.", ".title", "label", [](Texts& t) { return ReplyMembers(t, 13300, "list", "label"); } },
        { "event.", ".name", "event_id", [](Texts& t) { return ReplyMembers(t, 13300, "list", "event_id"); } },
        { "event.", ".desc", "event_id", [](Texts& t) { return ReplyMembers(t, 13300, "list", "event_id"); } },
        // The events a news mail of the world names in its title or body.
        { "event.", ".title", "eventType", [](Texts&) { return NewsArguments("title", "event_type"); } },
        { "event.", ".name", "eventName", [](Texts&) {
             // An event can be named in a mail's title, its body or both, so both members are
             // searched. Repeated names do no harm, as the test reports a missing key once.
             Keys out = NewsArguments("title", "event_name");
             for (auto& n : NewsArguments("content_plain", "event_name"))
                 out.push_back(std::move(n));
             return out;
         } },
        { "event.demande.", "", "type", [](Texts& t) { return ReplyMembers(t, 13301, "demande", "type"); } },
        // The difficulties the event page shows stars for.
        { "event.difficulty.", "", "difficullty", [](Texts&) { return Keys { "0", "1", "2", "3", "4" }; } },
        // The first-tap explanations' titles by cell category.
        { "", "", "TITLE_PREFIX", [](Texts&) {
             // This rule's prefix and suffix are empty, so the parts have to be whole keys. The
             // list goes from 3 to 6: no title is asked for 4 or 5.
             Keys out;
             for (const char* n : { "0", "1", "2", "3", "6", "7", "8", "9" })
                 out.push_back(std::string("mapfteinfo.title.") + n);
             return out;
         } },
        { "common.", "", "BookMarkTypeStem", [](Texts&) { return Keys { "all", "favorite", "friend", "enemies" }; } },
        // The watchtower's march kinds.
        { "common.", "", "kindName", [](Texts&) {
             // These names are typed out here, not read from the client's code, so a march kind
             // added there has to be added here as well to be checked.
             return Keys { "attack", "back", "reinforce", "resourcehelp", "spy", "gather", "reside", "rally_startup", "rally_join",
                 "rally_attack_master", "reinforce_reside", "rally_reside", "rally_attack_slave", "rally_attack_done", "build_fog_tower" };
         } },
        { "merchant.type", ".title", "std::to_string(tab)", [](Texts& t) { return MerchantTabs(t); } },
        { "alliancestore.", ".name", "std::to_string(catalog)", [](Texts& t) { return StoreSections(t); } },
        { "common.", "", "GroupName", [](Texts&) { return Keys { "production", "battle", "other" }; } },
        // The login chests' names by type.
        { "common.", ".chest", "chest->ChestName()", [](Texts&) { return Keys { "bronze", "silver", "gold" }; } },
    };
    return rules;
}

// Keys the tables hold, which the client translates as they stand.
Keys TableKeys(Texts& t)
{
    // Starts with the buff keys, which come from a constant list, and adds the columns whose cells
    // are complete keys. Empty cells are kept, so a row without a name is looked up as the key "".
    Keys out = BuffKeys();
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::string>> { { "GDS_items", "NAME" }, { "GDS_research", "NAME" },
             { "GDS_skill", "NAME" }, { "GDS_title", "NAME" }, { "GDS_rune", "NAME" }, { "GDS_equip_class", "EQUIP_NAME" },
             { "GDS_equip_gem", "GEM_CLASS_NAME" }, { "GDS_alliance_research", "NAME" }, { "GDS_adviser", "KEY" }, { "GDS_buffs", "NAME" },
             { "GDS_units_levels", "NAME" } })
        for (auto& key : t.Column(table, column))
            out.push_back(std::move(key));
    return out;
}

}

// Works in two passes over what the source scan finds: keys written out in full are looked up
// directly, and keys put together in code are first expanded through Rules(). A new way of
// building a key in the client fails here until it has a rule.
TEST(WorldTexts, EveryKeyTheCodeAsksForHasAnEnglishText)
{
    auto& t = World();
    const auto sources = testsupport::ReadSources(testsupport::SourceDir(), { "app", "core", "content", "ui", "platform", "game" });
    ASSERT_FALSE(sources.empty());
    const auto uses = testsupport::CollectTextKeys(sources);
    // Without this floor a scan that recognised nothing would leave both loops empty and the test
    // would pass.
    EXPECT_GT(uses.keys.size(), 200u) << "the scan found too few keys to be reading the code";
    // Literals of a key family that are no key: the mail database's file name.
    std::set<std::string> reported { "message.sqdb" };
    // The insert comes last, so only missing keys enter the set. It returns false for a key
    // already there, which gives one failure per key, at its first use, and keeps the seeded file
    // name quiet.
    for (const auto& use : uses.keys)
        if (testsupport::LooksLikeKey(use.key) && !t.keys.count(use.key) && reported.insert(use.key).second)
            ADD_FAILURE() << "no English text for \"" << use.key << "\" (" << use.file << ":" << use.line << ")";
    for (const auto& built : uses.built) {
        const auto rule = std::find_if(Rules().begin(), Rules().end(), [&](const KeyRule& r) {
            // All three must hold. The expression settles it between rules with the same stems,
            // such as the many with "common." and no suffix.
            return r.prefix == built.prefix && r.suffix == built.suffix && built.expression.find(r.expression) != std::string::npos;
        });
        if (rule == Rules().end()) {
            ADD_FAILURE() << "no rule for the keys built as " << built.expression << " (" << built.file << ":" << built.line << ")";
            // There is no rule to read parts from here, so the rest of the loop body must not run.
            continue;
        }
        for (const auto& part : rule->parts(t)) {
            // For the first building rule a TYPE cell "FARM" would give "building." + "farm" +
            // ".name". The set of reported keys is shared with the loop above, so a key missing in
            // both is named once.
            const std::string key = rule->prefix + part + rule->suffix;
            if (!t.keys.count(key) && reported.insert(key).second)
                ADD_FAILURE() << "no English text for \"" << key << "\", built as " << built.expression << " (" << built.file << ":" << built.line << ")";
        }
    }
}

// Covers keys the source scan cannot see, because they come from data: the cells of the tables and
// the entries of the built-in JSON file.
TEST(WorldTexts, TheKeysTheTablesHoldAndTheBuiltInTextsHaveEnglishTexts)
{
    auto& t = World();
    for (const auto& key : TableKeys(t))
        EXPECT_TRUE(t.keys.count(key)) << "no English text for \"" << key << "\", held by a table";
    // The built-in texts give way to the table once static data is loaded.
    std::ifstream in(std::string(testsupport::AssetsDir()) + "/Json/i18n.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // An unreadable or malformed file makes this throw, which fails the test instead of letting it
    // pass with nothing compared.
    const boost::json::value builtIn = boost::json::parse(text);
    // Only the keys are compared. The built-in wording may differ from the table's.
    for (const auto& [key, value] : builtIn.as_object().at("en").as_object())
        EXPECT_TRUE(t.keys.count(std::string(key))) << "no English text for the built-in \"" << std::string(key) << "\"";
}

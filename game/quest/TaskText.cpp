// The quests' texts and pictures: goal texts by mission type, quest, reward and grade icons.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/utils/WithoutArguments.h"
#include "game/items/ItemProxy.h"
#include "game/property/BuffProxy.h"
#include "game/quest/AllianceTaskType.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <iterator>
#include <map>
#include <string>

namespace {

constexpr char ERROR_QUEST[] = "Error Quest";
constexpr std::string_view NO_ICON = "write_recommend";
// The first target that reads as a trap in troop quests: 499 uses "task.desc.troop", 500 uses
// "task.desc.trap".
constexpr int32_t TRAP_TARGETS_FROM = 500;

using Pairs = std::map<std::string, std::string>;

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A table look-up that may throw on a table that does not read: logged, then nothing.
template <typename F>
auto FromTables(std::string_view what, F&& find) -> decltype(find(std::declval<GDSManager&>()))
{
    // Without a manager the result is the empty value of whatever find returns: a null row, false
    // or an empty string. The catch below gives the same, so callers have one failure case to
    // handle.
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        return find(*gds);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("TaskProxy: " + std::string(what) + ": " + e.what());
        return {};
    }
}

std::string BuildingName(int32_t type)
{
    auto row = FromTables("building " + std::to_string(type), [&](GDSManager& g) { return g.GetBuildingGDS(type); });
    // An unknown building leaves its placeholder filled with an empty string, and the rest of the
    // goal text still shows.
    return row ? TaskProxy::getBuildingName(*row) : std::string();
}

std::string UnitName(int32_t id)
{
    // The name key is built from the id alone, so the table is searched first: an id without a
    // unit gives an empty name instead of a translation of a key that names no unit. Null entries
    // in the table are passed over.
    const bool held = FromTables("unit " + std::to_string(id), [&](GDSManager& g) {
        const auto& units = g.unitsGDS();
        return std::any_of(units.begin(), units.end(), [&](const auto& u) { return u && u->ID == id; });
    });
    return held ? ZR::Translate("troops." + std::to_string(id) + ".name") : std::string();
}

std::string ResearchName(int32_t id)
{
    return FromTables("research " + std::to_string(id), [&](GDSManager& g) {
        // The table is keyed by the id as text. Find may give no entry, or an entry holding a null
        // row, so both are checked. The translation runs inside the look-up, so an exception from
        // it is caught and logged too.
        const auto* row = g.researchGDS().Find(std::to_string(id));
        return row && *row ? ZR::Translate((*row)->NAME) : std::string();
    });
}

std::string N(int32_t v) { return std::to_string(v); }

}

// Grades count from 1 and the names from 0, so grade 1 takes the first name. A grade outside the
// names becomes its own number, such as "0" for 0. The result ends both the label's key and the
// icon's name, so a changed name affects both.
std::string AllianceTaskTypeName(int32_t grade)
{
    return grade >= 1 && grade <= static_cast<int32_t>(ALLIANCE_TASK_TYPE_NAMES.size()) ? std::string(ALLIANCE_TASK_TYPE_NAMES[static_cast<size_t>(grade - 1)])
                                                                                  : std::to_string(grade);
}

std::string TaskProxy::getBuildingName(const BuildingGDS& row) { return ZR::Translate("building." + Lower(row.TYPE) + ".name"); }

std::string TaskProxy::getTaskDesc(const ZRClient::TaskVO& task) { return task.TaskGDS ? getTaskDesc(*task.TaskGDS) : ERROR_QUEST; }

std::string TaskProxy::getTaskDesc(const TaskGDS& row) { return getTaskDesc(row.mission_type, row.type_target, row.count); }

// What target and count mean depends on the mission type. Target may be a building, unit,
// research, item, buff or resource, or a level for monsters and camps; count may be an amount or
// the level to reach. The placeholder names must match those in the translated texts.
std::string TaskProxy::getTaskDesc(int32_t missionType, int32_t target, int32_t count)
{
    switch (static_cast<TaskType>(missionType)) {
    // Here count is the level to reach, while BUILD_BUILDING below uses it as the number of
    // buildings.
    case TaskType::BUILDING: return ZR::Translate("task.desc.building", Pairs { { "building", BuildingName(target) }, { "level", N(count) } });
    case TaskType::TROOP:
    // The immediate troop and research types share the texts of the plain ones.
    case TaskType::IMMEDIATELY_TROOP:
        return ZR::Translate(target < TRAP_TARGETS_FROM ? "task.desc.troop" : "task.desc.trap",
            Pairs { { "count", N(count) }, { "unitname", UnitName(target) } });
    case TaskType::RESEARCH:
    case TaskType::IMMEDIATELY_RESEARCH:
        return ZR::Translate("task.desc.research", Pairs { { "research", ResearchName(target) }, { "level", N(count) } });
    // Target is the monster's level, not an id: target 3 and count 5 fill level with "3" and count
    // with "5".
    case TaskType::KILL_MONSTER: return ZR::Translate("task.desc.kill_monster", Pairs { { "level", N(target) }, { "count", N(count) } });
    case TaskType::HERO_LEVEL: return ZR::Translate("task.desc.hero_level", Pairs { { "level", N(count) } });
    case TaskType::KILL_ENEMY: return ZR::Translate("task.desc.kill_enemy", Pairs { { "count", N(count) } });
    case TaskType::CASTLE_VICTORY: return ZR::Translate("task.desc.castle_victory", Pairs { { "count", N(count) } });
    case TaskType::JOIN_ALLIANCE: return ZR::WithoutArguments(ZR::Translate("task.desc.join_alliance"));
    case TaskType::RESOURCE_PRODUCTION:
        // The resource's name goes into the placeholder called "building", which is the name this
        // text expects.
        return ZR::Translate("task.desc.resource_production", Pairs { { "building", Utils::getResourceTypeName(target) }, { "count", N(count) } });
    case TaskType::RESOURCE_COLLECT:
        return ZR::Translate("task.desc.resource_collect", Pairs { { "count", N(count) }, { "resource", Utils::getResourceTypeName(target) } });
    case TaskType::WALL_DEFENSE: return ZR::Translate("task.desc.wall_defense", Pairs { { "defense", N(count) } });
    case TaskType::SCOUT_TIMES: return ZR::Translate("task.desc.scout_times", Pairs { { "count", N(count) } });
    case TaskType::ATTACK_MONSTER: return ZR::Translate("task.desc.attack_monster", Pairs { { "level", N(target) }, { "count", N(count) } });
    case TaskType::SPEED_UP_TIME: return ZR::Translate("task.desc.speed_up", Pairs { { "minute", N(count) } });
    case TaskType::BUILD_BUILDING:
        return ZR::Translate("task.desc.build_building", Pairs { { "building", BuildingName(target) }, { "count", N(count) } });
    case TaskType::BUY_ITEM: return ZR::Translate("task.desc.buy_item", Pairs { { "count", N(count) }, { "item", ItemProxy::getItemName(target) } });
    case TaskType::USE_BUFF: return ZR::Translate("task.desc.open_buff", Pairs { { "buff", BuffProxy::getBuffName(target) } });
    case TaskType::WISH: return ZR::Translate("task.desc.wish", Pairs { { "count", N(count) } });
    case TaskType::USE_ITEM: return ZR::Translate("task.desc.use_item", Pairs { { "count", N(count) }, { "item", ItemProxy::getItemName(target) } });
    case TaskType::CAMP: return ZR::Translate("task.desc.camp", Pairs { { "level", N(target) }, { "count", N(count) } });
    // An unlisted type keeps its numbers visible: target 7 and count 2 give "error 7--2".
    default: return "error " + N(target) + "--" + N(count);
    }
}

std::string_view TaskProxy::getTaskIcoSpriteName(const ZRClient::TaskVO& task)
{
    // A quest without a row gets the building sprite, whereas one with a row of an unlisted type
    // gets NO_ICON.
    return task.TaskGDS ? getTaskIcoSpriteName(task.TaskGDS->mission_type) : "ico_task_building";
}

std::string_view TaskProxy::getTaskIconSpriteName(const TaskGDS* row) { return row ? getTaskIcoSpriteName(row->mission_type) : "ico_task_building"; }

std::string_view TaskProxy::getTaskIcoSpriteName(int32_t missionType)
{
    // By mission type 1 to 27; 14 is no type.
    static constexpr std::array<std::string_view, 27> icons { "ico_task_building", "ico_task_troop", "ico_task_research", "ico_task_killmonster",
        "ico_task_herolevel", "ico_task_killenemy", "ico_task_castlevictory", "ico_task_joinalliance", "ico_task_resproduction",
        "ico_task_rescollect", "ico_task_walldefense", "ico_task_scottimes", "ico_task_killmonster", NO_ICON, "ico_task_building",
        "ico_task_building", "ico_task_building", "ico_task_building", "ico_task_building", "ico_task_building", "ico_task_troop",
        "ico_task_research", NO_ICON, NO_ICON, NO_ICON, "ico_task_camp", "ico_task_alliance_camp" };
    // The range is checked before the index is formed, so 0, negative numbers and 28 give NO_ICON.
    // Type 5 reads entry 4, "ico_task_herolevel". A new mission type needs both an entry and a
    // higher upper bound.
    return missionType >= 1 && missionType <= 27 ? icons[static_cast<size_t>(missionType - 1)] : NO_ICON;
}

std::string_view TaskProxy::getRewardIcoString(int32_t kind)
{
    // The order follows the numbers of TaskRewardType, so a kind added there needs its entry at
    // the same index. Kind 0 gives "ico_xp" and kind 11 "common_gold"; GOLD and CLAN share one
    // sprite.
    static constexpr std::string_view icons[] = { "ico_xp", "ico_food", "ico_wood", "ico_stone", "ico_ore", "ico_sliver", "ico_gold", "ico_gold",
        "ico_food", "ico_store", "common_sliver", "common_gold" };
    return kind >= 0 && kind < static_cast<int32_t>(std::size(icons)) ? icons[kind] : "ico_food";
}

std::string TaskProxy::getTimeTaskType(const std::shared_ptr<ZRClient::AllianceTaskVO>& task)
{
    return task ? getTimeTaskType(task->isSpecialTask(), task->Gds.type) : ERROR_QUEST;
}

std::string TaskProxy::getTimeTaskType(bool special, int32_t grade)
{
    // Special wins over the grade, which is then ignored in the label. The icon below still
    // follows the grade, so a special quest differs there only by its border.
    return special ? ZR::Translate("common.special_quest") : ZR::Translate("common." + AllianceTaskTypeName(grade));
}

std::string TaskProxy::getTimeTaskIcoSpriteName(const std::shared_ptr<ZRClient::AllianceTaskVO>& task)
{
    // Without a quest the base grade stands in, so the caller still gets a sprite name.
    return getTimeTaskIconSpriteName(task ? task->Gds.type : static_cast<int32_t>(AllianceTaskType::BASE_QUEST));
}

std::string TaskProxy::getTimeTaskIconSpriteName(int32_t grade) { return "ico_task_" + AllianceTaskTypeName(grade); }

std::string_view TaskProxy::getTimeTaskBorderSpriteName(const std::shared_ptr<ZRClient::AllianceTaskVO>& task)
{
    // The null check comes first, so a missing quest gets the common border.
    return task && task->isSpecialTask() ? "ico_task_bg_special" : "ico_task_bg_common";
}

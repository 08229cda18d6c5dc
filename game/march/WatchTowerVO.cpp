/*
 * Turns a march record from the server into the form the watchtower's list and details page read.
 * Seed copies the record, puts the leader at the front of the participant lists and derives from
 * them the selectable avatars and the troop sums. The const methods then compute times, totals,
 * troop rows and bonus rows on demand, so Seed has to run first. Malformed ids and missing table
 * rows are logged, and do not stop the rest from being shown.
 */
#include "game/march/WatchTowerVO.h"
#include "content/GDSManager.h"
#include "content/resources/ResourceManager.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/time/Settings.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "net/records/DefenceRecords.h"
#include <algorithm>
#include <exception>
#include <optional>

namespace ZRView {

namespace {

// Both parts are what players wrote; the brackets print as themselves either way.
ZR::OutsideText WithTag(const ZR::OutsideText& tag, const ZR::OutsideText& name)
{
    return tag.empty() ? name : ZR::OutsideText("(" + tag.Raw() + ")" + name.Raw());
}

// The unit row's tier; 0 and a warning for a type the units table lacks.
int32_t UnitTier(int32_t typeId)
{
    // A failure while reading the table is caught here, so one bad lookup costs a tier of 0 and
    // not the whole row. Without a table manager the code falls through to the warning below.
    try {
        if (auto gds = GDSManager::Instance()) {
            for (const auto& unit : gds->unitsGDS())
                if (unit && unit->ID == typeId)
                    return unit->LEVEL;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("WatchTowerVO: units table: " + std::string(e.what()));
        return 0;
    }
    ZRLog::PrintfWarning("WatchTowerVO: no unit row for troop type " + std::to_string(typeId));
    return 0;
}

MapTabVO TroopRow(const std::string& key, int32_t count)
{
    // The key is the troop type as text. If it does not parse, the row is still built: the name
    // uses the raw key, the icon is asked for with id 0, and the tier stays 0 without a table
    // search.
    const std::optional<int32_t> typeId = ParseIdText(key);
    if (!typeId)
        ZRLog::PrintfWarning("WatchTowerVO: troop key \"" + key + "\" is no type id");
    MapTabVO row;
    row.ico = ResourceManager::Instance().getTroopIcoPath(typeId.value_or(0));
    row.name = ZR::Translate("troops." + key + ".name");
    row.num = count;
    row.level = typeId ? UnitTier(*typeId) : 0;
    return row;
}

}

void WatchTowerVO::Seed(const ZRServer::ApiMarchInfo& record)
{
    attacker_id = record.player_id;
    attacker_name = record.player_name;
    attacker_avatar = record.player_avatar;
    attack_type = record.march_type;
    attacker_alliance_id = record.alliance_id;
    attacker_alliance_tag = record.alliance_tag;
    target_objtype = record.target_objtype;
    target_objtypeid = record.target_objtypeid;
    target_objid = record.target_objid;
    start_x = record.start_x;
    start_y = record.start_y;
    start_time = record.start_time;
    arrive_time = record.end_time;
    troops_power = record.troops_power;
    player_level = record.player_level;
    troops = record.troops;
    troops_bonus = record.troops_bonus;
    bonus = record.troops_bonus_value;
    wood = record.wood;
    food = record.food;
    stone = record.stone;
    ore = record.ore;
    other_player_ids = record.other_player_ids;
    other_player_names = record.other_player_names;
    other_player_avatars = record.other_player_avatars;
    other_troops = record.other_troops;
    ignore = record.ignore;

    // The server's lists hold only the other participants, so the leader goes in front of all
    // four. With leader 7 and others 8 and 9 the ids become 7, 8, 9. This has to precede the loops
    // below, which take index 0 for the leader.
    other_player_ids.insert(other_player_ids.begin(), record.player_id);
    other_player_avatars.insert(other_player_avatars.begin(), record.player_avatar);
    other_troops.insert(other_troops.begin(), record.troops);
    other_player_names.insert(other_player_names.begin(), record.player_name);

    // The server's lists may disagree in length: a participant without a name or avatar
    // reads empty rather than past the end.
    rally_playerlist.clear();
    // The id list decides how many participants there are. The tag equals the position, so a
    // tapped avatar leads straight back to the same index in the troop lists. Every name gets the
    // leader's alliance tag.
    for (size_t i = 0; i < other_player_ids.size(); ++i) {
        WatchTowerRallyPlayerVO player;
        player.avatar = i < other_player_avatars.size() ? other_player_avatars[i] : 0;
        player.tag = static_cast<int32_t>(i);
        player.name = WithTag(attacker_alliance_tag, i < other_player_names.size() ? other_player_names[i] : ZR::OutsideText());
        rally_playerlist.push_back(std::move(player));
    }
    // The leader starts out selected, in step with the details page, whose lastSelectIndex starts
    // at 0.
    if (!rally_playerlist.empty())
        rally_playerlist.front().isSelect = true;

    // Despite the name these are head counts: a participant with 100 of one type and 50 of another
    // gets 150. The sum runs in 64 bits and is clamped on storing, so huge counts stop at the
    // int32_t limit and do not wrap.
    other_troopsPower.clear();
    for (const auto& participant : other_troops) {
        int64_t sum = 0;
        for (const auto& [type, count] : participant)
            sum += count;
        other_troopsPower.push_back(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
}

ZR::OutsideText WatchTowerVO::lorder_name() const { return WithTag(attacker_alliance_tag, attacker_name); }

int32_t WatchTowerVO::arrive_lefttime() const
{
    // Widened before subtracting so that the difference is not computed in 32 bits. With arrival
    // at 1000 and server time 940 the result is 60.
    return static_cast<int32_t>(int64_t { arrive_time } - Settings::ServerTime());
}

double WatchTowerVO::arrive_progress() const
{
    // Working in double avoids integer overflow and division. A start of 100, an arrival of 200
    // and a server time of 150 give 0.5; a zero span would divide by zero, hence the early return.
    const double span = double(arrive_time) - double(start_time);
    if (span == 0)
        return 1;
    return (double(Settings::ServerTime()) - double(start_time)) / span;
}

int64_t WatchTowerVO::troopsTotalPower() const
{
    // Each entry may be as large as INT32_MAX, so the total needs 64 bits.
    int64_t total = 0;
    for (int32_t power : other_troopsPower)
        total += power;
    return total;
}

std::vector<MapTabVO> WatchTowerVO::getMapTabListByOtherTroops(size_t index) const
{
    std::vector<MapTabVO> rows;
    if (index >= other_troops.size())
        return rows;
    for (const auto& [type, count] : other_troops[index])
        rows.push_back(TroopRow(type, count));
    return rows;
}

std::vector<MapTabVO> WatchTowerVO::getAllRallyTroops() const
{
    std::vector<MapTabVO> rows;
    for (const auto& participant : other_troops) {
        for (const auto& [type, count] : participant) {
            MapTabVO row = TroopRow(type, count);
            // Types are matched by icon path, since a row does not keep its type id. If the leader
            // brings 100 and another participant 50 of one type, the first row grows to 150 and no
            // second one is added.
            auto same = std::find_if(rows.begin(), rows.end(), [&](const MapTabVO& r) { return r.ico == row.ico; });
            if (same != rows.end())
                same->num = static_cast<int32_t>(std::clamp<int64_t>(int64_t { same->num } + count, INT32_MIN, INT32_MAX));
            else
                rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<ZRClient::ReportBonus> WatchTowerVO::Bonus() const
{
    std::vector<ZRClient::ReportBonus> rows;
    for (const auto& [key, value] : bonus) {
        const std::optional<int32_t> property = ParseIdText(key);
        if (!property) {
            ZRLog::PrintfWarning("WatchTowerVO: bonus key \"" + key + "\" is no property id");
            // A key that is no number is left out, so the result can be shorter than the bonus
            // map.
            continue;
        }
        ZRClient::ReportBonus row;
        row.BonusName = Utils::getPropertyName(*property);
        row.bonusValue = value;
        row.displayArrow = false;
        // The last digit of the property id decides the format: an id ending in 0 is a percentage,
        // any other a plain amount. Thus 120 is shown with "%" and 121 without.
        row.isValue = *property % 10 != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}

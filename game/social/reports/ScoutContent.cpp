/*
 * Reads a scout mail's JSON into details and answers questions about it from there: titles, counts
 * as text, and lists of troops, players and bonuses. The getters only read details and store
 * nothing, so they are meant to follow ParseContent. Sums and troop lists draw on the same five
 * count maps, which parsing has already rid of key "0". The reinforcement lists stay raw JSON and
 * are checked entry by entry on each call. Unusable entries are left out one at a time, so a bad
 * key does not cost the rest of its list.
 */
#include "game/social/reports/ScoutContent.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/text/TextCompose.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "game/map/MapTypeConstants.h"
#include "game/social/reports/PvpReportJson.h"
#include "game/war/AllianceBuildingVO.h"
#include <boost/json.hpp>
#include <limits>

namespace ZRClient {

namespace {

using Counts = std::optional<ZR::ArrivalMap<std::string, int32_t>>;

// Gives one troop per usable key, in the map's own order. With {"0": 4, "101": 7, "x": 2} the "0"
// is passed over silently, "x" is logged under the mail's id, and the result is a single troop of
// type 101 with count 7.
std::vector<TroopPtr> TroopsOf(const Counts& map, int64_t mailId)
{
    std::vector<TroopPtr> out;
    // A field the report did not carry gives the same empty list as an empty map, so callers
    // cannot tell the two apart.
    if (!map)
        return out;
    for (const auto& [key, count] : *map) {
        if (key == "0")
            continue;
        const auto type = ReportKeyId(key);
        if (!type) {
            ZRLog::PrintfError("mail " + std::to_string(mailId) + ": troop key \"" + key + "\" is no type id");
            continue;
        }
        auto troop = std::make_shared<TroopVO>();
        troop->type_id = *type;
        troop->count = count;
        out.push_back(std::move(troop));
    }
    return out;
}

std::string Sum(const Counts& map) { return ExtraMethods::FormatWithComma(ReportSum(map)); }

// The tilde marks an approximate number: 150 becomes "~150".
std::string Rough(int32_t n) { return "~" + ExtraMethods::FormatWithComma(n); }

// A JSON number that is a whole int32.
std::optional<int32_t> Int32Of(const boost::json::value& v)
{
    // The range is tested before the narrowing cast. 3000000000 is a valid int64 but lies above
    // 2147483647, so it is refused instead of wrapping to a negative count.
    if (v.is_int64() && v.get_int64() >= std::numeric_limits<int32_t>::min() && v.get_int64() <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(v.get_int64());
    // A JSON value can also hold its number as unsigned. The int32 limit is widened to uint64_t so
    // that both sides of the comparison are unsigned.
    if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return static_cast<int32_t>(v.get_uint64());
    // Strings, booleans and doubles end here as well, even a double with a whole value such as
    // 5.0.
    return std::nullopt;
}

// The elements of a player list; "{}" and anything but an array hold none.
const boost::json::array* ArrayOf(const ZR::Json::SharedValue& list) { return list->is_array() ? &list->get_array() : nullptr; }

}

// Fills details, then cleans the five count maps in place. When the text cannot be read it returns
// before the cleaning. The reinforcement troops and the bonuses are not cleaned here, so their
// getters test for key "0" themselves.
bool ScoutContent::ParseContent(const std::string& text)
{
    // The server writes an empty map as "[]": the reader takes it for an empty map field by
    // field, so no text (a name holding "[]") is changed.
    if (!ReadSystemReport(text, details, id))
        return false;
    // Key "0" is no troop type: it is left out of the sums as it is of the lists.
    for (auto* counts : { &details.info.defense_troops, &details.info.defense_buildings, &details.info.wounded_troops, &details.info.rallying_troops,
             &details.info.rallied_troops })
        if (*counts) {
            // The kept entries go into a second map that replaces the first, so nothing is erased
            // from a map while it is being walked. A map that is absent stays absent.
            ZR::ArrivalMap<std::string, int32_t> kept;
            for (const auto& [key, count] : **counts)
                if (key != "0")
                    kept.insert_or_assign(key, count);
            **counts = std::move(kept);
        }
    return true;
}

// The text depends on details.succ: 1 is a success, -2 a failure worded by the kind of target, and
// any other value the common failure text. The player's name is inserted in its markup form.
std::string ScoutContent::title() const
{
    const std::string player = playerName().Markup();
    if (details.succ == 1)
        return ZR::Translate("common.scoutsuccess", { { "player", player } });
    if (details.succ != -2)
        return ZR::Translate("common.socutfail", { { "player", player } });
    if (isThrone())
        return ZR::Translate("dialogs.message.scoutthronefailed.summarytitle");
    if (isAllianceBuilding())
        return ZR::Translate("dialogs.message.scoutalliancebuildingfailed.summarytitle",
            { { "typename", BuildingName() }, { "x", std::to_string(details.x) }, { "y", std::to_string(details.y) }, { "player", player } });
    // A -2 on a target that is neither throne nor alliance building has no title of its own.
    return {};
}

// Here -2 shares the text of a success, although title() words the two differently.
std::string ScoutContent::SummaryTitle() const
{
    return ZR::Translate(details.succ == 1 || details.succ == -2 ? "dialogs.message.scoutsucc.summarytitle" : "dialogs.message.scoutfailed.summarytitle");
}

bool ScoutContent::isCity() const { return details.info.target_objtype == static_cast<int32_t>(MapTypeConstants::CITY); }
bool ScoutContent::isThrone() const { return details.info.target_objtype == static_cast<int32_t>(MapTypeConstants::THRONE); }
bool ScoutContent::isAllianceBuilding() const { return details.info.target_objtype == static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING); }
std::string ScoutContent::BuildingName() const { return AllianceBuildingVO::GetBuildingNameByTypeId(details.info.target_objtypeid); }
ZR::OutsideText ScoutContent::playerName() const { return TaggedName(details.info.alliance_name, details.info.player_name); }
std::string ScoutContent::currentDefense() const { return ExtraMethods::FormatWithComma(details.info.city_defense); }
std::string ScoutContent::totalDefense() const { return ExtraMethods::FormatWithComma(details.info.city_defense_total); }
std::string ScoutContent::roughTroopCount() const { return Rough(details.info.defense_troops_rough_num); }
std::string ScoutContent::roughTrapCount() const { return Rough(details.info.defense_buildings_rough_num); }
std::string ScoutContent::roughReinforceCount() const { return Rough(details.info.reinforce_troops_rough_num); }
// The same field as in roughReinforceCount, written without the tilde.
std::string ScoutContent::reinforcecount() const { return ExtraMethods::FormatWithComma(details.info.reinforce_troops_rough_num); }
std::string ScoutContent::troopCount() const { return Sum(details.info.defense_troops); }
std::string ScoutContent::trapCount() const { return Sum(details.info.defense_buildings); }

// There is no error for an unknown type: 7, for example, gives the rallied sum just as 2 does.
std::string ScoutContent::getCountByType(int32_t type) const
{
    if (type == 0)
        return Sum(details.info.wounded_troops);
    return Sum(type == 1 ? details.info.rallying_troops : details.info.rallied_troops);
}

// Only type 0 has a rough number in the report. The other types fall back to the exact sum, so
// their text carries no tilde.
std::string ScoutContent::getRoughCountByType(int32_t type) const
{
    return type == 0 ? Rough(details.info.wounded_troops_rough_num) : getCountByType(type);
}

std::vector<TroopPtr> ScoutContent::defenseTroops() const { return TroopsOf(details.info.defense_troops, id); }
std::vector<TroopPtr> ScoutContent::defenseTraps() const { return TroopsOf(details.info.defense_buildings, id); }
std::vector<TroopPtr> ScoutContent::woundedTroops() const { return TroopsOf(details.info.wounded_troops, id); }
std::vector<TroopPtr> ScoutContent::rallyingTroops() const { return TroopsOf(details.info.rallying_troops, id); }
std::vector<TroopPtr> ScoutContent::ralliedTroops() const { return TroopsOf(details.info.rallied_troops, id); }

// Lists the reinforcing players with their place in the report's array. That place is the key to
// GetReinforceTroopsByPlayerId, which reads a second array in the same order.
std::vector<ReinforcePlayer> ScoutContent::GetReinforcePlayers() const
{
    std::vector<ReinforcePlayer> out;
    const auto* list = ArrayOf(details.info.reinforce_players);
    if (!list)
        return out;
    // The upper bound keeps the cast of i to the int32 index below from overflowing.
    for (size_t i = 0; i < list->size() && i <= static_cast<size_t>(std::numeric_limits<int32_t>::max()); ++i) {
        const auto* entry = (*list)[i].if_object();
        // Each lookup passes a null on to the next, so an entry that is no object, a missing key
        // and a value of the wrong kind all end in the one check below.
        const auto* found = entry ? entry->if_contains("reinforce_player") : nullptr;
        const auto* player = found ? found->if_object() : nullptr;
        if (!player) {
            ZRLog::PrintfError("mail " + std::to_string(id) + ": reinforcing player " + std::to_string(i) + " has no \"reinforce_player\" object");
            continue;
        }
        ReinforcePlayer record;
        // The position in the array, not in the result. If entry 1 of three is skipped, the
        // records carry 0 and 2, and their troops are still found.
        record.index = static_cast<int32_t>(i);
        // A missing number and one that does not fit int32 both leave 0 in the record.
        if (const auto* v = player->if_contains("player_id"))
            record.player_id = Int32Of(*v).value_or(0);
        if (const auto* v = player->if_contains("player_level"))
            record.player_level = Int32Of(*v).value_or(0);
        const auto* name = player->if_contains("player_name");
        // A name that is missing or no string becomes empty, and the player is still listed.
        const std::string own = name && name->is_string() ? std::string(name->get_string()) : std::string();
        // The target's alliance, not the reinforcer's: the report names only that one.
        record.player_name = TaggedName(details.info.alliance_name, own);
        out.push_back(std::move(record));
    }
    return out;
}

// Despite the method's name the argument is ReinforcePlayer::index, a position in the list, and
// not a player_id.
std::vector<TroopPtr> ScoutContent::GetReinforceTroopsByPlayerId(int32_t index) const
{
    std::vector<TroopPtr> out;
    const auto* list = ArrayOf(details.info.reinforce_troops_list);
    // The sign is tested before the cast to size_t, which would turn -1 into a huge position.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return out;
    const auto& troops = (*list)[static_cast<size_t>(index)];
    if (troops.is_array() && troops.get_array().empty())
        return out; // an empty map as the server writes it
    const auto* entry = troops.if_object();
    if (!entry) {
        ZRLog::PrintfError("mail " + std::to_string(id) + ": reinforcing troops " + std::to_string(index) + " are no object");
        return out;
    }
    for (const auto& item : *entry) {
        const std::string key(item.key());
        if (key == "0")
            continue;
        const auto type = ReportKeyId(key);
        const auto count = Int32Of(item.value());
        // Both halves must be usable. A count in quotes, such as "12", drops the troop altogether
        // instead of listing it with 0.
        if (!type || !count) {
            ZRLog::PrintfError("mail " + std::to_string(id) + ": reinforcing troop \"" + key + "\" is no type id and count");
            continue;
        }
        auto troop = std::make_shared<TroopVO>();
        troop->type_id = *type;
        troop->count = *count;
        out.push_back(std::move(troop));
    }
    return out;
}

// Turns the bonus map into display lines. Keys that are no property id are skipped without a log
// entry, unlike the troop keys.
std::vector<ReportBonus> ScoutContent::GetScoutBonus() const
{
    std::vector<ReportBonus> out;
    if (!details.info.troops_bonus)
        return out;
    for (const auto& [key, value] : *details.info.troops_bonus) {
        const auto property = ReportKeyId(key);
        if (key == "0" || !property)
            continue;
        // The last field depends on the final digit of the property id: it is true for 21 and
        // false for 20.
        out.push_back(ReportBonus { Utils::getPropertyName(*property), false, value, *property % 10 != 0 });
    }
    return out;
}

std::string ScoutContent::lastonline() const { return Utils::FormatTime(details.info.last_logout_time); }

}

// The map objects the server pushes, and the tile details it answers, in the player's kingdom.
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include "game/march/UpdateMarchLineNotication.h"
#include "net/records/MapRecords.h"
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <charconv>
#include <optional>
#include <string>

namespace {

using Cells = std::vector<std::shared_ptr<ZRClient::MapCellVO>>;

// A number of the push, as a number or its decimal text; none otherwise or out of range.
template <typename T>
std::optional<T> Number(const boost::json::value& value)
{
    if (value.is_string()) {
        const auto text = value.get_string();
        T parsed {};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text has to be the number: "12" gives 12, while "12a", " 12", "+12" and an
        // empty text give none.
        if (ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return parsed;
    }
    boost::json::error_code ec;
    // The conversion is exact: for an integer T, 3.0 gives 3, but 3.5 or a value outside T's range
    // sets ec. A bool, null, list or map is no number and sets it too.
    const auto number = value.to_number<T>(ec);
    if (ec)
        return std::nullopt;
    return number;
}

// A missing key and a value that does not convert both come back as none, so a caller cannot tell
// them apart.
template <typename T>
std::optional<T> Number(const boost::json::object& states, std::string_view key)
{
    const auto* value = states.if_contains(key);
    return value ? Number<T>(*value) : std::nullopt;
}

// Text as the push gives it, a number as its digits, null as nothing; none for a list or map.
std::optional<std::string> Text(const boost::json::value& value)
{
    if (value.is_string())
        return std::string(value.get_string());
    if (value.is_null())
        return std::string();
    if (value.is_number() || value.is_bool())
        return boost::json::serialize(value);
    return std::nullopt;
}

// Only a list of integers is a state list.
std::optional<std::vector<int32_t>> States(const boost::json::value& value)
{
    const auto* list = value.if_array();
    if (!list)
        return std::nullopt;
    std::vector<int32_t> states;
    states.reserve(list->size());
    for (const auto& s : *list) {
        // Number alone would also take 2.0 or the text "2", so the kind is checked first. One bad
        // entry voids the whole list: [1, 2, 3.0] gives none, not [1, 2].
        if (!s.is_int64() && !s.is_uint64())
            return std::nullopt;
        const auto n = Number<int32_t>(s);
        if (!n)
            return std::nullopt;
        states.push_back(*n);
    }
    return states;
}

// One key of a state push into the cell; false when its value does not convert.
bool ApplyState(ZRClient::MapCellVO& cell, std::string_view key, const boost::json::value& value)
{
    // The field is written only after a successful conversion, so a bad value leaves the old one
    // in place.
    const auto int32 = [&](int32_t& field) {
        const auto v = Number<int32_t>(value);
        if (v)
            field = *v;
        return v.has_value();
    };
    if (key == "alliance_id") {
        const auto v = Number<int64_t>(value);
        if (v)
            cell.alliance_id = *v;
        return v.has_value();
    }
    // For a cell that is no monster the value is skipped unread and counts as applied, so the push
    // goes on. The test runs when the key comes up, with any obj_type that stood earlier in the
    // same push already stored.
    if (key == "hp")
        return !cell.isMonster() || int32(cell.extraInfo.hp);
    if (key == "player_name") {
        auto v = Text(value);
        if (v)
            cell.playerName(std::move(*v));
        return v.has_value();
    }
    if (key == "obj_type")
        return int32(cell.obj_type);
    if (key == "level")
        return int32(cell.level);
    if (key == "player_id")
        return int32(cell.playerId);
    // Unlike the other keys this one cannot fail: a value that is no integer list replaces the old
    // states with none, and the push goes on.
    if (key == "states") {
        cell.states = States(value);
        return true;
    }
    if (key == "city_level")
        return int32(cell.city_level);
    // Keys not handled above count as applied. The push's own x, y and obj_id end here, so they
    // must not stop the loop in SeedUpdateObjStates.
    return true;
}

}

void MapProxy::SeedAddObj(const ZRServer::ApiSceneObj& object)
{
    if (object.obj_type == static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE)) {
        SeedMarchLine(object, ZRGameVO::kid);
        SendNotification(std::make_shared<DefaultNotication>(UPDATE_MARCH_LINE));
        return;
    }
    // With grid (10, 10) loaded and grids of 10 cells, local x 119 lies in grid 11 and passes,
    // while x 120 lies in grid 12, two away, and is left out.
    if (HoldsOtherKingdom() || OutsideLoadedGrids(object.x, object.y)) {
        SendUpdateMapData({});
        return;
    }
    // SeedObject gives null for a place outside the kingdom; the notification then still goes out,
    // with an empty list.
    auto cell = SeedObject(object, ZRGameVO::kid);
    SendUpdateMapData(cell ? std::vector { cell } : std::vector<std::shared_ptr<ZRClient::MapCellVO>> {});
}

void MapProxy::SeedDeleteObj(const ZRServer::ApiSceneObj& object)
{
    if (object.obj_type == static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE)) {
        const auto found = marchLineLib.find(object.obj_id);
        if (found == marchLineLib.end())
            return;
        // The line is copied out of the table and announced while its entry still stands. The
        // erase then goes by id, so it does not depend on the iterator still being valid after the
        // notification.
        const auto line = found->second;
        SendNotification(std::make_shared<UpdateMarchLineNotication>(line));
        marchLineLib.erase(object.obj_id);
        return;
    }
    if (HoldsOtherKingdom() || OutsideLoadedGrids(object.x, object.y)) {
        SendUpdateMapData({});
        return;
    }
    auto cell = CellOf(object.x, object.y, ZRGameVO::kid);
    // A delete that comes late must not take away a newer object placed on the same cell.
    Cells changed;
    // If object 8 has replaced object 7 on the cell, a delete of 7 finds id 8, leaves the cell as
    // it is and sends an empty list.
    if (cell->obj_id == object.obj_id) {
        cell->ToNormalTile();
        changed.push_back(std::move(cell));
    }
    SendUpdateMapData(std::move(changed));
}

// A push is applied only to the object it names. Without a usable x, y and obj_id there is no cell
// to look up, and it is dropped with no notification.
void MapProxy::SeedUpdateObjStates(const boost::json::object& states)
{
    const auto x = Number<int32_t>(states, "x"), y = Number<int32_t>(states, "y");
    const auto objId = Number<int64_t>(states, "obj_id");
    if (!x || !y || !objId)
        return;
    if (HoldsOtherKingdom() || OutsideLoadedGrids(*x, *y)) {
        SendUpdateMapData({});
        return;
    }
    auto cell = CellOf(*x, *y, ZRGameVO::kid);
    Cells changed;
    // Keys applied before a failing one keep their new values, and the early return skips the
    // notification.
    if (cell->obj_id == *objId) {
        // In the push's own order: a value that does not convert ends the push there.
        for (const auto& entry : states)
            if (!ApplyState(*cell, entry.key(), entry.value()))
                return;
        changed.push_back(std::move(cell));
    }
    SendUpdateMapData(std::move(changed));
}

// Overwrites the cell's details with the answer's, field by field, provided the cell still holds
// the object asked about; an answer for an object since replaced changes nothing.
void MapProxy::SeedSceneExtraInfo(const ZRServer::ServerResponseTileInfo& info)
{
    // A cell beyond the loaded grids would take over the cached slot of a cell on show.
    if (HoldsOtherKingdom() || OutsideLoadedGrids(info.x, info.y)) {
        SendUpdateMapData({});
        return;
    }
    auto cell = CellOf(info.x, info.y, ZRGameVO::kid);
    Cells changed;
    if (cell->obj_id == info.obj_id) {
        // The type goes in before the isMonster test below, so that test sees the cell with the
        // answer's type and not the one it had.
        cell->obj_type = info.obj_type;
        cell->playerId = info.player_id;
        cell->playerName(info.player_name);
        auto& extra = cell->extraInfo;
        extra.total = info.total;
        extra.load = info.load;
        extra.speed = info.speed;
        extra.speed_base = info.speed_base;
        extra.start_time = info.start_time;
        extra.end_time = info.end_time;
        extra.from_value = info.from_value;
        extra.to_value = info.to_value;
        extra.troops = info.troops;
        extra.res_amount = info.res_amount;
        extra.res_amount_got = info.res_amount_got;
        extra.dragon_type = info.dragon_type;
        extra.dragon_level = info.dragon_level;
        // Other objects keep whatever these three fields held; the answer's values for them are
        // not taken over.
        if (cell->isMonster()) {
            extra.hp = info.hp;
            extra.attackTime = info.attack_time;
            extra.streakLevel = info.streak_level;
        }
        changed.push_back(std::move(cell));
    }
    SendUpdateMapData(std::move(changed));
}

// Takes only the attack details from a tile answer, under the same kingdom, grid and object checks
// as SeedSceneExtraInfo, but a mismatch ends it silently.
void MapProxy::SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info)
{
    if (HoldsOtherKingdom() || OutsideLoadedGrids(info.x, info.y))
        return;
    const auto cell = CellOf(info.x, info.y, ZRGameVO::kid);
    if (cell->obj_id != info.obj_id)
        return;
    // Stored for whatever object the cell holds, before the monster test, so the type is updated
    // even when nothing else is.
    cell->obj_type = info.obj_type;
    if (!cell->isMonster())
        return;
    cell->extraInfo.attackTime = info.attack_time;
    cell->extraInfo.streakLevel = info.streak_level;
}

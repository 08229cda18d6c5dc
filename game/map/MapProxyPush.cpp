// The map objects the server pushes.
#include "game/map/MapProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include "game/march/UpdateMarchLineNotication.h"
#include "net/records/MapRecords.h"
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <charconv>
#include <optional>

namespace {

// A number of the push, as a number or its decimal text; none otherwise or out of range.
template <typename T>
std::optional<T> Number(const boost::json::object& states, std::string_view key)
{
    const auto* value = states.if_contains(key);
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        const auto text = value->get_string();
        T parsed {};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return parsed;
    }
    boost::json::error_code ec;
    const auto number = value->to_number<T>(ec);
    if (ec)
        return std::nullopt;
    return number;
}

}

void MapProxy::SeedAddObj(const ZRServer::ApiSceneObj& object) { SeedMap({ object }, ZRGameVO::kid); }

void MapProxy::SeedDeleteObj(const ZRServer::ApiSceneObj& object)
{
    if (object.obj_type == static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE)) {
        const auto found = marchLineLib.find(object.obj_id);
        if (found == marchLineLib.end())
            return;
        const auto line = found->second;
        marchLineLib.erase(found);
        SendNotification(std::make_shared<UpdateMarchLineNotication>(line));
        return;
    }
    coord5->Seed(object.x, object.y, ZRGameVO::kid);
    const auto cell = MapVO()->GetCell(coord5->worldx(), coord5->worldy());
    if (cell)
        cell->ToNormalTile();
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_MAP_DATA));
}

void MapProxy::SeedUpdateObjStates(const boost::json::object& states)
{
    const auto x = Number<int32_t>(states, "x"), y = Number<int32_t>(states, "y");
    const auto objId = Number<int64_t>(states, "obj_id");
    if (!x || !y || !objId)
        return;
    coord5->Seed(*x, *y, ZRGameVO::kid);
    const auto cell = MapVO()->GetCell(coord5->worldx(), coord5->worldy());
    if (!cell || cell->obj_id != *objId)
        return;
    if (auto v = Number<int64_t>(states, "alliance_id"))
        cell->alliance_id = *v;
    if (auto v = Number<int32_t>(states, "hp"))
        cell->extraInfo.hp = *v;
    if (const auto* name = states.if_contains("player_name"); name && name->is_string())
        cell->playerName(std::string(name->get_string()));
    if (auto v = Number<int32_t>(states, "obj_type"))
        cell->obj_type = *v;
    if (auto v = Number<int32_t>(states, "level"))
        cell->level = *v;
    if (auto v = Number<int32_t>(states, "player_id"))
        cell->playerId = *v;
    if (const auto* list = states.if_contains("states"); list && list->is_array()) {
        std::vector<int32_t> read;
        for (const auto& s : list->get_array()) {
            boost::json::error_code ec;
            const auto n = s.to_number<int32_t>(ec);
            if (!ec)
                read.push_back(n);
        }
        cell->states = std::move(read);
    }
    if (auto v = Number<int32_t>(states, "city_level"))
        cell->city_level = *v;
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_MAP_DATA));
}

/*
 * Builds the reside dialog's record from a map cell or a throne garrison. Both ways go through
 * AddPlayer, which appends the player to the display list and files the troops and their total
 * under the same id. The dragon is added afterwards under the id of the one player who has it. The
 * lookups return pointers into the record's own maps, so they must not outlive the record.
 */
#include "game/march/MapResideVO.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "game/map/MapCellVO.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/troops/TroopVO.h"
#include "net/records/MarchRecords.h"

namespace ZRView {

namespace {

std::shared_ptr<ZRClient::PlayerVO> Player(int32_t id, const ZR::OutsideText& name, int32_t avatar)
{
    auto player = std::make_shared<ZRClient::PlayerVO>();
    player->id = id;
    player->name = name.Raw();
    player->avatar = avatar;
    return player;
}

// Players are listed by position but troops are filed by id, so a repeated id gives two list
// entries that share the troops added last.
void AddPlayer(MapResideVO& vo, int32_t id, const ZR::OutsideText& name, int32_t avatar, const ZR::ArrivalIdCounts& counts)
{
    vo.players.push_back(Player(id, name, avatar));
    MapResideVO::MapTroopInfo info;
    info.playerId = id;
    info.loadname = name;
    info.troops = MapResideVO::MakeTroops(counts, "reside troops of player " + std::to_string(id));
    info.totalTroops = MapResideVO::Total(info.troops);
    vo.troopDic[id] = std::move(info);
}

}

const MapResideVO::MapTroopInfo* MapResideVO::GetTroopInfoByPlayerId(int32_t id) const
{
    auto it = troopDic.find(id);
    return it == troopDic.end() ? nullptr : &it->second;
}

const MapResideVO::Dragon* MapResideVO::GetDragonByPlayerId(int32_t id) const
{
    auto it = dragonDic.find(id);
    return it == dragonDic.end() ? nullptr : &it->second;
}

std::vector<std::shared_ptr<ZRClient::TroopVO>> MapResideVO::MakeTroops(const ZR::ArrivalIdCounts& counts, std::string_view who)
{
    std::vector<std::shared_ptr<ZRClient::TroopVO>> troops;
    troops.reserve(counts.size());
    for (const auto& [key, count] : counts) {
        const auto typeId = ParseIdText(key);
        if (!typeId)
            ZRLog::PrintfWarning(std::string(who) + ": troop key \"" + key + "\" is no type id");
        auto troop = std::make_shared<ZRClient::TroopVO>();
        // A key that cannot be read still yields a troop, so its count stays in the total: 50
        // under such a key and 100 under a good one make 150.
        troop->type_id = typeId.value_or(0);
        troop->count = count;
        troops.push_back(std::move(troop));
    }
    return troops;
}

int64_t MapResideVO::Total(const std::vector<std::shared_ptr<ZRClient::TroopVO>>& troops)
{
    // Summed in 64 bits: two entries of 1,500,000,000 give 3,000,000,000, which is past the 32-bit
    // range.
    int64_t total = 0;
    for (const auto& troop : troops)
        if (troop)
            total += troop->count;
    return total;
}

std::shared_ptr<MapResideVO> MapResideVO::FromCell(const ZRClient::MapCellVO& cell)
{
    auto vo = std::make_shared<MapResideVO>();
    auto me = PlayerProxy::Instance();
    const int32_t avatar = me && me->playerVO ? me->Avatar() : 0;
    const auto& extra = cell.extraInfo;
    // A cell without a troop map still gives its player, with no troops and a total of 0.
    AddPlayer(*vo, cell.playerId, cell.playerName(), avatar, extra.troops ? *extra.troops : ZR::ArrivalIdCounts {});
    // Type 0 counts as a dragon; only a negative type means none. The name is left empty here, and
    // the page looks it up for the local player.
    if (extra.dragon_type >= 0)
        vo->dragonDic[cell.playerId] = { extra.dragon_type, extra.dragon_level, {} };
    return vo;
}

std::shared_ptr<MapResideVO> MapResideVO::FromThrone(const ZRServer::APiThroneTroopInfo& info)
{
    auto vo = std::make_shared<MapResideVO>();
    const size_t n = info.player_ids.size();
    for (size_t i = 0; i < n; ++i) {
        // The arrays are read in parallel, so the shortest one ends the walk: with 5 ids, names
        // and avatars but 3 troop lists, indexes 0 to 2 are added and index 3 stops it.
        if (i >= info.player_names.size() || i >= info.player_avatars.size() || i >= info.troops.size()) {
            ZRLog::PrintfWarning("MapResideVO: the garrison lists " + std::to_string(n) + " players but not their names, avatars or troops past "
                + std::to_string(i));
            break;
        }
        AddPlayer(*vo, info.player_ids[i], info.player_names[i], info.player_avatars[i], info.troops[i]);
    }
    // The test for an empty id list guards the access to index 0.
    if (info.dragon_type >= 0 && !info.player_ids.empty())
        vo->dragonDic[info.player_ids[0]] = { info.dragon_type, info.dragon_level, info.dragon_name };
    return vo;
}

}

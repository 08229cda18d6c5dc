// Requests about single cells of the world map.
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapProxy.h"
#include "net/records/MapRecords.h"

using namespace ZRServer;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

void SeedStreak(const ServerResponseTileInfo& reply, NetCall<ServerResponseTileInfo>&)
{
    if (auto map = MapProxy::Instance())
        map->SeedHeroAttackStreakInfo(reply);
}

// 15005 as the monster's attack streak asks it; the scene tile info shares its reply.
const NetEntry<ServerResponseTileInfo> HERO_ATTACK_STREAK { {
    .code = SendAPI::GETSCENE_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("x"), K::Int32("y") } },
    { SeedStreak } };

}

void NetProxy::OnGetHeroAttackStreakInfo(int32_t x, int32_t y) { NetCall(HERO_ATTACK_STREAK).Args(x, y).Send(); }

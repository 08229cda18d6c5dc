#include "game/city/CityProxy.h"
#include "game/catalogue/NetProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/IdText.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <limits>

namespace {
constexpr int32_t REMOVED = -1;
}

void CityProxy::Seed(const ZRServer::ReceiveInitCityVO& reply, bool)
{
    // A city that was away and names no target kingdom any more has come home.
    if (City.to_world_id >= 1 && reply.to_world_id == 0)
        if (auto net = NetProxy::Instance())
            net->CrossBackServer(reply);
    City.Seed(reply);
    if (reply.to_world_id > 0)
        ZRGameVO::CurrentKid = reply.to_world_id;
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
    DefaultNotication::Send(DefaultNotication::CITY_STATE_UPDATE);
}

void CityProxy::SeedWall(const ZRServer::ReceiveInitCityVO& reply)
{
    City.defence = reply.defence;
    City.update_time = reply.update_time;
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

void CityProxy::SeedCounts(Troops& into, const Counts& counts)
{
    for (const auto& [key, count] : counts) {
        const auto typeId = ParseIdText(key);
        if (!typeId) {
            ZRLog::PrintfWarning("CityProxy: a troop count under \"" + key + "\", not a type id; ignored");
            continue;
        }
        auto& record = into[*typeId];
        if (!record) {
            record = std::make_shared<ZRClient::TroopVO>();
            record->type_id = *typeId;
        }
        record->count = count;
    }
}

void CityProxy::SeedTroops(const Counts& counts)
{
    SeedCounts(troops, counts);
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
}

void CityProxy::SeedTraps(const Counts& counts)
{
    SeedCounts(traps, counts);
    DefaultNotication::Send(DefaultNotication::UPDATE_TRAPS);
}

void CityProxy::SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list)
{
    for (const auto& building : list)
        SeedBuilding(building, false);
}

void CityProxy::SeedBuilding(const ZRServer::ApiBuildingVO& building, bool fromCollect)
{
    auto& list = City.buildings;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b->id == building.building_id; });
    if (building.status == REMOVED) {
        if (it != list.end())
            list.erase(it);
    } else {
        auto record = it != list.end() ? *it : list.emplace_back(std::make_shared<ZRClient::BuildingVO>());
        record->Seed(building, fromCollect);
    }
    DefaultNotication::Send(UPDATE_BUILDING);
}

void CityProxy::SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list)
{
    for (const auto& job : list)
        SeedWorker(job, false);
}

void CityProxy::SeedWorker(const ZRServer::ApiJobVO& job, bool)
{
    auto player = PlayerProxy::Instance();
    const int32_t playerId = player ? player->playerId() : 0;
    const int64_t allianceId = player ? player->allianceID() : 0;
    if (job.player_id >= 1 && job.player_id != playerId)
        return;
    if (job.alliance_id > 0 && job.alliance_id != allianceId)
        return;
    auto worker = City.FindWorker(job.id, job.type);
    if (!worker)
        worker = City.workers.emplace_back(std::make_shared<ZRClient::Worker>());
    worker->Seed(job);
    if (worker->isPayBuildingWorker())
        DefaultNotication::Send(WORKER_PAY);
}

int32_t CityProxy::getTotalCityTroop() const
{
    int64_t total = 0;
    for (const auto& [type, troop] : troops)
        total += troop->count;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

ZRClient::WorkerPtr CityProxy::getEquipCraftWorker() const
{
    const auto it = std::find_if(City.workers.begin(), City.workers.end(), [](const auto& w) { return w->type == WorkerType::EQUIPMENT; });
    return it != City.workers.end() ? *it : nullptr;
}

std::vector<ZRClient::WorkerPtr> CityProxy::GetTrainWorkers() const
{
    std::vector<ZRClient::WorkerPtr> out;
    std::copy_if(City.workers.begin(), City.workers.end(), std::back_inserter(out), [](const auto& w) { return w->IsTrainWorker(); });
    return out;
}

ZRClient::TroopPtr CityProxy::GetTroop(int32_t typeId)
{
    auto& record = troops[typeId];
    if (!record) {
        record = std::make_shared<ZRClient::TroopVO>();
        record->type_id = typeId;
    }
    return record;
}

int32_t CityProxy::getTroopCount(int32_t typeId) const
{
    const auto it = troops.find(typeId);
    return it != troops.end() ? it->second->count : 0;
}

/*
 * Turns server replies into the client's model of the city and announces each change by
 * notification. Buildings, troops, traps and jobs follow one path: the record is found by its key
 * or made, overwritten in place, and the notice goes out afterwards, so listeners read the new
 * state. List replies use an index for the lookups. Alliance comments, reinforcements and black
 * lists are converted and sent on without being kept in the city. The getters read the same lists
 * the seeding writes, and OnRegister lends the castle's level to the game configuration.
 */
#include "game/city/CityProxy.h"
#include "game/city/ResBuildingNotication.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/city/UpdateCityNotification.h"
#include "game/catalogue/NetProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/IdText.h"
#include "core/utils/SeedIndex.h"
#include "core/utils/TruncateToInt.h"
#include "content/tables/BuildingConstants.h"
#include "content/GameConfigGDS.h"
#include "content/resources/ResourceManager.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "game/alliance/AllianceCommentNotification.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/city/WorkerNotication.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/social/chat/BlackListNotification.h"
#include "net/records/AllianceRecords.h"
#include "net/records/CityRecords.h"
#include "net/records/MarketRecords.h"
#include "platform/facade/ZRPlatform.h"
#include <algorithm>
#include <stdexcept>
#include <iterator>
#include <limits>

namespace {
constexpr int32_t REMOVED = -1;

// The map model's cell at the position of place; place itself without a map.
std::shared_ptr<ZRClient::MapCellVO> MapCellAt(const ZRClient::MapCellVO& place)
{
    // A cell from the map is the shared one, so writing to it changes the map. Without a map or a
    // cell the caller gets a detached copy, and its changes reach just those who are given it.
    if (auto map = MapProxy::Instance())
        if (auto cell = map->MapVO()->GetCell(place.worldx(), place.worldy()))
            return cell;
    return std::make_shared<ZRClient::MapCellVO>(place);
}

}

// The order is what makes this work. The old place is read before SeedPlace overwrites it, the
// homecoming is noticed while City still holds the old target kingdom, and SeedWorld replaces that
// last. The two notices at the end then find the whole record updated.
void CityProxy::Seed(const ZRServer::ReceiveInitCityVO& reply, bool isShowTeleportAni)
{
    // Both places lie in the city's own kingdom, whichever kingdom is on view: an unchanged
    // record is no move.
    const ZRClient::MapCellVO newPlace(reply.xCoord, reply.yCoord, ZRGameVO::kid);
    const ZRClient::MapCellVO oldPlace(City.xCoord, City.yCoord, ZRGameVO::kid);
    // A place outside the kingdom is refused by the record below: the city stays put.
    const bool placed = ZRClient::MapCellVO::IsInKingdom(reply.xCoord, reply.yCoord, ZRGameVO::kid);
    if (placed && (newPlace.worldx() != oldPlace.worldx() || newPlace.worldy() != oldPlace.worldy())) {
        // The map keeps one cell for local cells 30 apart (also the same local cell of two
        // kingdoms): the old one is taken first, so that such a slot ends on the city.
        auto oldCell = MapCellAt(oldPlace);
        oldCell->obj_type = static_cast<int32_t>(MapTypeConstants::NONE);
        oldCell->playerId = 0;
        auto player = PlayerProxy::Instance();
        auto newCell = MapCellAt(newPlace);
        newCell->obj_type = static_cast<int32_t>(MapTypeConstants::CITY);
        newCell->playerId = player ? player->playerId() : 0;
        newCell->isShowTeleportAni = isShowTeleportAni;
        // Both places share one map cell, which by now holds the new city. A detached cell at the
        // old place stands in for the one left, or the notice would give the same occupied cell as
        // both old and new.
        if (oldCell == newCell) {
            oldCell = std::make_shared<ZRClient::MapCellVO>(oldPlace);
            oldCell->obj_type = static_cast<int32_t>(MapTypeConstants::NONE);
        }
        SendNotification(std::make_shared<UpdateCityNotification>(oldCell, newCell));
        constexpr int32_t MOVED_BY_PLAYER = 1;
        // The view follows the city only for a move with this reason; any other move changes the
        // map and sends the notice but leaves the view where it is.
        if (reply.move_city_reason == MOVED_BY_PLAYER)
            if (auto scene = SceneProxy::Instance())
                scene->GoToMap(reply.xCoord, reply.yCoord, -1, true, {});
    }
    // From here on City holds the new coordinates, so the comparison above could no longer detect
    // a move.
    City.SeedPlace(reply);
    // A city that was away and names no target kingdom any more has come home; the return
    // reads the home kingdom from the ids still held.
    if (City.to_world_id >= 1 && reply.to_world_id == 0)
        if (auto net = NetProxy::Instance())
            net->CrossBackServer(reply);
    // With 7 held and 0 in the reply, the return above runs and this is skipped. With 7 in the
    // reply, both kingdom ids become 7. With 0 in both, neither happens.
    if (reply.to_world_id >= 1)
        ZRGameVO::kid = ZRGameVO::CurrentKid = reply.to_world_id;
    City.SeedWorld(reply);
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
    DefaultNotication::Send(DefaultNotication::CITY_STATE_UPDATE);
}

// Kept in the player preferences, so it outlasts a restart; 0 stands for not reported yet.
int32_t CityProxy::IsTrackCastleLevel6() const { return engine::PlayerPrefs::GetInt(TrackCastleLevel6Key(), 0); }

void CityProxy::IsTrackCastleLevel6(int32_t value) { engine::PlayerPrefs::SetInt(TrackCastleLevel6Key(), value); }

// Takes just the defence and its time from the full reply; place and kingdom stay as they are, and
// no move is looked for.
void CityProxy::SeedWall(const ZRServer::ReceiveInitCityVO& reply)
{
    City.defence = reply.defence;
    City.update_time = reply.update_time;
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

// Merges counts into a list. Types that are not in the reply keep their old count, and a type sent
// with 0 stays in the list with 0, so records other code holds remain valid.
void CityProxy::SeedCounts(std::vector<ZRClient::TroopPtr>& into, const Counts& counts)
{
    // The index holds plain pointers to the records and not to the vector's elements, so growth of
    // the vector does not break them.
    ZR::SeedIndex<int32_t, ZRClient::TroopVO*> held(into, [](const ZRClient::TroopVO& t) { return t.type_id; }, counts.size());
    into.reserve(into.size() + counts.size());
    for (const auto& [key, count] : counts) {
        // A key that is no number is logged and skipped; the remaining counts are still applied.
        const auto typeId = ParseIdText<int32_t>(key);
        if (!typeId) {
            ZRLog::PrintfWarning("CityProxy: a troop count under \"" + key + "\", not a type id; ignored");
            continue;
        }
        auto* record = held.Find(*typeId);
        if (!record) {
            auto made = std::make_shared<ZRClient::TroopVO>();
            made->city = &City;
            // Taken before the move below, which leaves made empty.
            record = made.get();
            into.push_back(std::move(made));
            // Without this, a further key giving the same type id would miss the new record and
            // add a second one.
            held.Added(*typeId, record);
        }
        record->type_id = *typeId;
        record->count = count;
    }
}

void CityProxy::SeedTroops(const Counts& counts)
{
    SeedCounts(City.troops, counts);
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
}

void CityProxy::SeedTraps(const Counts& counts)
{
    SeedCounts(City.traps, counts);
    DefaultNotication::Send(DefaultNotication::UPDATE_TRAPS);
}

void CityProxy::SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list)
{
    // The buildings, and the effect sources that name them, are found by id through an
    // index for the whole list.
    const ZRClient::CityVO::SeedingBuildings indexed(City);
    // The index above is not named in the loop; it has to stay alive until the loop ends.
    // Buildings missing from the list are left alone, since removal comes as a status.
    for (const auto& building : list)
        SeedBuilding(building, false);
}

// Seeds one building and keeps the effects, the city's lists and the castle's followers in step
// with it. For a new record arriving as removed, the effect is added, then withdrawn, the record
// leaves the city, and the notice still goes out.
void CityProxy::SeedBuilding(const ZRServer::ApiBuildingVO& building, bool fromCollect)
{
    auto record = City.FindBuildingById(building.building_id);
    auto properties = PropertyProxy::Instance();
    const bool isNew = !record;
    if (isNew)
        record = std::make_shared<ZRClient::BuildingVO>(&City);
    record->Seed(building, fromCollect);
    // Added after seeding, so the city receives a record that already has its id and type.
    if (isNew)
        City.AddBuildings(record);
    // A building seen for the first time is registered even when it arrives removed, so
    // that its removal withdraws what it registered.
    if (properties && (isNew || (building.status != REMOVED && record->IsLevelChange)))
        properties->addUpdateEffect(record->id, building.level, PropertySourceConstants::BUILDING);
    if (building.status == REMOVED) {
        // The bonuses are read through the building's type, so they go while it stands.
        if (properties)
            properties->removeEffect(building.building_id, building.level, PropertySourceConstants::BUILDING);
        // The local shared pointer keeps the record alive after this, so the notice below can
        // still carry it with its removed status.
        City.RemoveBuilding(record);
    } else if (record->IsLevelChange && record->type_id == static_cast<int32_t>(BuildingConstants::CASTLE)) {
        TrackCastleLevel(building.level);
        // The castle's level sets how far its own view point sees.
        if (auto fog = MapFogProxy::Instance())
            fog->UpdateCastleView();
    }
    SendNotification(std::make_shared<UpdateBuildingNotication>(record));
}

// Reports each castle level it is given, and level 6 through an event of its own as well. The
// first time at 6 both events go out; once the stored flag is 1, just the general one does.
void CityProxy::TrackCastleLevel(int32_t level)
{
    constexpr int32_t REPORTED_ONCE_LEVEL = 6;
    const auto& platform = ZRPlatform::Instance();
    if (level == REPORTED_ONCE_LEVEL && IsTrackCastleLevel6() == 0) {
        auto player = PlayerProxy::Instance();
        platform->TrackCastleLevel6Event(level, player ? player->CurrentExp() : 0);
        IsTrackCastleLevel6(1);
    }
    platform->TrackCastleLevelEvent(level);
}

std::string CityProxy::TrackCastleLevel6Key()
{
    auto player = PlayerProxy::Instance();
    // The player id in the key keeps accounts on one device apart. Without a player the key ends
    // in 0.
    return "TrackCastleLevel6_" + std::to_string(player ? player->playerId() : 0);
}

void CityProxy::SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list)
{
    // Id and type form the key together, because jobs are told apart by both; the same id under
    // two types means two jobs.
    const auto keyOf = [](const ZRClient::Worker& w) { return std::pair<int64_t, int32_t>(w.id, static_cast<int32_t>(w.type)); };
    JobIndex held(City.workers, keyOf, list.size());
    // The count of removals serves as a version of the worker list: as long as it stands still,
    // the index matches the list.
    uint64_t removals = City.WorkerRemovals();
    for (const auto& job : list) {
        // A listener of the pay notice may drop a job: the index is built again then.
        if (City.WorkerRemovals() != removals) {
            held = JobIndex(City.workers, keyOf);
            removals = City.WorkerRemovals();
        }
        SeedJob(job, &held);
    }
}

// The flag is not used, and a single job is looked up in the city directly, as an index would not
// pay.
void CityProxy::SeedWorker(const ZRServer::ApiJobVO& job, bool) { SeedJob(job, nullptr); }

// Jobs naming another player or alliance are dropped before anything is stored. An id of 0 names
// nobody and passes: for player 12, a job with player 15 is ignored, one with 0 or 12 goes on.
// Without a player model the own id is 0, so a job that names a player is dropped.
void CityProxy::SeedJob(const ZRServer::ApiJobVO& job, JobIndex* held)
{
    auto player = PlayerProxy::Instance();
    const int32_t playerId = player ? player->playerId() : 0;
    const int64_t allianceId = player ? player->allianceID() : 0;
    if (job.player_id >= 1 && job.player_id != playerId)
        return;
    if (job.alliance_id > 0 && job.alliance_id != allianceId)
        return;
    // The raw type goes through WorkerType and back, so that this key is formed just as the index
    // forms its keys from stored jobs.
    const std::pair<int64_t, int32_t> key(job.id, static_cast<int32_t>(static_cast<WorkerType>(job.type)));
    auto worker = held ? held->Find(key) : City.FindWorker(job.id, job.type);
    if (!worker) {
        worker = std::make_shared<ZRClient::Worker>();
        City.AddWorker(worker);
        // Lets a later entry of the same list with this key find the job instead of adding it
        // twice.
        if (held)
            held->Added(key, worker);
    }
    worker->Seed(job);
    // Sent last, after the job is stored and filled, because a listener may remove jobs in reply.
    if (worker->isPayBuildingWorker())
        SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_PAY, worker));
}

// Gives the build job that ends first, but only when no builder is free. With 300 and 120 left it
// returns the second, on a tie the first, and with one of the two idle it returns null. A single
// job is returned if it is busy, and an empty list gives null.
ZRClient::WorkerPtr CityProxy::GetBusyBuildWorker() const
{
    const auto jobs = GetWorkers(WorkerType::BUILDING);
    if (jobs.size() <= 1)
        return !jobs.empty() && jobs[0]->isBusy() ? jobs[0] : nullptr;
    if (!jobs[0]->isBusy() || !jobs[1]->isBusy())
        return nullptr;
    return jobs[1]->Lefttime() < jobs[0]->Lefttime() ? jobs[1] : jobs[0];
}

// Matched by slot, the place the building stands on, among the busy jobs alone.
ZRClient::WorkerPtr CityProxy::GetBusyBuildWorkerByBuilding(const ZRClient::BuildingVO& building) const
{
    for (const auto& job : GetWorkers(WorkerType::BUILDING)) {
        if (job->isBusy() && job->buildingWorker && job->buildingWorker->slot == building.slot)
            return job;
    }
    return nullptr;
}

std::vector<ZRClient::WorkerPtr> CityProxy::GetWorkers(WorkerType type) const
{
    std::vector<ZRClient::WorkerPtr> jobs;
    // Null entries are filtered out here, which is why the callers above use the results without
    // testing them. Idle jobs are included.
    std::copy_if(City.workers.begin(), City.workers.end(), std::back_inserter(jobs), [&](const auto& w) { return w && w->type == type; });
    return jobs;
}


// Asks for the collection of each resource building that has something ready, one notice per
// building, going through farms, woods, stones and ores in turn.
void CityProxy::ShakeCollect()
{
    // Copied: a handler that collects may change the lists.
    std::vector<ZRClient::BuildingPtr> shown;
    for (const auto* list : { &City.farms, &City.woods, &City.stones, &City.ores })
        std::copy_if(list->begin(), list->end(), std::back_inserter(shown), [](const auto& b) { return b && b->haveCollectResource; });
    for (const auto& building : shown)
        SendNotification(std::make_shared<ResBuildingNotication>(ResBuildingNotication::RES_BUILDING_COLLECT, building));
}

int32_t CityProxy::getBuildingFreeTime()
{
    constexpr float BASE = 300;
    auto properties = PropertyProxy::Instance();
    return ZR::TruncateToInt(properties ? properties->GetProperty1(PropertyConstants::BUILDING_FREESPEED, BASE) : BASE);
}

int32_t CityProxy::getTotalCityTroop() const
{
    // Added up in 64 bits and limited at the end: two types of 1,500,000,000 make 3,000,000,000,
    // which is returned as 2,147,483,647 and does not wrap to a negative number.
    int64_t total = 0;
    for (const auto& troop : City.troops)
        if (troop)
            total += troop->count;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Returns the first crafting job whether it is busy or not, or null. Callers have to test for busy
// themselves, as OnCollectHandler does.
ZRClient::WorkerPtr CityProxy::getEquipCraftWorker() const
{
    const auto it = std::find_if(City.workers.begin(), City.workers.end(), [](const auto& w) { return w->type == WorkerType::EQUIPMENT; });
    return it != City.workers.end() ? *it : nullptr;
}

// Idle and finished training jobs are in the result too; DoingWork sorts them out.
std::vector<ZRClient::WorkerPtr> CityProxy::GetTrainWorkers() const
{
    std::vector<ZRClient::WorkerPtr> out;
    std::copy_if(City.workers.begin(), City.workers.end(), std::back_inserter(out), [](const auto& w) { return w->IsTrainWorker(); });
    return out;
}

// Never returns null: a type the city lacks gets a record that is added to the city, so it turns
// up in getAllTroops from then on. For a plain look use getTroopCount, which adds nothing.
ZRClient::TroopPtr CityProxy::GetTroop(int32_t typeId)
{
    auto record = City.FindTroopById(typeId);
    if (!record) {
        record = std::make_shared<ZRClient::TroopVO>();
        record->type_id = typeId;
        record->city = &City;
        City.AddTroops(record);
    }
    return record;
}

int32_t CityProxy::getTroopCount(int32_t typeId) const
{
    const auto record = City.FindTroopById(typeId);
    return record ? record->count : 0;
}

namespace {

// The result is a copy by type id that later seeding does not touch, which is what a comparison of
// before and after needs. If a type occurs twice, the later record counts.
std::map<int32_t, int32_t> CountsOf(const std::vector<ZRClient::TroopPtr>& list)
{
    std::map<int32_t, int32_t> counts;
    for (const auto& t : list)
        if (t)
            counts[t->type_id] = t->count;
    return counts;
}

// Falls back when the first picture cannot be loaded. The result can still be null if the fallback
// fails as well.
std::shared_ptr<engine::Texture2D> TextureOr(const std::string& path, std::string_view fallback)
{
    if (auto texture = engine::Resources::Load<engine::Texture2D>(path))
        return texture;
    return engine::Resources::Load<engine::Texture2D>(std::string(fallback));
}

}

std::map<int32_t, int32_t> CityProxy::getAllTroops() const { return CountsOf(City.troops); }

std::map<int32_t, int32_t> CityProxy::getAllTraps() const { return CountsOf(City.traps); }

std::shared_ptr<engine::Texture2D> CityProxy::loadTroopIcoTexture(const ZRClient::TroopVO& troop) { return TextureOr(troop.getTroopIcoPath(), DefaultTroopIco); }

std::shared_ptr<engine::Texture2D> CityProxy::loadTroopIcoTexture(int32_t type_id)
{
    return TextureOr(ResourceManager::Instance().getTroopIcoPath(type_id), DefaultTroopIco);
}

std::shared_ptr<engine::Texture2D> CityProxy::loadTroopAvatarTexture(const ZRClient::TroopVO& troop) { return TextureOr(troop.getTroopAvatarPath(), DefaultTroopAvatar); }

namespace {

ZRClient::AllianceCommentPtr CommentOf(const ZRServer::AllianceCommentVO& from)
{
    return std::make_shared<ZRClient::AllianceComment>(from.allianceid, from.from_allianceid, from.badge, from.content, from.playerid,
        from.from_alliance_tag, from.playername, from.sendtime, from.inblacklist != 0, from.id);
}

}

// A reply without a list sends no notice, while an empty list does, so a listener hears of a page
// with no comments. The total is passed on as received and not counted from the page.
void CityProxy::SeedAllianceCommentList(const ZRServer::ApiAllianceCommentVo& page)
{
    if (!page.comment_list)
        return;
    std::vector<ZRClient::AllianceCommentPtr> list;
    list.reserve(page.comment_list->size());
    for (const auto& comment : *page.comment_list)
        list.push_back(CommentOf(comment));
    SendNotification(std::make_shared<AllianceCommentNotification>(AllianceCommentNotification::ALLIANCE_COMMENT_LIST, std::move(list), page.commentTotal));
}

void CityProxy::SeedAllianceComment(const ZRServer::AllianceCommentVO& comment)
{
    SendNotification(std::make_shared<AllianceCommentNotification>(AllianceCommentNotification::ALLIANCE_CHANGE_COMMENT, CommentOf(comment)));
}

// Copies the groups into client records and sends them. They are not stored in the city, and an
// empty reply still sends its empty list.
void CityProxy::SeedEmbassyReinforceList(const ZRServer::ApiEmbassyReinforceList& reply)
{
    std::vector<ZRClient::EmbassyReinforcePtr> list;
    list.reserve(reply.list.size());
    for (const auto& group : reply.list) {
        auto vo = std::make_shared<ZRClient::EmbassyReinforceVO>();
        vo->job_id = group.job_id;
        vo->march_id = group.march_id;
        vo->march_type = group.march_type;
        vo->player_icon = group.player_icon;
        vo->player_id = group.player_id;
        vo->player_name = group.player_name;
        vo->troops = group.troops;
        vo->dragon_type = group.dragon_type;
        vo->dragon_level = group.dragon_level;
        list.push_back(std::move(vo));
    }
    SendNotification(std::make_shared<EmbassyNotification>(EmbassyNotification::UPDATE_REINFORCE_LIST, std::move(list)));
}

void CityProxy::SeedAllianceBlackList(const ZRServer::ApiBlackListAlliance& reply)
{
    SendNotification(std::make_shared<BlackListNotification>(BlackListNotification::GET_ALLIANCE_BLACK_LIST, reply.player, reply.alliance));
}

// Gives the configuration a way to ask for the castle's level. The proxy is looked up at each call
// and nothing is captured, so the hook holds no pointer that could go stale. Without a city or
// castle it throws, as there is no level to return.
void CityProxy::OnRegister()
{
    GameConfigGDS::castleLevel = [] {
        auto city = Instance();
        auto castle = city ? city->City.getCastleBuilding() : nullptr;
        if (!castle)
            throw std::runtime_error("the city has no castle");
        return castle->level;
    };
}

// Takes the hook back with the proxy; it stays empty until the next OnRegister.
void CityProxy::OnRemove() { GameConfigGDS::castleLevel = nullptr; }

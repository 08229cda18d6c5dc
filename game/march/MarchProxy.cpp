/*
 * Estimates march times, asks the player to confirm risky marches, sends the march request and
 * looks up marches already under way. The march-time methods choose a start cell and a speed, then
 * end in GetBaseMarchTime. CheckProtection and CheckPower take the next step as a callback, which
 * may run at once, after an answer, or not at all; joining them to CreateMarch is up to the
 * caller. The class reaches the other proxies through Instance() on each call and has a fallback
 * for when one is absent.
 */
#include "game/march/MarchProxy.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/MarchConstants.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchVO.h"
#include "game/march/MarchWorker.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "game/social/mail/MessageProxy.h"
#include "game/troops/TroopVO.h"
#include "net/records/OtherPlayerRecords.h"
#include "ui/alert/ZRAlert.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t CONFIRM_AND_CANCEL = ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT;

MapCoord CityCell()
{
    // Without a city the start is (0, 0), and times are then measured from there.
    const auto city = CityProxy::Instance();
    return city ? MapCoord(city->City.xCoord, city->City.yCoord) : MapCoord::zero;
}

MapCoord CellOf(const ZRClient::MapCellVO& cell) { return MapCoord(cell.localX, cell.localY); }

// A march speed with the player's bonus; the base alone while the properties are not loaded.
float TroopMarchSpeed(float base)
{
    const auto properties = PropertyProxy::Instance();
    return properties ? properties->getTroopMarchSpeedProperty(base) : base;
}

// Only "continue" runs confirm. Cancelling just writes a log line, so a caller waiting for its
// action hears nothing.
void Ask(std::string_view key, std::function<void()> confirm)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::WARNING, CONFIRM_AND_CANCEL, ZR::Translate("common.continue"),
        std::move(confirm), [] { ZRLog::Printf("cancel"); }, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// A question asked over the first-time tutorial ends its running task.
void StopTutorialForAlert()
{
    if (PlayerProxy::FTEComplete())
        return;
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StopCurrentTask();
    if (auto view = TutorialView::instance.Get())
        view->Clear();
}

}

void MarchProxy::OnRemove() { ZRLog::Printf("MarchProxy"); }

// Multiplies a speed, so the fallback of 3 cuts the time to a camp to about a third.
float MarchProxy::attack_campsite_rate() { return GameConfigValue<float>(GameConfigGDS::ATK_CAMPSITE_RATE, "MarchProxy").value_or(3.0f); }

int32_t MarchProxy::GetBaseMarchTime(MapCoord start, MapCoord end, float speed)
{
    // n is the whole distance and t the part along the throne, which has its own base per cell.
    // With n = 10 and t = 4, four cells use the throne base and six the ordinary one. Each part is
    // rounded down on its own: parts of 10.6 and 20.7 seconds give 30, not 31.
    const int32_t n = start.Distance(end);
    const int32_t t = ZRClient::MapVO::GetThroneSidePointLength(start, end);
    const int32_t perTile = MarchConstants::SECONDS_BASE_PER_TILE();
    int64_t seconds = 0;
    if (t >= 1)
        seconds += ZRClient::MarchLineVO::MarchTime(t, MarchConstants::GET_THRONE_BASE_PER_TILE(perTile), speed);
    // Skipped when the throne part covers the whole route, so MarchTime is not asked about a
    // length of 0.
    if (int64_t { n } - t >= 1)
        seconds += ZRClient::MarchLineVO::MarchTime(n - t, perTile, speed);
    // Each part fits int32 but their sum may not, so it is added in 64 bits and capped.
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

int32_t MarchProxy::GetTroopMarchTime(const ZRClient::MapCellVO& target, const Troops& troops, int32_t march_type)
{
    const auto start = CityCell();
    return GetTroopMarchTime(target, start.x, start.y, troops, march_type);
}

int32_t MarchProxy::GetTroopMarchTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY, const Troops& troops, int32_t march_type)
{
    // The slowest troop sets the pace: speeds 8, 5 and 6 give 5. Null entries are skipped. With no
    // troop at all the speed stays at the largest float, and dividing by it rounds down to 0
    // seconds.
    float speed = std::numeric_limits<float>::max();
    for (const auto& troop : troops)
        if (troop)
            speed = std::min(speed, troop->Speed());
    // A speed of 0 or below gets no bonus and goes on unchanged to MarchTime, which logs an error
    // and yields 0.
    if (speed > 0) {
        const auto properties = PropertyProxy::Instance();
        // Joining a rally uses its own bonus in place of the general march bonus; the two are not
        // combined.
        if (properties)
            speed = MarchKinds::Is(march_type, MarchSubType::RALLY_JOIN) ? properties->getRallyJoinSpeedProperty(speed)
                                                                         : properties->getTroopMarchSpeedProperty(speed);
        // Applied after the bonus and even when the properties are missing. A speed of 6 after the
        // bonus becomes 18 at a rate of 3.
        if (target.isCampsite() || target.isAllianceCampsite())
            speed *= attack_campsite_rate();
    }
    return GetBaseMarchTime(MapCoord(startX, startY), CellOf(target), speed);
}

int32_t MarchProxy::GetScoutTime(const ZRClient::MapCellVO& target)
{
    const auto start = CityCell();
    return GetScoutTime(target, start.x, start.y);
}

int32_t MarchProxy::GetScoutTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY)
{
    // Despite SECONDS in its name, the constant serves as a speed, which MarchTime divides by; a
    // larger value makes scouting quicker.
    const float speed = TroopMarchSpeed(static_cast<float>(MarchConstants::SECONDS_PER_TILE_TO_SCOUT_MULTIPLER()));
    return GetBaseMarchTime(MapCoord(startX, startY), CellOf(target), speed);
}

int32_t MarchProxy::GetAttackMonsterTime(const ZRClient::MapCellVO& target)
{
    const auto start = CityCell();
    return GetAttackMonsterTime(target, start.x, start.y);
}

int32_t MarchProxy::GetAttackMonsterTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY)
{
    const auto player = PlayerProxy::Instance();
    // Without a player the speed is 0, which MarchTime reports as an error and turns into a time
    // of 0.
    const float speed = player ? player->HeroMarchSpeed() : 0.0f;
    return GetBaseMarchTime(MapCoord(startX, startY), CellOf(target), speed);
}

int32_t MarchProxy::GetResourceHelpMarchTime(int32_t targetX, int32_t targetY)
{
    const auto start = CityCell();
    return GetResourceHelpMarchTime(targetX, targetY, start.x, start.y);
}

int32_t MarchProxy::GetResourceHelpMarchTime(int32_t targetX, int32_t targetY, int32_t startX, int32_t startY)
{
    const float base = static_cast<float>(MarchConstants::RESOURCE_HELP_SPEED());
    // Resource help has a bonus of its own, so this does not go through TroopMarchSpeed.
    const auto properties = PropertyProxy::Instance();
    const float speed = properties ? properties->getAllianceResHelpSpeedProperty(base) : base;
    return GetBaseMarchTime(MapCoord(startX, startY), MapCoord(targetX, targetY), speed);
}

int32_t MarchProxy::GetBuildFogMarchTime(int32_t targetX, int32_t targetY)
{
    const auto start = CityCell();
    return GetBuildFogMarchTime(targetX, targetY, start.x, start.y);
}

int32_t MarchProxy::GetBuildFogMarchTime(int32_t targetX, int32_t targetY, int32_t startX, int32_t startY)
{
    // Gets the same march bonus as scouts do, through TroopMarchSpeed.
    const float speed = TroopMarchSpeed(static_cast<float>(MarchConstants::BUILD_FOG_TOWER_SPEED()));
    return GetBaseMarchTime(MapCoord(startX, startY), MapCoord(targetX, targetY), speed);
}

int32_t MarchProxy::GetGethed(int32_t speed, int32_t start_time)
{
    // speed is an hourly rate: 7200 over 90 seconds gives 180, and 1000 over 10 seconds gives 2.
    // Working in double matters, as an integer division by 3600 would turn rates below 3600 into
    // 0.
    const double elapsed = static_cast<double>(int64_t { Settings::ServerTime() } - start_time);
    return ZR::TruncateToInt(std::floor(static_cast<double>(speed) / 3600.0 * elapsed));
}

// Asks at most one question. The action receives 1 only when the player agreed to break the
// protection, and 0 on the other paths.
void MarchProxy::CheckProtection(const ZRClient::MapCellVO& mapCell, std::function<void(int32_t)> action, bool checkProtect)
{
    const auto city = CityProxy::Instance();
    // checkProtect turns off the protection question alone; the warning about other marches below
    // can still appear.
    const bool shielded = checkProtect && city && city->HaveProtection();
    if (shielded && (mapCell.IsByOtherPlayerOccupy() || mapCell.isThrone()) && !mapCell.IsSameAlliance()) {
        // The action is captured by copy because the answer may come after this call has returned.
        // mapCell is a reference and is deliberately not needed by then.
        Ask("redconfirm.warning.break.protection", [action] {
            if (action)
                action(1);
        });
        StopTutorialForAlert();
        return;
    }
    // Reached only when no protection question was asked. It concerns resource and empty cells,
    // and knows only the routes the map holds at this moment.
    if ((mapCell.isResource() || mapCell.IsEmpty()) && hasOtherMarchLine(mapCell)) {
        Ask("redconfirm.warning.march.target", [action] {
            if (action)
                action(0);
        });
        StopTutorialForAlert();
        return;
    }
    if (action)
        action(0);
}

// Compares powers only for an ATTACK on a city; other marches go ahead at once. The other player's
// power has to be fetched, so the action then waits for the reply. If the request fails, the
// action runs without a question.
void MarchProxy::CheckPower(const ZRView::MarchVO& march, std::function<void()> action)
{
    // Wraps the action so that an empty one is skipped, and is copied into the callbacks because
    // they may outlive this call. march is not captured.
    const auto run = [action] {
        if (action)
            action();
    };
    const auto net = NetProxy::Instance();
    // The order matters: mapCell is tested for null before isCity is called on it.
    if (march.marchType != MarchSubType::ATTACK || !march.mapCell || !march.mapCell->isCity() || !net) {
        run();
        return;
    }
    net->OnGetOtherPlayerInfo(
        march.mapCell->playerId,
        [run](const ZRServer::ServerResponseOtherPlayerInfo& other) {
            // The player's power is read when the reply arrives, not when the request was made,
            // and counts as 0 if there is no player.
            const auto player = PlayerProxy::Instance();
            const int64_t mine = player ? player->Power() : 0;
            // Twice a power beyond int64 is as far as any other's.
            const int64_t twice = mine > std::numeric_limits<int64_t>::max() / 2 ? std::numeric_limits<int64_t>::max()
                : mine < std::numeric_limits<int64_t>::min() / 2               ? std::numeric_limits<int64_t>::min()
                                                                               : mine * 2;
            // The comparison is strict. With a power of 500, an opponent at 999 is attacked
            // without a question, while one at 1000 brings up the warning.
            if (other.power < twice)
                run();
            else
                Ask("redconfirm.warning.power.disparity", run);
        },
        [run](const NetProxy::Error&) { run(); });
}

void MarchProxy::CreateMarch(const ZRClient::MapCellVO& mapCell, MarchSubType subType, const TroopCounts& troops,
    std::function<void(int64_t, int32_t)> callback, int32_t do_break_peaceshield, const Resources& resources, int32_t rallyTime,
    int64_t targetJobId, int32_t towerID, int64_t dragon_id, int32_t dragon_type, int32_t dragon_level)
{
    const auto net = NetProxy::Instance();
    // On this path callback is not called; the log entry is the only sign.
    if (!net) {
        ZRLog::PrintfError("MarchProxy: no request catalogue, the march is not sent");
        return;
    }
    // Copied at once: the route list is shared.
    const std::vector<MapCoord> path = ZRClient::MapVO::FindPath(CityCell(), CellOf(mapCell));
    ZRClient::MarchLineVO line;
    // Relies on FindPath giving at least three points in the order start, corner, end. Only these
    // and the portrait are filled in; ids, times and the dragon fields of line keep their
    // defaults, and the dragon travels in the separate arguments below.
    line.startX = path[0].x;
    line.startY = path[0].y;
    line.cornerX(path[1].x);
    line.cornerY(path[1].y);
    line.endX = path[2].x;
    line.endY = path[2].y;
    if (const auto player = PlayerProxy::Instance())
        line.avatar = player->Avatar();
    net->OnCreateMarch(0, subType, line, mapCell, troops, std::move(callback), do_break_peaceshield, 0, resources, rallyTime, targetJobId, towerID, dragon_id,
        dragon_type, dragon_level);
}

// False for a player without an alliance, since isSameAlliance requires one.
bool MarchProxy::InRallyWar(const ZRClient::MarchLineVO& marchLine) { return MarchKinds::IsRally(marchLine.march_type) && marchLine.isSameAlliance(); }

std::shared_ptr<ZRClient::Worker> MarchProxy::GetReinforceMarch(int64_t objId)
{
    const auto city = CityProxy::Instance();
    if (!city)
        return nullptr;
    // Returns the first job aimed at objId and does not check its kind, so any march of the player
    // to that object matches. Jobs without a payload are passed over.
    for (const auto& job : city->GetMarchWorkers())
        if (job && job->marchWorker && job->marchWorker->target_objid == objId)
            return job;
    return nullptr;
}

bool MarchProxy::hasOtherMarchLine(const ZRClient::MapCellVO& mapCell)
{
    const auto map = MapProxy::Instance();
    if (!map)
        return false;
    // Marches of the player and his alliance do not count. For a player without an alliance,
    // everyone else's do.
    for (const auto& [id, line] : map->marchLineLib)
        if (line && line->endX == mapCell.localX && line->endY == mapCell.localY && !line->self() && !line->isSameAlliance())
            return true;
    return false;
}

bool MarchProxy::HaveTroops(const TroopCounts& troops)
{
    // Summed in 64 bits so that large counts do not wrap. Entries alone are not enough: counts of
    // 0 and 0 give false, 0 and 5 give true.
    int64_t sum = 0;
    for (const auto& [type, count] : troops)
        sum += count;
    return !troops.empty() && sum > 0;
}

void MarchProxy::NotifyRallyInfo(const std::optional<std::vector<std::string>>& rallies)
{
    // An absent list ends here, while an empty one still refreshes the tips below.
    if (!rallies)
        return;
    if (auto mail = MessageProxy::Instance()) {
        // Before InitDone the notices are appended to uiNotifies, behind those already waiting and
        // in their given order; afterwards they are sent one by one.
        if (Settings::InitDone) {
            for (const auto& notice : *rallies)
                mail->SendRallyNotification(notice);
        } else {
            mail->uiNotifies.insert(mail->uiNotifies.end(), rallies->begin(), rallies->end());
        }
    }
    // Asked once per call, however many notices there were, and also when there is no
    // MessageProxy.
    if (auto tips = AllianceTipProxy::Instance())
        tips->GetTipList();
}

void MarchProxy::NotifyRallyInfo(const std::string& rallyType)
{
    // An empty type is dropped here; otherwise it would go on as a list with one blank notice.
    if (rallyType.empty())
        return;
    NotifyRallyInfo(std::optional<std::vector<std::string>>(std::vector<std::string> { rallyType }));
}

/*
 * Fills a march route from the server's scene object and answers questions about it: whose it is,
 * whether it threatens the player and how long it still runs. Seed copies the fields and may bring
 * the arrival forward. The queries store nothing: they combine those fields with the current
 * player, city jobs or server clock, so an answer can change without a new Seed. MarchTime uses no
 * record at all and is the shared formula for travel times.
 */
#include "game/march/MarchLineVO.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace ZRClient {

namespace {

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t ToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())); }

// The player's march job of that id, with its payload; null for another player's march.
const MarchWorker* OwnMarch(int64_t jobId)
{
    // The returned pointer owns nothing: the payload belongs to the job. Callers read it at once
    // and do not keep it.
    const auto city = CityProxy::Instance();
    const auto job = city ? city->City.FindWorker(jobId, WorkerType::MARCH) : nullptr;
    return job ? job->marchWorker.get() : nullptr;
}

bool TrimsArrival(int32_t targetType)
{
    using T = MapTypeConstants;
    return targetType == static_cast<int32_t>(T::MONSTER) || targetType == static_cast<int32_t>(T::CAMPSITE)
        || targetType == static_cast<int32_t>(T::ALLIANCE_CAMPSITE);
}

}

bool MarchLineVO::isPlayerActive()
{
    const auto player = PlayerProxy::Instance();
    return player && player->playerVO;
}

// isPlayerActive comes first so that the player model is not dereferenced while none is
// registered.
bool MarchLineVO::self() const { return isPlayerActive() && player_id == PlayerProxy::Instance()->playerId(); }

bool MarchLineVO::isSameAlliance() const
{
    if (!isPlayerActive())
        return false;
    // An id of 0 means no alliance. Without the test for mine > 0, a player outside any alliance
    // would match every route whose alliance_id is 0.
    const int64_t mine = PlayerProxy::Instance()->allianceID();
    return mine > 0 && mine == alliance_id;
}

// Judged from both the present and the previous kind, not from march_type alone.
bool MarchLineVO::IsAttackType() const { return MarchKinds::IsAttack(MarchKinds::Effective(march_type, last_march_type)); }
bool MarchLineVO::IsSpyType() const { return MarchKinds::IsSpy(MarchKinds::Effective(march_type, last_march_type)); }

bool MarchLineVO::attackSelf() const
{
    // The player's own marches are ruled out before the target is compared.
    if (!isPlayerActive() || self())
        return false;
    return target_player_id == PlayerProxy::Instance()->playerId() && (IsAttackType() || IsSpyType());
}

bool MarchLineVO::attackAlliance() const
{
    // Routes of the player's own alliance are ruled out here, which attackSelf does not do. A
    // hostile march on the player himself can satisfy both methods, since the target's alliance is
    // then his own.
    if (!isPlayerActive() || self() || isSameAlliance())
        return false;
    const int64_t mine = PlayerProxy::Instance()->allianceID();
    return mine > 0 && mine == target_alliance_id && (IsAttackType() || IsSpyType());
}

// Widened to 64 bits before subtracting, so the difference cannot overflow.
int32_t MarchLineVO::duration() const { return ToInt32(int64_t { end_time } - start_time); }

bool MarchLineVO::IsComplete() const { return end_time < Settings::ServerTime(); }

int32_t MarchLineVO::Lefttime() const
{
    // The smaller of the whole duration and the time to arrival. For a route from 100 to 160,
    // clock 130 gives 30, clock 90 gives 60 rather than 70, and clock 170 gives 0 after the clamp
    // below.
    const int64_t left = std::min(int64_t { end_time } - start_time, int64_t { end_time } - Settings::ServerTime());
    return ToInt32(std::max<int64_t>(0, left));
}

int32_t MarchLineVO::dragon_type() const
{
    if (_dragon_type != -1)
        return _dragon_type;
    const auto* march = OwnMarch(job_id);
    return march ? march->dragon_type : -1;
}

int32_t MarchLineVO::dragon_level() const
{
    // Tests the type, not the level, so that type and level come from the same source; a level of
    // 0 on the route is returned as it is.
    if (_dragon_type != -1)
        return _dragon_level;
    const auto* march = OwnMarch(job_id);
    return march ? march->dragon_level : 0;
}

int32_t MarchLineVO::MarchTime(int32_t length, int32_t secondBasePerTile, float Speed)
{
    // Written as a negated comparison so that a NaN speed is caught too, since each comparison
    // with NaN is false.
    if (!(Speed > 0.0f)) {
        ZRLog::PrintfError("MarchLineVO: march time at speed " + std::to_string(Speed) + " for " + std::to_string(length) + " cells; 0 taken");
        return 0;
    }
    // 50,000 x 50,000 is 2,500,000,000, which already exceeds int32, hence the 64-bit product.
    const int64_t product = int64_t { length } * secondBasePerTile;
    const float seconds = std::floor(static_cast<float>(product) / Speed);
    // As a float the int32 maximum rounds up to 2,147,483,648, which no longer fits. The upper
    // test therefore needs >=, or the cast below could be undefined.
    if (!std::isfinite(seconds) || seconds < static_cast<float>(std::numeric_limits<int32_t>::min())
        || seconds >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        ZRLog::PrintfError("MarchLineVO: march time of " + std::to_string(product) + " at speed " + std::to_string(Speed) + " out of range; 0 taken");
        return 0;
    }
    return static_cast<int32_t>(seconds);
}

void MarchLineVO::Seed(const ZRServer::ApiSceneObj& scene_obj, int32_t kingdom)
{
    kid = kingdom;
    const auto servers = ServerProxy::Instance();
    // Without the server list the offset is zero, and world coordinates then equal local ones.
    offsetCoord = servers ? servers->GetOffsetCoordByKid(kingdom) : MapCoord::zero;
    obj_id = scene_obj.obj_id;
    obj_type = scene_obj.obj_type;
    job_id = scene_obj.job_id;
    player_id = scene_obj.player_id;
    player_name = ZR::OutsideText(scene_obj.player_name);
    avatar = scene_obj.player_avatar;
    start_time = scene_obj.start_time;
    end_time = scene_obj.end_time;
    startX = scene_obj.start_x;
    startY = scene_obj.start_y;
    _cornerX = scene_obj.corner_x;
    _cornerY = scene_obj.corner_y;
    endX = scene_obj.end_x;
    endY = scene_obj.end_y;
    last_march_type = scene_obj.last_march_type;
    march_type = scene_obj.march_type;
    target_objtype = scene_obj.target_objtype;
    target_objtypeid = scene_obj.target_objtypeid;
    target_objid = scene_obj.target_objid;
    target_player_id = scene_obj.target_player_id;
    target_player_name = scene_obj.target_player_name;
    target_alliance_id = scene_obj.target_alliance_id;
    target_alliance_name = scene_obj.target_alliance_name;
    target_alliance_tag = scene_obj.target_alliance_tag;
    target_alliance_icon = scene_obj.target_alliance_icon;
    troops = scene_obj.troops;
    speed_x = scene_obj.speed_x;
    speed_y = scene_obj.speed_y;
    speed_t = scene_obj.speed_t;
    alliance_id = scene_obj.alliance_id;
    alliance_name = ZR::OutsideText(scene_obj.alliance_name);
    alliance_tag = ZR::OutsideText(scene_obj.alliance_tag);
    alliance_icon = scene_obj.alliance_icon;
    _dragon_type = scene_obj.dragon_type;
    _dragon_level = scene_obj.dragon_level;
    // Must follow the copies above, as it reads end_time, march_type and target_objtype. With an
    // arrival at 200, clock 197 trims it to 198, while clock 198 leaves it at 200; a trimmed
    // arrival is thus still ahead of the clock. duration and Lefttime work from the trimmed value.
    if (MarchKinds::IsFightEnding(march_type) && TrimsArrival(target_objtype) && int64_t { Settings::ServerTime() } < int64_t { end_time } - 2)
        end_time -= 2;
}

}

// The castle-level achievements of the growth fund, the wheel game and the rating reward.
#include "content/records/CastleAchievementRecords.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/player/PlayerProxy.h"
#include "net/records/WheelRecords.h"
#include <map>
#include <memory>
#include <string>
#include <type_traits>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The spin's resources land when the wheel has stopped, three seconds later.
constexpr float SPIN_SECONDS = 3.0f;

// The player model gets a shared copy, because the resources are needed seconds after the reply
// has been handled. The model is looked up now and not when the delay ends; without one the
// resources are dropped.
void DelaySpinResources(const ApiResourceVO& resource)
{
    if (auto player = PlayerProxy::Instance())
        player->delaySeedResource(std::make_shared<ApiResourceVO>(resource), SPIN_SECONDS);
}

// Serves two callback shapes, chosen at compile time. The list request's caller takes the whole
// reply, the claim's caller only the vector. It has to be if constexpr, so that the branch for the
// other shape is not instantiated. Without a list the caller is not called back.
template <typename R>
void BackWhenListed(const R& reply, NetCall<R>& call)
{
    if (!reply.achievement_list) {
        call.Skipped("achievement_list");
        return;
    }
    if constexpr (std::is_same_v<R, CastleAchievementListVO>)
        call.Back(reply);
    else
        call.BackWith(*reply.achievement_list);
}

using Achievements = std::vector<CastleAchievementVO>;
using RateReply = std::map<std::string, int32_t>;

const NetEntry<CastleAchievementListVO> GET_CASTLE_ACHIEVEMENT_LIST { {
    .code = SendAPI::GET_CASTLE_ACHIEVEMENT_LIST, .road = NetRoad::Send },
    { BackWhenListed<CastleAchievementListVO> } };

// The caller is called back before the rewards are seeded, so the callback must not expect to find
// them in the models.
const NetEntry<ClaimCastleAchievementVO> CLAIM_CASTLE_ACHIEVEMENT { {
    .code = SendAPI::CLAIM_CASTLE_ACHIEVEMENT, .road = NetRoad::Send1,
    .keys = { K::Int32("aid") } },
    { BackWhenListed<ClaimCastleAchievementVO>, SeedRewards(&ClaimCastleAchievementVO::rewards) } };

const NetEntry<WheelGameInfoVO> GET_WHEEL_GAME_INFO { {
    .code = SendAPI::GET_WHEEL_GAME_INFO, .road = NetRoad::Send },
    { CallBack() } };

// Same reply record as GET_WHEEL_GAME_INFO, so a view can handle both replies in one way.
const NetEntry<WheelGameInfoVO> REFRESH_WHEEL_GAME_INFO { {
    .code = SendAPI::REFRESH_WHEEL_GAME_INFO, .road = NetRoad::Send },
    { CallBack() } };

// Items change at once, but the resources wait. If the reply is handled at second 10, the callback
// runs then with the old amounts still in the player model, and the new ones follow at about
// second 13.
const NetEntry<PlayWheelGameVO> PLAY_WHEEL_GAME { {
    .code = SendAPI::PLAY_WHEEL_GAME, .road = NetRoad::Send1 },
    { ChangeItems(&PlayWheelGameVO::item), Part(&PlayWheelGameVO::player_resource, &DelaySpinResources), CallBack() } };

using Jackpot = ActiveWheelGame2ndJackpotVO;
// No wheel delay here: the resources are seeded directly, ahead of the callback.
const NetEntry<Jackpot> ACTIVE_WHEEL_GAME_2ND_JACKPOT { {
    .code = SendAPI::ACTIVE_WHEEL_GAME_2ND_JACKPOT, .road = NetRoad::Send },
    { ChangeItems(&Jackpot::item), SeedResource(&Jackpot::player_resource), CallBack() } };

// The reply's map is not read.
const NetEntry<RateReply> SHOW_RATE_CLAIM { {
    .code = SendAPI::SHOW_RATE_CLAIM, .road = NetRoad::Send,
    .keys = { K::Int32("review_type") } },
    { CallBack() } };

}

void NetProxy::getCastleAchievementList(std::function<void(const ZRServer::CastleAchievementListVO&)> callback)
{
    NetCall(GET_CASTLE_ACHIEVEMENT_LIST).Args().Callback(std::move(callback)).Send();
}

void NetProxy::ClaimCastleAchievement(int32_t aid, std::function<void(const std::vector<ZRServer::CastleAchievementVO>&)> callback,
    std::function<void()> error)
{
    // CallbackWith goes with the vector that BackWhenListed hands over; a plain Callback would
    // take the whole reply.
    NetCall(CLAIM_CASTLE_ACHIEVEMENT).Args(aid).CallbackWith(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::getWheelGameInfo(std::function<void(const ZRServer::WheelGameInfoVO&)> callback, std::function<void()> error)
{
    // OnFailed takes the caller's plain function as it is, so this Send request needs no wrapper.
    NetCall(GET_WHEEL_GAME_INFO).Args().Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::refreshWheelGameInfo(std::function<void(const ZRServer::WheelGameInfoVO&)> callback)
{
    NetCall(REFRESH_WHEEL_GAME_INFO).Args().Callback(std::move(callback)).Send();
}

void NetProxy::playWheelGame(std::function<void(const ZRServer::PlayWheelGameVO&)> callback, std::function<void()> error)
{
    NetCall(PLAY_WHEEL_GAME).Args().Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::activeWheelGame2ndJackpot(std::function<void(const ZRServer::ActiveWheelGame2ndJackpotVO&)> callback, std::function<void()> error)
{
    NetCall(ACTIVE_WHEEL_GAME_2ND_JACKPOT).Args().Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnRateReward(int32_t review_type, std::function<void()> callback)
{
    // The callback takes no argument and tells the caller only that a reply came.
    NetCall(SHOW_RATE_CLAIM).Args(review_type).Callback(std::move(callback)).Send();
}

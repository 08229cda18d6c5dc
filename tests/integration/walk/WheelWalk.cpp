/*
 * Adds rows for the castle achievements, the wheel game and the rating reward. The wheel has four
 * entries with a code each: 13195 to look, 13198 to refresh, 13196 to play and 13197 for the
 * second jackpot.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "content/records/CastleAchievementRecords.h"
#include "net/records/WheelRecords.h"

namespace {

// Looking and refreshing hand their callbacks the same record type; playing and the jackpot each
// have their own.
[[maybe_unused]] const bool added = walk::Add({
    { "getCastleAchievementList", 13601, [](NetProxy& n) { n.getCastleAchievementList([](const ZRServer::CastleAchievementListVO&) { }); } },
    { "ClaimCastleAchievement", 13602, [](NetProxy& n) { n.ClaimCastleAchievement(1, [](const std::vector<ZRServer::CastleAchievementVO>&) { }); } },
    { "getWheelGameInfo", 13195, [](NetProxy& n) { n.getWheelGameInfo([](const ZRServer::WheelGameInfoVO&) { }); } },
    { "refreshWheelGameInfo", 13198, [](NetProxy& n) { n.refreshWheelGameInfo([](const ZRServer::WheelGameInfoVO&) { }); } },
    { "playWheelGame", 13196, [](NetProxy& n) { n.playWheelGame([](const ZRServer::PlayWheelGameVO&) { }); } },
    { "activeWheelGame2ndJackpot", 13197, [](NetProxy& n) { n.activeWheelGame2ndJackpot([](const ZRServer::ActiveWheelGame2ndJackpotVO&) { }); } },
    { "OnRateReward", 13322, [](NetProxy& n) { n.OnRateReward(1, [] { }); } },
});

}

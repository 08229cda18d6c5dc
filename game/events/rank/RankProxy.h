#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/rank/RankVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct RankListServerVO;
}

// One ranking: its rows and the player's own place.
struct RankStruct {
    std::vector<ZRClient::RankVO> rankList;
    int32_t myRank { 0 };
    // The UTC hour it was fetched in (RankProxy::HourNow); -1 for unknown, which is stale.
    int64_t fetchedHour { -1 };
};

// The rankings, one per ranking type, kept until a view removes one to ask it anew.
class RankProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RankProxy";
    RankProxy() : Proxy(NAME) { }
    static std::shared_ptr<RankProxy> Instance() { return FindRegistered<RankProxy>(NAME); }

    std::map<int32_t, RankStruct>& RankDict() { return _RankDict; }
    const std::map<int32_t, RankStruct>& RankDict() const { return _RankDict; }
    // Null when none of the type is stored.
    const RankStruct* getRankListByType(int32_t type) const;
    // Whether the ranking of the type was fetched in the current hour.
    bool IsFresh(int32_t type) const;
    // Whole hours since 1970 UTC on the engine's clock: rankings change on the full hour.
    static int64_t HourNow();

    // The reply's rows under its type, with the hour, kept only when nothing is stored
    // under the type yet; then "update_rank_list" with the type.
    void SeedRankList(const ZRServer::RankListServerVO& reply);

private:
    std::map<int32_t, RankStruct> _RankDict;
};

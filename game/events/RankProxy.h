#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/RankVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct RankListServerVO;
}

// The player rankings, by ranking type.
class RankProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RankProxy";
    RankProxy() : Proxy(NAME) { }
    static std::shared_ptr<RankProxy> Instance() { return FindRegistered<RankProxy>(NAME); }

    struct RankList {
        int32_t my_rank { 0 };
        std::vector<ZRClient::RankVO> rows;
    };
    std::map<int32_t, RankList> rankLists;

    // The reply's rows under its type, kept only when nothing is stored under the type
    // yet; then "update_rank_list" with the type.
    void SeedRankList(const ZRServer::RankListServerVO& reply);
};

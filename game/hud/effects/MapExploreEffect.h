#pragma once
#include "engine/Component.h"
#include <memory>

namespace ZRClient {
class MapCellVO;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}

// The reward effect of an explored cell; so far only the calls the cells make, kept as
// plain state.
class MapExploreEffect final : public engine::Component {
public:
    int32_t playCount { 0 };
    int32_t clearCount { 0 };
    std::shared_ptr<ZRClient::MapCellVO> playedCell;

    void Play(const std::shared_ptr<ZRClient::MapCellVO>& cell, const ZRServer::ApiReceiveRewardsVO& rewards);
    // Stops and hides the effect.
    void Clear();

    std::string_view TypeName() const override { return "MapExploreEffect"; }
    bool WantsUpdate() const override { return false; }
};

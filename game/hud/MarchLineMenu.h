#pragma once
#include "engine/Component.h"
#include <memory>
#include <string_view>
#include <utility>

namespace ZRClient {
struct MarchLineVO;
}

// The march status panel of a march route's radial menu. So far it holds the march it
// was filled with; its labels come with the map's marches.
class MarchLineMenu final : public engine::Cloneable<MarchLineMenu> {
public:
    // May be absent: a route menu without its march.
    std::shared_ptr<ZRClient::MarchLineVO> marchLineVO;

    void UpdateData(std::shared_ptr<ZRClient::MarchLineVO> vo) { marchLineVO = std::move(vo); }

    std::string_view TypeName() const override { return "MarchLineMenu"; }
    bool WantsUpdate() const override { return false; }
};

#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <memory>

namespace ZRClient {
struct MarchLineVO;
}

// One march route drawn on the map; so far only what the hex layer reads: its route and
// the marching troops' current position.
class MarchLine final : public engine::Component {
public:
    std::shared_ptr<ZRClient::MarchLineVO> marchline;
    engine::Vector3 currentPos {};

    std::string_view TypeName() const override { return "MarchLine"; }
    bool WantsUpdate() const override { return false; }
};

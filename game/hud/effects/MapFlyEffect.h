#pragma once
#include "core/utils/FlatMap.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Routine;
class Texture;
struct Template;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}
class MapFlyText;

// The HUD's effect for the amounts gained on the map: a "+" amount text with the
// resource's icon at a HUD position, and the explore hand-over (items to the store button,
// each resource to its counter with its text).
class MapFlyEffect final : public engine::Component {
public:
    using Gain = std::array<int64_t, 2>;
    static constexpr float TEXT_STAGGER = 0.5f;
    static constexpr float COLLECT_DELAY = 0.3f;

    // The fly text template: a MapFlyText on its root.
    std::shared_ptr<engine::Template> flyText;

    void PlayExploreAnim(engine::Vector3 position, const std::shared_ptr<ZRServer::ApiReceiveRewardsVO>& reward, const std::vector<Gain>& diffs,
        const ZR::IdCounts& diffItems);
    // The index-th text of a group, 0.5 s after the one before.
    void PlayFlyText(engine::Vector3 position, Gain entry, int32_t index);
    // The text at once, the icons 0.3 s later.
    void PlayCollectResAnim(engine::Vector3 position, Gain m_diff, float orthographicSize);
    static std::string GetSpriteName(int64_t type);
    // One fly text at a HUD position; null without a template or a HUD.
    std::shared_ptr<MapFlyText> Create(engine::Vector3 pos);

    std::string_view TypeName() const override { return "MapFlyEffect"; }
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Play(engine::Vector3 resPos, int64_t num, std::string s_name, std::shared_ptr<engine::Texture> texture, int32_t index);
    engine::Routine delayCollectResAnim(engine::Vector3 position, Gain m_diff, float orthographicSize, float delay);
};

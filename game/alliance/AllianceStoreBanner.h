#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// The currency line of the alliance store: the funds (side 1) or the loyalty, its sign and
// the value, laid side by side.
class AllianceStoreBanner final : public engine::Cloneable<AllianceStoreBanner> {
public:
    static constexpr float OFFSET = 10;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> icoSign;
    engine::Weak<engine::UILabel> lblNumber;

    void SetData(int32_t side, int64_t value);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceStoreBanner"; }
    bool WantsUpdate() const override { return false; }
};

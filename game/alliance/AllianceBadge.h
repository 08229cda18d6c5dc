#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UITexture;
}
namespace ZRClient {
struct AllianceBadgeVO;
}

// The badge widget: three stacked textures, border under decoration under icon.
class AllianceBadge final : public engine::Cloneable<AllianceBadge> {
public:
    engine::Weak<engine::UITexture> border, deco, ico;

    // The widget as templates lay it out: an object named name under parent with the
    // three layers "border", "deco" and "ico".
    static std::shared_ptr<AllianceBadge> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name = "badge");

    // Each layer's built-in texture; a missing one leaves that layer empty.
    void SetBadge(const ZRClient::AllianceBadgeVO& badge);

    std::string_view TypeName() const override { return "AllianceBadge"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class UILabel;
}

// The HUD's top bar: the rate-the-game button, the dark mask shown on the map and the
// kingdom list's title. The zoom buttons have no behaviour.
class Top final : public engine::Cloneable<Top> {
public:
    engine::Weak<engine::SceneObject> fbZoom, fbZoomin, fbZoomout;
    engine::Weak<engine::SceneObject> goRate;
    engine::Weak<engine::SceneObject> topMask;
    engine::Weak<engine::UILabel> lblWorldListTitle;

    void SetRateViewButtonVisible(bool visible);
    void OnClickShowRateView();
    void OnClickZoom() { }
    void CheckZoomState() { }

    void Awake() override;
    std::string_view TypeName() const override { return "Top"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

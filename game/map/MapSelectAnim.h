#pragma once
#include "engine/Component.h"
#include <string_view>

// Makes a marker pulse while it is shown: each activation starts an endless, restarting
// tween of its uniform scale to `scale` and its material's colour to white at `alpha`.
class MapSelectAnim final : public engine::Cloneable<MapSelectAnim> {
public:
    // Seconds a pulse lasts.
    float time { 0.3f };
    float scale { 1.2f };
    float alpha { 0.1f };

    void OnEnable() override;

    std::string_view TypeName() const override { return "MapSelectAnim"; }
    bool WantsUpdate() const override { return false; }
};

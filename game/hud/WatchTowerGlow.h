#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string_view>

namespace engine {
class TweenAlpha;
}

// The watchtower's alarm over the HUD's right list: shown in the colour of the kind of
// march coming, pulsing until the tower sees none.
class WatchTowerGlow final : public engine::Cloneable<WatchTowerGlow> {
public:
    // Alpha 1 to 0 in this time, then back.
    static constexpr float PULSE_SECONDS = 0.7f;

    // Shown pulsing with the alarm of the march type; the right list makes room for it.
    void Play(int32_t marchType);
    void Stop();
    // A tap on the glowing tower opens its list of marches.
    void OnWatchTower();

    const engine::MethodTable& Methods() const override;

    std::string_view TypeName() const override { return "WatchTowerGlow"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::TweenAlpha> Pulse() const;
};

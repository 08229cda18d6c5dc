#pragma once
#include "game/city/BaseBuilding.h"
#include <memory>
#include <string_view>

class FadeInAndOut;

// A building outside the numbered slots. A tap highlights it, moves the camera so that
// it stands clear of the screen's edges, and opens its dialog once the camera is there.
class SpecialBuilding : public engine::Cloneable<SpecialBuilding, BaseBuilding> {
public:
    static constexpr float CAMERA_MOVE_TIME = 0.3f;

    std::shared_ptr<FadeInAndOut> hitEffect;

    SpecialBuilding() = default;
    // A copy runs no highlight of its own.
    SpecialBuilding(const SpecialBuilding& other) : Cloneable(other) { }

    virtual void OpenDialog() { }
    // A looping highlight runs until RemoveHightLight; a flash is dropped when it ends.
    void AddHitEffect(bool loop);
    void RemoveHightLight();

    std::string_view TypeName() const override { return "SpecialBuilding"; }
    bool WantsUpdate() const override { return true; }
    void LateUpdate() override;
};

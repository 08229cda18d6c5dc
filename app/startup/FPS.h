#pragma once
#include "engine/Component.h"

// Sets the application's frame rate when its object is created, in every build.
class FPS final : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 30;

    std::string_view TypeName() const override { return "FPS"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

#pragma once
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include <string_view>

// The city view's camera; the tap effect reads the city camera through it.
class TouchCamera final : public engine::Cloneable<TouchCamera> {
public:
    inline static engine::Weak<engine::Camera> cachedCamera;

    std::string_view TypeName() const override { return "TouchCamera"; }
    bool WantsUpdate() const override { return false; }
};

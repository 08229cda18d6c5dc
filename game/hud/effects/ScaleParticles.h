#pragma once
#include "engine/Component.h"
#include <string_view>
#include <vector>

// Scales the particle effects under it with the object: every start size, and every
// stretched renderer's length and velocity scale, by the length of the scale vector.
class ScaleParticles final : public engine::Cloneable<ScaleParticles> {
public:
    float ScaleSize { 1 };
    // Per system in order: its start size, then, with a renderer, its length and velocity scales.
    std::vector<float> initialSizes;

    std::string_view TypeName() const override { return "ScaleParticles"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;
};

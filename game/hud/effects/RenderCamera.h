#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
class UITexture;
}

// Copies what a camera renders into a widget texture: every frame, or once.
class RenderCamera final : public engine::Cloneable<RenderCamera> {
public:
    engine::Weak<engine::Camera> shotCam;
    engine::Weak<engine::UITexture> texture;
    bool isAnimation { true };
    int32_t targetTextureSize { 512 };
    std::shared_ptr<engine::Texture2D> tex;
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Rect rect {};
    bool isCreateTargetTexture { false };

    RenderCamera() = default;
    // A copy makes its own target and texture when it starts.
    RenderCamera(const RenderCamera& other);

    // After each render of the camera.
    void OnPostRender();

    std::string_view TypeName() const override { return "RenderCamera"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};

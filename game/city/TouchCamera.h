#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/city/HandlerList.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Collider;
class Material;
}
class CollectionFlag;

// The city's orthographic camera looking straight down: one finger drags the city with
// inertia, two fingers pinch the zoom with a spring back from its limits, a finger that
// starts on a collection flag collects every flag it slides over. The ground is world x
// (screen right) and z (screen up); the camera keeps its height.
class TouchCamera final : public engine::Cloneable<TouchCamera> {
public:
    // In units of half the design screen height.
    static constexpr float MIN_ZOOM_FACTOR = 1.0f, NORMAL_ZOOM_FACTOR = 1.5f, MAX_ZOOM_FACTOR = 2.0f;
    static constexpr float DESIGN_SCREEN_HEIGHT = 750;
    static constexpr float MAP_DAMP_SPEED = 0.9f;
    // Inertia ends once both speeds are below this.
    static constexpr float STOP_SPEED = 0.1f;
    static constexpr float MAX_ZOOM_DAMP_FACTOR = 0.85f, MIN_ZOOM_DAMP_FACTOR = 1.15f;
    static constexpr std::string_view ZOOM_TWEEN_ID = "CameraScale";
    static constexpr float ZOOM_SPRING_TIME = 0.3f;
    static constexpr std::string_view COLLECTION_LAYER = "InCityUI";
    static constexpr float COLLECTION_RAY_LENGTH = 100;

    // After every move by dragging or inertia, with the movement per frame.
    HandlerList<float, float> onCameraMoveHandler;
    // After every pinch step, with the new orthographic size.
    HandlerList<float> onCameraZoomHandler;
    std::shared_ptr<engine::Material> GridMaterial;
    // The city picture in pixels and world units per pixel.
    float mapWidth { 1 }, mapHeight { 1 };
    float pixelPerUnit { 0.02f };
    float minZoom { 0 }, maxZoom { 0 }, normalZoom { 0 };
    float minX { 0 }, maxX { 0 }, minY { 0 }, maxY { 0 };
    bool loop { false };
    bool zoom { false };
    float speedX { 0 }, speedY { 0 };
    bool hitCollection { false };
    bool isInit { false };
    std::optional<engine::Vector2> oldTouchPositions[2];
    float oldTouchDistance { 0 };
    bool tweenZoomDamp { false };

    // The city camera; the tap effect and the city scene read it.
    inline static engine::Weak<engine::Camera> cachedCamera;

    float MinZoom() const { return minZoom; }
    float NormalZoom() const { return normalZoom; }
    float MaxZoom() const { return maxZoom; }
    // World units one screen pixel covers at the present size.
    float UnitPerScreenPixel() const;
    // The orthographic size; 0 without a camera.
    float Size() const;

    // Stops the inertia, puts the camera at from and glides it to to, linear; then callBack.
    void TweenCameraPos(engine::Vector3 from, engine::Vector3 to, float time, std::function<void()> callBack);
    void StopLoop();
    // The zoom tweens' steps and end.
    void tweenUpdate(float value);
    void tweenFinished();
    // Moves by delta in the camera's own axes, then raises the move event.
    void UpdateCameraPosition(engine::Vector3 delta);
    void CalculateCameraZoom();
    void CalculateMapBounds();
    void ResizeCameraZoom();
    // The toolkit hovers something of the UI layer that is not its fall-through object.
    static bool IsOverUI();

    std::string_view TypeName() const override { return "TouchCamera"; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Camera> OwnCamera();
    std::shared_ptr<engine::Collider> OwnCollider();
    static bool InputAccepted();
    // The collection flag under a screen point, seen by the main camera.
    std::shared_ptr<CollectionFlag> FlagAt(engine::Vector2 screen);
    void TouchStep();
    void InertiaStep();
    void Pinch(engine::Vector2 p0, engine::Vector2 p1);
    void SetSize(float size);

    engine::Weak<engine::Camera> m_camera;
    engine::Weak<engine::Collider> m_collider;
    std::optional<uint64_t> m_resizeId;
};

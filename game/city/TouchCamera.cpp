/*
 * Turns fingers into camera movement and zoom. Update runs TouchStep, which moves the camera or
 * arms loop and zoom, and then InertiaStep, which acts on those flags and on the last speeds.
 * LateUpdate clamps the resulting position to the map bounds. The bounds depend on the
 * orthographic size, so each change of size here is followed by CalculateMapBounds.
 */
#include "game/city/TouchCamera.h"
#include "core/scene/ScreenInfo.h"
#include "engine/Layers.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "game/city/CollectionFlag.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <cmath>

namespace {

// Width over height without the notch; 1 before there is a screen.
float Aspect()
{
    const float a = ScreenInfo::notchedScreenAspect();
    return a > 0 ? a : 1.0f;
}

// The engine's clamp: the lower bound wins when the range is empty.
float Clamp(float v, float lo, float hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

}

// Looks the camera up again when the weak reference is empty or its camera sits on another object.
// The shared cachedCamera changes only when a camera is found.
std::shared_ptr<engine::Camera> TouchCamera::OwnCamera()
{
    auto camera = m_camera.Get();
    if (!camera || camera->Object() != Object()) {
        auto* object = Object();
        camera = object ? object->GetComponent<engine::Camera>() : nullptr;
        m_camera = camera;
        if (camera)
            cachedCamera = camera;
    }
    return camera;
}

std::shared_ptr<engine::Collider> TouchCamera::OwnCollider()
{
    auto collider = m_collider.Get();
    if (!collider || collider->Object() != Object()) {
        auto* object = Object();
        collider = object ? object->GetComponent<engine::Collider>() : nullptr;
        m_collider = collider;
    }
    return collider;
}

float TouchCamera::Size() const
{
    auto camera = m_camera.Get();
    return camera ? camera->OrthographicSize() : 0.0f;
}

// The orthographic size is half the visible height, hence the doubling: size 7.5 on a screen 750
// pixels high gives 0.02 units per pixel.
float TouchCamera::UnitPerScreenPixel() const
{
    const int height = engine::Camera::ScreenHeight();
    return height > 0 ? 2 * Size() / static_cast<float>(height) : 0.0f;
}

void TouchCamera::SetSize(float size)
{
    if (auto camera = OwnCamera())
        camera->SetOrthographicSize(size);
}

// Limits are half heights in world units. At 0.02 units per pixel h is 7.5, so the factors ask for
// 7.5, 11.25 and 15. The value f is the largest size at which the map still fills the screen, and
// it caps all three. A 2000 by 1000 map on a screen of aspect 1.5 gives f = 10, so the normal and
// maximum zoom both become 10.
void TouchCamera::CalculateCameraZoom()
{
    const float h = DESIGN_SCREEN_HEIGHT * pixelPerUnit * 0.5f;
    const float aspect = Aspect();
    const float mapAspect = mapHeight != 0 ? mapWidth / mapHeight : 0.0f;
    const float fitting = aspect > mapAspect ? mapWidth / aspect : mapHeight;
    const float f = fitting * pixelPerUnit * 0.5f;
    maxZoom = std::min(MAX_ZOOM_FACTOR * h, f);
    minZoom = std::min(MIN_ZOOM_FACTOR * h, maxZoom);
    normalZoom = std::min(NORMAL_ZOOM_FACTOR * h, maxZoom);
}

// Takes the map as centred on the world origin and keeps the view's edges inside it. For a 2000 by
// 1000 map at 0.02, size 10 and aspect 1.5, x may run from -5 to 5, while y has only 0 because the
// view is as high as the map.
void TouchCamera::CalculateMapBounds()
{
    const float s = Size();
    const float a = Aspect();
    const float halfWidth = mapWidth * pixelPerUnit / 2;
    const float halfHeight = mapHeight * pixelPerUnit / 2;
    minX = s * a - halfWidth;
    maxX = halfWidth - s * a;
    minY = s - halfHeight;
    maxY = halfHeight - s;
}

// The limits come first because the clamp uses them, and the bounds last because they use the
// clamped size. A size that still fits the new screen is kept.
void TouchCamera::ResizeCameraZoom()
{
    CalculateCameraZoom();
    SetSize(Clamp(Size(), minZoom, maxZoom));
    CalculateMapBounds();
}

void TouchCamera::Start()
{
    // Fills m_camera, which Size() reads without a lookup of its own.
    OwnCamera();
    CalculateCameraZoom();
    SetSize(normalZoom);
    CalculateMapBounds();
    // The resize callback holds the camera weakly, so the registration does not keep this
    // component alive; OnDestroy removes it by its id.
    engine::Weak<TouchCamera> self(std::static_pointer_cast<TouchCamera>(shared_from_this()));
    m_resizeId = engine::UIRoot::OnScreenResize([self] {
        if (auto camera = self.Get())
            camera->ResizeCameraZoom();
    });
}

void TouchCamera::OnDestroy()
{
    if (m_resizeId)
        engine::UIRoot::RemoveScreenResize(*m_resizeId);
    m_resizeId.reset();
    if (auto* object = Object())
        engine::Tweens::Kill(static_cast<const void*>(object));
}

// Clearing zoom also makes the next InertiaStep kill a running zoom spring.
void TouchCamera::StopLoop()
{
    loop = false;
    zoom = false;
    speedX = 0;
    speedY = 0;
}

// Dropping the speeds first keeps old inertia from pulling against the glide. LateUpdate still
// clamps while the tween runs, so a target outside the bounds is not reached. Without a scene
// object callBack is not called.
void TouchCamera::TweenCameraPos(engine::Vector3 from, engine::Vector3 to, float time, std::function<void()> callBack)
{
    StopLoop();
    auto object = ObjectPtr();
    if (!object)
        return;
    object->SetPosition(from);
    auto tween = engine::Tweens::Move(object, to, time);
    tween->SetEase(engine::Ease::Linear);
    if (callBack)
        tween->OnComplete(std::move(callBack));
}

void TouchCamera::tweenUpdate(float value)
{
    SetSize(value);
    CalculateMapBounds();
}

void TouchCamera::tweenFinished() { CalculateMapBounds(); }

// The event carries speedX and speedY rather than delta, so a caller has to store the movement
// there first, as the drag and the inertia do.
void TouchCamera::UpdateCameraPosition(engine::Vector3 delta)
{
    if (auto* object = Object())
        object->SetPosition(object->Position() + object->Rotation() * delta);
    onCameraMoveHandler.Raise(speedX, speedY);
}

bool TouchCamera::IsOverUI()
{
    auto* hovered = engine::UICamera::HoveredObject();
    return hovered && hovered != engine::UICamera::FallThrough() && hovered->Layer() == engine::Layers::UI;
}

// The first UI camera in the list decides; with an empty list no input is accepted.
bool TouchCamera::InputAccepted()
{
    const auto cameras = engine::UICamera::List();
    return !cameras.empty() && (cameras.front()->UseTouch || cameras.front()->UseMouse);
}

std::shared_ptr<CollectionFlag> TouchCamera::FlagAt(engine::Vector2 screen)
{
    if (ScreenInfo::IsPointOutOfScreen({ screen.x, screen.y, 0 }))
        return nullptr;
    auto camera = engine::Camera::Main();
    if (!camera)
        camera = OwnCamera();
    if (!camera)
        return nullptr;
    const int layer = engine::Layers::NameToLayer(COLLECTION_LAYER);
    // A negative layer number cannot be used as a shift count for the ray's mask.
    if (layer < 0)
        return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({ screen.x, screen.y, 0 }), hit, COLLECTION_RAY_LENGTH, 1 << layer))
        return nullptr;
    auto* object = hit.Object();
    return object ? object->GetComponent<CollectionFlag>() : nullptr;
}

void TouchCamera::Update()
{
    auto collider = OwnCollider();
    if (!collider || !collider->Enabled() || !InputAccepted()) {
        // A touch that ends unseen (a tutorial step holds the input) is not one the next
        // touch carries on from: the city would jump by the distance between the two.
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        hitCollection = false;
        return;
    }
    TouchStep();
    InertiaStep();
}

void TouchCamera::TouchStep()
{
    const int count = engine::Input::TouchCount();
    // A finger over the UI is treated like a lifted one: the drag is forgotten and inertia goes on
    // from the last speeds. The zoom check is armed only after a first two-finger touch has set
    // isInit.
    if (count == 0 || IsOverUI()) {
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        hitCollection = false;
        loop = true;
        if (isInit)
            zoom = true;
        return;
    }
    if (count == 1) {
        StopLoop();
        const engine::Vector2 position = engine::Input::GetTouch(0).position;
        // An empty old position marks the first frame of a touch, so only a finger that starts on
        // a flag begins collecting. From then on the branch below returns before any drag, and the
        // city stays still until the touch ends.
        if (!oldTouchPositions[0] && FlagAt(position) && PlayerProxy::FTEComplete())
            hitCollection = true;
        if (hitCollection) {
            if (auto flag = FlagAt(position))
                flag->OnCollection();
            return;
        }
        // On a new touch, or when two fingers become one, the position is only recorded. Measuring
        // from the earlier point could make the city jump if the remaining finger is not the one
        // tracked before.
        if (!oldTouchPositions[0] || oldTouchPositions[1]) {
            oldTouchPositions[0] = position;
            oldTouchPositions[1].reset();
            return;
        }
        // Old minus new, so the ground follows the finger: 10 pixels to the right at 0.02 units
        // per pixel moves the camera 0.2 to the left.
        const engine::Vector2 d = *oldTouchPositions[0] - position;
        const float unit = UnitPerScreenPixel();
        const engine::Vector3 move { d.x * unit, d.y * unit, 0 };
        speedX = move.x;
        speedY = move.y;
        oldTouchPositions[0] = position;
        UpdateCameraPosition(move);
        return;
    }
    isInit = true;
    const engine::Vector2 p0 = engine::Input::GetTouch(0).position;
    const engine::Vector2 p1 = engine::Input::GetTouch(1).position;
    // A second stored position means the last step had two fingers too, so there is a distance to
    // compare with; otherwise this step only records the start of the pinch.
    if (oldTouchPositions[1]) {
        Pinch(p0, p1);
        return;
    }
    oldTouchPositions[0] = p0;
    oldTouchPositions[1] = p1;
    oldTouchDistance = (p0 - p1).Magnitude();
}

// Needs both old positions set, which TouchStep ensures by storing and clearing the second one
// together with a valid first.
void TouchCamera::Pinch(engine::Vector2 p0, engine::Vector2 p1)
{
    zoom = false;
    const float distance = (p0 - p1).Magnitude();
    // Fingers on one point give no ratio; the next step carries on from the last one.
    if (distance == 0)
        return;
    auto camera = OwnCamera();
    auto* object = Object();
    if (!camera || !object)
        return;
    // Spreading the fingers lowers the size and so zooms in: from 200 to 250 pixels apart, size 10
    // becomes 200 / 250 * 10 = 8.
    SetSize(Clamp(oldTouchDistance / distance * Size(), minZoom, maxZoom));
    const engine::Vector2 oldMiddle = (*oldTouchPositions[0] + *oldTouchPositions[1]) * 0.5f;
    const engine::Vector2 newMiddle = (p0 + p1) * 0.5f;
    // Both midpoints are projected after the size change, so their difference is the pan at the
    // new scale. Only x and z are shifted, which keeps the camera's height.
    const engine::Vector3 oldWorld = camera->ScreenToWorldPoint({ oldMiddle.x, oldMiddle.y, 0 });
    const engine::Vector3 newWorld = camera->ScreenToWorldPoint({ newMiddle.x, newMiddle.y, 0 });
    engine::Vector3 position = object->Position();
    position.x += oldWorld.x - newWorld.x;
    position.z += oldWorld.z - newWorld.z;
    object->SetPosition(position);
    oldTouchPositions[0] = p0;
    oldTouchPositions[1] = p1;
    oldTouchDistance = distance;
    CalculateMapBounds();
    onCameraZoomHandler.Raise(Size());
}

void TouchCamera::InertiaStep()
{
    if (loop) {
        if (std::fabs(speedX) < STOP_SPEED && std::fabs(speedY) < STOP_SPEED)
            loop = false;
        // Speeds are world units per frame, not per second. A drag released at 1.0 moves the
        // camera by 0.9, then 0.81, then 0.729.
        speedX *= MAP_DAMP_SPEED;
        speedY *= MAP_DAMP_SPEED;
        UpdateCameraPosition({ speedX, speedY, 0 });
    }
    auto object = ObjectPtr();
    // A cleared zoom flag means that a touch has taken over or nothing has armed the spring. It is
    // stopped here, and tweenZoomDamp allows a new one after the next release.
    if (!zoom) {
        tweenZoomDamp = true;
        // Only the spring on this camera: the city's own zoom tweens run on the city.
        if (object)
            for (const auto& tween : engine::TweenManager::Instance().TweensOf(object.get()))
                if (tween && tween->Id() == ZOOM_TWEEN_ID)
                    tween->Kill();
        return;
    }
    zoom = false;
    const float size = Size();
    float target = 0;
    // The spring rests inside the hard limits. With limits of 7.5 and 15, a size of 15 returns to
    // 12.75 and a size of 7.5 to 8.625. A size between those two needs no spring, and none is
    // considered until zoom has been cleared again.
    if (size > MAX_ZOOM_DAMP_FACTOR * maxZoom) {
        target = MAX_ZOOM_DAMP_FACTOR * maxZoom;
    } else if (size < MIN_ZOOM_DAMP_FACTOR * minZoom) {
        target = MIN_ZOOM_DAMP_FACTOR * minZoom;
    } else {
        tweenZoomDamp = false;
        return;
    }
    // While a spring runs the size is still outside the range, so without this flag every idle
    // frame would start another tween.
    if (!tweenZoomDamp || !object)
        return;
    engine::Weak<TouchCamera> self(std::static_pointer_cast<TouchCamera>(shared_from_this()));
    auto tween = engine::Tweens::Value(size, target, ZOOM_SPRING_TIME, [self](float value) {
        if (auto camera = self.Get())
            camera->tweenUpdate(value);
    });
    tween->SetId(std::string(ZOOM_TWEEN_ID));
    tween->SetEase(engine::Ease::Linear);
    // The target and the id together let the loop above find this tween, and OnDestroy kills it
    // through the same target.
    tween->SetTarget(object.get());
    tween->OnComplete([self] {
        if (auto camera = self.Get())
            camera->tweenFinished();
    });
    tweenZoomDamp = false;
}

void TouchCamera::LateUpdate()
{
    auto* object = Object();
    if (!object)
        return;
    engine::Vector3 position = object->Position();
    // Runs after the moves made in Update, so drags, pinches and inertia need no limits of their
    // own. The names minY and maxY belong to the ground's z axis.
    position.x = Clamp(position.x, minX, maxX);
    position.z = Clamp(position.z, minY, maxY);
    object->SetPosition(position);
}

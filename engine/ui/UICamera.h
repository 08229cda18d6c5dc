#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/input/Physics.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

// The toolkit's event system. The first enabled UICamera (highest camera depth) reads
// the input each frame and sends the object under each touch or the pointer these
// messages by method name: OnHover(bool), OnPress(bool), OnSelect(bool), OnClick(),
// OnDragStart(), OnDrag(Vector2 screen delta), OnDragEnd(), OnScroll(float).
// The object is picked by ray casts of every UI camera against colliders on its event
// layers: the topmost widget wins (panel depth * 1000 + widget depth; for a collider
// without a widget, the topmost widget below it), then the nearest. Points clipped away
// by a panel are not hit. Without a hit, the fall-through object gets the events.
class UICamera final : public Cloneable<UICamera> {
public:
    enum class ClickNotification { None, Always, BasedOnDelta };

    // One touch or the pointer (id -1) while it is followed.
    struct MouseOrTouch {
        int id { 0 };
        Vector2 pos {};
        Vector2 lastPos {};
        Vector2 delta {};      // this frame, screen pixels
        Vector2 totalDelta {}; // since the press
        Weak<SceneObject> current; // under it now
        Weak<SceneObject> pressed; // got OnPress(true)
        Weak<SceneObject> dragged; // gets the drag messages
        ClickNotification clickNotification { ClickNotification::Always };
        bool dragStarted { false };
        double pressTime { 0 };
    };

    // Enabled UI cameras, the event handler (highest camera depth) first.
    static std::vector<std::shared_ptr<UICamera>> List();
    static std::shared_ptr<UICamera> EventHandler();

    static SceneObject* HoveredObject();
    static void SetHoveredObject(const std::shared_ptr<SceneObject>& object);
    static SceneObject* FallThrough();
    static void SetFallThrough(const std::shared_ptr<SceneObject>& object);
    static SceneObject* SelectedObject();
    static void SetSelectedObject(const std::shared_ptr<SceneObject>& object);

    // The touch being handled while its messages are sent, else the last one that was.
    static MouseOrTouch* CurrentTouch();
    static int CurrentTouchId();
    // The camera that saw the current event.
    static Camera* CurrentCamera();
    static Vector2 LastTouchPosition();
    // Where the last ray cast hit, in world space.
    static Vector3 LastWorldPosition();
    static const RaycastHit& LastHit();
    static bool IsDragging();
    // Touches (or the pressed pointer) being followed.
    static int TouchCount();
    // A press began this frame; and only one pointer or touch is down.
    static bool PressBeganThisFrame();
    static bool SinglePressThisFrame();
    // The object pressed by the current touch; null when none.
    static SceneObject* PressedObject();
    // The current touch will not click when it is released.
    static void CancelPendingClick();

    // The object under a screen point for the UI cameras; false (hit cleared) for none.
    static bool Raycast(Vector2 screenPosition, RaycastHit& hit);
    // Sends a message by method name to an active object; false when nobody had it.
    static bool Notify(SceneObject* object, const std::string& method, const std::any& arg = {});
    // Forgets every followed touch and object (tests start from here).
    static void ResetState();

    bool UseMouse { true };
    bool UseTouch { true };
    int EventReceiverMask { -1 };
    float MouseDragThreshold { 4 };
    float MouseClickThreshold { 10 };
    float TouchDragThreshold { 40 };
    float TouchClickThreshold { 40 };
    float RangeDistance { -1 }; // ray length; < 0 is the camera's far plane

    // The Camera on this object (one is added if missing: orthographic, size 1, clip
    // planes -10 and 10).
    std::shared_ptr<Camera> CachedCamera() const;

    std::string_view TypeName() const override { return "UICamera"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPress(MouseOrTouch& t, bool pressed, bool released, bool isMouse);
    int64_t m_lastProcessedFrame { -1 };
};

}

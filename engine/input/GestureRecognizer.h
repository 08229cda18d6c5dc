#pragma once
#include "engine/Math.h"
#include "engine/render/Ray.h"
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class SceneObject;

// A recogniser reads the touches once a frame, after the input is applied and before
// any Update. Installed ones run in install order; a handler may install or remove any.
// Each follows one finger: the first touch down while it is idle.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    virtual ~GestureRecognizer() = default;

    static void Install(const std::shared_ptr<GestureRecognizer>& recognizer);
    static void Remove(const std::shared_ptr<GestureRecognizer>& recognizer);
    static void RemoveAll();
    static bool IsInstalled(const GestureRecognizer& recognizer);
    static size_t InstalledCount();
    // Called by the input's frame hook.
    static void ProcessAll();

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);

protected:
    virtual void OnFrame() = 0;
    virtual void OnReset() { }
    // The followed finger this frame; null when it is idle.
    struct Tracked {
        int fingerId { 0 };
        Vector2 start {};
        Vector2 position {};
        Vector2 delta {};
        double startTime { 0 };
        bool began { false }; // this frame
        bool ended { false }; // this frame (lifted or cancelled)
        bool cancelled { false };
    };
    const Tracked* Track();

private:
    bool m_enabled { true };
    std::optional<Tracked> m_tracked;
};

// A single tap: down and up again within the time and distance limits.
class TapRecognizer final : public GestureRecognizer {
public:
    std::function<void(Vector2 screenPosition)> OnTap;
    float MaxDuration { 0.5f };  // seconds
    float MaxDistance { 20.f };  // pixels from the touch's start

protected:
    void OnFrame() override;
};

// A drag: starts once the finger moves past the threshold, ends when it lifts.
class DragRecognizer final : public GestureRecognizer {
public:
    std::function<void(Vector2 startPosition)> OnDragStart;
    std::function<void(Vector2 position, Vector2 delta)> OnDrag;
    std::function<void(Vector2 endPosition)> OnDragEnd;
    float Threshold { 10.f }; // pixels
    bool IsDragging() const { return m_dragging; }

protected:
    void OnFrame() override;
    void OnReset() override { m_dragging = false; }

private:
    bool m_dragging { false };
};

// A lifted finger, with the object a ray through its end point hits (null for none).
class TouchUpRecognizer final : public GestureRecognizer {
public:
    std::function<void(SceneObject* picked, Vector2 startPosition, Vector2 endPosition)> OnTouchUp;
    // The ray through a screen point, usually a camera's ScreenPointToRay; without one
    // nothing is picked.
    std::function<Ray(Vector2 screenPosition)> ScreenRay;
    int LayerMask { -1 };
    float MaxDistance { 1e30f };

protected:
    void OnFrame() override;
};

}

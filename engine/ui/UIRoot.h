#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// The top of a UI tree. It scales its object by 2 / active height so that an
// orthographic camera of size 1 shows active-height virtual pixels top to bottom.
// The screen comes from Camera::ScreenWidth/ScreenHeight.
class UIRoot final : public Cloneable<UIRoot> {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };
    using Id = uint64_t;

    static std::vector<std::shared_ptr<UIRoot>> List();
    // The root at or above the object; null when there is none.
    static std::shared_ptr<UIRoot> Find(const SceneObject& object);
    // Called once after the screen size changed (noticed by any root's Update).
    static Id OnScreenResize(std::function<void()> handler);
    static void RemoveScreenResize(Id id);

    Scaling ScalingStyle() const { return m_scaling; }
    void SetScalingStyle(Scaling s) { m_scaling = s; UpdateScale(); }
    // The auto-scale switch: flexible (follow the screen within the limits) or fixed.
    bool Automatic() const { return m_scaling == Scaling::Flexible; }
    void SetAutomatic(bool on) { SetScalingStyle(on ? Scaling::Flexible : Scaling::Constrained); }

    int ManualWidth() const { return m_manualWidth; }
    void SetManualWidth(int w) { m_manualWidth = w > 0 ? w : m_manualWidth; UpdateScale(); }
    int ManualHeight() const { return m_manualHeight; }
    void SetManualHeight(int h) { m_manualHeight = h > 0 ? h : m_manualHeight; UpdateScale(); }
    int MinimumHeight() const { return m_minimumHeight; }
    void SetMinimumHeight(int h) { m_minimumHeight = h; UpdateScale(); }
    int MaximumHeight() const { return m_maximumHeight; }
    void SetMaximumHeight(int h) { m_maximumHeight = h; UpdateScale(); }
    bool FitWidth() const { return m_fitWidth; }
    void SetFitWidth(bool on) { m_fitWidth = on; UpdateScale(); }
    bool FitHeight() const { return m_fitHeight; }
    void SetFitHeight(bool on) { m_fitHeight = on; UpdateScale(); }

    // The screen's height and width in virtual pixels.
    int ActiveHeight() const;
    int ActiveWidth() const;
    // Virtual pixels per screen pixel.
    float PixelSizeAdjustment() const;
    // The object's scale (2 / active height).
    float Scale() const;
    void UpdateScale();

    std::string_view TypeName() const override { return "UIRoot"; }
    void Awake() override { UpdateScale(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Scaling m_scaling { Scaling::Flexible };
    int m_manualWidth { 1280 };
    int m_manualHeight { 720 };
    int m_minimumHeight { 320 };
    int m_maximumHeight { 1536 };
    bool m_fitWidth { false };
    bool m_fitHeight { true };
};

}

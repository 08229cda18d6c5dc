#pragma once
#include "engine/SceneObject.h"
#include "ui/depth/WindowSubPanel.h"
#include <memory>
#include <optional>
#include <vector>

class WindowManager;

// On a window's root object: registers the window's panels with the depth manager.
class UIWindow final : public engine::Cloneable<UIWindow> {
public:
    engine::Weak<engine::SceneObject> _winManagerGO;
    engine::Weak<WindowManager> _winManager;
    int _winPos { 0 };
    bool _foregroundLayer { false };
    std::vector<std::shared_ptr<WindowSubPanel>> _subpanels;
    bool isAddWindow { false };

    UIWindow() = default;
    UIWindow(const UIWindow& other) : Cloneable(other), _foregroundLayer(other._foregroundLayer) { }

    void StartUp();
    void Foreground();
    void addWindow();
    void removeWindow();
    void UpdatePos(int position, int depth);
    static std::shared_ptr<WindowSubPanel> getWindowSubPanel(engine::SceneObject& object);

    std::string_view TypeName() const override { return "UIWindow"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_started { false };
    // The band's depth the window's panels were last placed on.
    std::optional<int> m_bandDepth;
};

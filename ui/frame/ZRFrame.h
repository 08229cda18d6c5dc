#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "ui/frame/ZRUI.h"
#include "ui/frame/ZRWindow.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZRScreen;

// The window stack of the main scene: open windows by id in opening order, the current
// window, the screen mask under the top window and the back key's effect on them.
class ZRFrame final : public ZRUI {
public:
    engine::Weak<ZRScreen> screen;
    engine::Weak<engine::UIPanel> top;
    engine::Weak<engine::UIPanel> topright;
    // In opening order, as the table is walked.
    std::vector<std::pair<std::string, std::shared_ptr<ZRWindow>>> windowLib;
    std::vector<std::string> windowList;
    std::function<void(const std::string& id)> onCloseWindowHandler;
    std::function<void()> OnZRWindowTransitionComplete;

    // The open window, or a new one from the style's template; null when the style has
    // no template (logged).
    std::shared_ptr<ZRWindow> OpenWindow(const std::string& id, const std::string& styleId);
    bool HasWindow(std::string_view id) const;
    std::shared_ptr<ZRWindow> GetWindow(std::string_view id) const;
    void CloseWindow(const std::string& id);
    void UpdateCurrentWindow(const std::string& id);
    void InvokeUpdateCurrentWindow();
    void AdjustChromeDepth4SpecialWindow();
    bool HaveOpenWindows() const;
    void CloseAllOpenWindows();
    // 1 closed the current window, 2 went back a page, 3 nothing took the key.
    int OnBack();
    void ZRWindowTransitionComplete();

    std::string_view TypeName() const override { return "ZRFrame"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

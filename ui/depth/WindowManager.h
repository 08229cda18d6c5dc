#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <vector>

// Gives every registered window a band of depths above the windows before it, closes
// the gaps when one goes, and keeps a foreground layer above them all.
class WindowManager final : public engine::Component {
public:
    int _minDepth { 1 };
    std::vector<engine::Weak<engine::SceneObject>> _windows;
    std::vector<engine::Weak<engine::SceneObject>> _foregroundLayer;
    int _fMin { 0 };
    int _subpanelSupport { 10 };
    inline static engine::Weak<WindowManager> instance;

    // Throws std::runtime_error when there is none.
    static std::shared_ptr<WindowManager> Instance();
    // The live manager or null, for callers that must not throw.
    static std::shared_ptr<WindowManager> Find() { return instance.Get(); }

    void AddWindow(const std::shared_ptr<engine::SceneObject>& window);
    void RemoveWindow(int position);
    void AddForegroundLayer(const std::shared_ptr<engine::SceneObject>& object);
    void UpdateForegroundLayer();
    void UpdateWindows(int startAt);
    int BandDepth(int index) const { return _subpanelSupport * (index + _minDepth); }

    std::string_view TypeName() const override { return "WindowManager"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

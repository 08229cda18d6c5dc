#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"

// A panel's designed depth, kept so the panel can sit at a base plus that depth.
class WindowSubPanel final : public engine::Component {
public:
    engine::Weak<engine::UIPanel> _myPanel;
    int _subDepth { 0 };

    // Records the panel and its depth now.
    void Call(const std::shared_ptr<engine::UIPanel>& panel);
    void OnUpdate(int newDepth);

    std::string_view TypeName() const override { return "WindowSubPanel"; }
    bool WantsUpdate() const override { return false; }
};

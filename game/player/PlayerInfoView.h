#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/IWindowBackPanel.h"

// The profile page, as far as the back key needs it: the avatar chooser closes first.
class PlayerInfoView final : public engine::Cloneable<PlayerInfoView, IWindowBackPanel> {
public:
    engine::Weak<engine::SceneObject> changeAvatarView;

    void clickChangePlayerAvatarClose();
    bool BackPanelOpen() const override;
    void CloseBackPanel() override { clickChangePlayerAvatarClose(); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "PlayerInfoView"; }
    bool WantsUpdate() const override { return false; }
};

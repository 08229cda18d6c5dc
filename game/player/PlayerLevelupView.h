#pragma once
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "ui/frame/IHudPopup.h"

// The HUD's level-up panel, as far as the dialog frame asks: whether it shows, and
// closing it at once. It installs itself as Service<IPlayerLevelupView> while it lives.
class PlayerLevelupView final : public engine::Component, public IPlayerLevelupView {
public:
    bool isShow { false };

    bool isShowing() const override { return isShow; }
    void closeImmediately() override;

    std::string_view TypeName() const override { return "PlayerLevelupView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedService<IPlayerLevelupView> m_service;
};

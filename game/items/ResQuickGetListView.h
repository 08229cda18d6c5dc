#pragma once
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "ui/frame/IHudPopup.h"

// The HUD's quick resource-get list, as far as the dialog frame asks: whether it shows, and
// closing it at once. It installs itself as Service<IResQuickGetListView> while it lives.
class ResQuickGetListView final : public engine::Component, public IResQuickGetListView {
public:
    bool isShow { false };

    bool isShowing() const override { return isShow; }
    void closeImmediately() override;

    std::string_view TypeName() const override { return "ResQuickGetListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedService<IResQuickGetListView> m_service;
};

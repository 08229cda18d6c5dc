#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/social/BroadCastVO.h"
#include "ui/toast/IBroadcastBanner.h"

// A broadcast banner; it removes itself when its scroll ends ("Remove", bound in the template).
class ZRBroadcast final : public engine::Cloneable<ZRBroadcast, IBroadcastBanner> {
public:
    engine::Weak<engine::UILabel> lblContent;
    BroadCastVO record;

    void Show(const std::any& data) override;
    void Remove();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ZRBroadcast"; }
    bool WantsUpdate() const override { return false; }
};

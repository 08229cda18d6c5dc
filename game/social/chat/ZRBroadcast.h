#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/social/chat/BroadCastVO.h"
#include "ui/toast/IBroadcastBanner.h"
#include "ui/widgets/LoopText.h"
#include <string>

// One broadcast banner: its text scrolls for the configured number of first passes,
// then the banner asks to be removed (OnRemove). Map coordinates in the text are links
// that move the map there.
class ZRBroadcast final : public engine::Cloneable<ZRBroadcast, IBroadcastBanner> {
public:
    engine::Weak<LoopText> looptext;
    engine::Weak<engine::UILabel> lblContent;
    BroadCastVO broadcast;

    // Takes a BroadCastVO.
    void Show(const std::any& record) override;
    void Hide();
    void OnClick();
    void OnDelete();
    void SetContent();
    void RemoveInvoke(const std::string& methodName);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ZRBroadcast"; }
    bool WantsUpdate() const override { return false; }
};

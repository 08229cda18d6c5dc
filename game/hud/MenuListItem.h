#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/hud/MenuItemVO.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One button of the radial menu. A filled button acts once: its tap runs the callback
// and forgets it until the menu fills the button again.
class MenuListItem final : public engine::Cloneable<MenuListItem> {
public:
    static constexpr int ICON_SIZE = 89;
    // The gold icon is drawn a pixel smaller.
    static constexpr int GOLD_ICON_SIZE = 88;

    engine::Weak<engine::UISprite> ico;
    // The progress drawn over the icon; may be absent.
    engine::Weak<engine::UISprite> icoMask;
    engine::Weak<engine::UILabel> label;
    // May be absent.
    engine::Weak<engine::UILabel> lblDesc;
    ZRView::MenuItemVO::Action callBack;
    bool enable { true };
    std::string s_name;

    void SetData(const std::string& spriteName, const std::string& title, const std::string& desc, ZRView::MenuItemVO::Action action, bool enable,
        const ZRView::MenuItemVO::ProcessIco& processIco, const std::string& color);
    // The tap, bound in the template. An enabled button closes the menu first; a disabled
    // one runs its callback (the reason it is disabled) and leaves the menu open.
    void OnClick();
    bool canClose() const { return enable; }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MenuListItem"; }
    bool WantsUpdate() const override { return false; }
};

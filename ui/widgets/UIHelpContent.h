#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
class ZRListViewShadow;

// The help popup a dialog makes from its own template: a title, a scrollable text, a mask
// behind it that closes it, and edge shadows while the text scrolls. Hidden until its help
// button calls Show.
class UIHelpContent final : public engine::Cloneable<UIHelpContent> {
public:
    static constexpr int32_t TITLE_BG_PADDING = 222;
    static constexpr std::array<int32_t, 2> SMALL_WINDOW_MASK { 1020, 575 };

    engine::Weak<engine::UILabel> lbltitle;
    // Its box collider, when it has one, covers the text for scrolling.
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::UISprite> mask;
    engine::Weak<ZRListViewShadow> shadow;
    std::function<void()> callback;

    // size: the mask's width and height, used when isSmallWin is not set; without either
    // the template's mask stays.
    void SetAttr(const std::string& title, const std::string& desc, std::function<void()> onClose, bool isSmallWin,
        std::optional<std::array<int32_t, 2>> size = std::nullopt);
    void Show();
    void Hide();
    // Bound to a tap on the mask in the template.
    void OnClickMask();

    // The dialogs' help popup is a copy of the template's panel under the view at a local
    // position, hidden. helpContent holds the template until this call and the copy after
    // it; nothing is made without a template.
    static void CopyUnder(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, engine::Vector3 at);
    // The popup's title and text; closing it shows the help button again.
    static void SetTexts(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton, const std::string& title,
        const std::string& desc, bool isSmallWin = true);
    // The help button hides itself and the panel shows.
    static void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "UIHelpContent"; }
    bool WantsUpdate() const override { return false; }
};

/*
 * Declares a title whose ornaments are placed anew by each SetTitle, with no per-frame update.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}

// A title with an ornament on each side, offset pixels clear of the text.
class HeadTitle final : public engine::Cloneable<HeadTitle> {
public:
    static constexpr std::string_view INITIAL_TITLE = "ok";

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> left;
    engine::Weak<engine::UISprite> right;
    // Read only inside SetTitle, so a change shows from the next call on.
    int32_t offset { 10 };

    void SetTitle(const std::string& text);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "HeadTitle"; }
    bool WantsUpdate() const override { return false; }
    // Replaces whatever title was set before the object woke; set the real one afterwards.
    void Awake() override { SetTitle(std::string(INITIAL_TITLE)); }
};

#pragma once
#include "engine/Component.h"
#include <memory>

namespace engine {
class UIFont;
}

// Turns the sprites of a font's atlas whose names hold "#" into symbols of that font,
// so that the code written in a text ("#001") shows as that picture.
class FontEmoji final : public engine::Cloneable<FontEmoji> {
public:
    // The font of the object this is placed on.
    std::shared_ptr<engine::UIFont> font;

    // In atlas order; a sprite whose name is already a symbol's sequence is left alone.
    void AddEmoji();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "FontEmoji"; }
    bool WantsUpdate() const override { return false; }
};

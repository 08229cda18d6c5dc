#pragma once
#include "engine/Component.h"
#include <memory>
#include <string_view>

namespace engine {
class UIFont;
}

// The three label fonts: a static bitmap font, a dynamic font rendered from the
// fallback font file, and an Arabic bitmap font. They come from one built-in template
// that carries this component with its three fields set, and are set up once, at the
// first read of any of them, for the life of the process.
class ZRFontManager final : public engine::Cloneable<ZRFontManager> {
public:
    static constexpr std::string_view TEMPLATE_PATH = "Atlas/Fonts/FontManager";
    static constexpr std::string_view FALLBACK_FONT = "Atlas/Fonts/DroidSansFallback";
    static constexpr int DYNAMIC_FONT_SIZE = 24;
    static constexpr std::string_view BITMAP_SHADER = "Unlit/Transparent Colored";
    static constexpr std::string_view DYNAMIC_SHADER = "Unlit/Text";

    std::shared_ptr<engine::UIFont> insStaticFont;
    std::shared_ptr<engine::UIFont> insDynamicFont;
    std::shared_ptr<engine::UIFont> insArabicFont;

    // Empty when the template is missing (logged once) or lacks that font.
    static std::shared_ptr<engine::UIFont> staticFont();
    static std::shared_ptr<engine::UIFont> dynamicFont();
    static std::shared_ptr<engine::UIFont> arabicFont();

    static void Setup();
    // Forgets the fonts, so the next read sets them up again (tests).
    static void ResetForTests();

    std::string_view TypeName() const override { return "ZRFontManager"; }
    bool WantsUpdate() const override { return false; }

private:
    static void EnsureSetUp();
    inline static std::shared_ptr<engine::UIFont> _staticFont;
    inline static std::shared_ptr<engine::UIFont> _dynamicFont;
    inline static std::shared_ptr<engine::UIFont> _arabicFont;
    inline static bool s_setUp { false };
};

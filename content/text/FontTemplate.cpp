/*
 * Registers a builder under the path that ZRFontManager::Setup loads. Registering creates no
 * fonts; they come into being each time the builder runs on a root object, which then carries them
 * in a ZRFontManager. Register therefore has to run before the first font is read, because Setup
 * is not retried after a miss.
 */
#include "content/text/FontTemplate.h"
#include "content/text/ZRFontManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include <array>
#include <string>
#include <utility>

namespace {

constexpr int BITMAP_FONT_SIZE = 24;

// What the Arabic bitmap font draws: printable ASCII, the Arabic block and both blocks
// of Arabic presentation forms (what the shaper turns letters into).
constexpr std::array<std::pair<char32_t, char32_t>, 4> kArabicGlyphs { {
    { 0x0021, 0x007E }, { 0x0600, 0x06FF }, { 0xFB50, 0xFDFF }, { 0xFE70, 0xFEFF },
} };

// The name serves both the font and its new atlas, and each font gets a material of its own, so
// changing one font's shader leaves the other's alone.
std::shared_ptr<engine::UIFont> BitmapFont(const std::string& name)
{
    auto font = engine::UIFont::Bitmap(name, BITMAP_FONT_SIZE, std::make_shared<engine::UIAtlas>(name));
    font->SetFontMaterial(engine::Material::Create(std::string(ZRFontManager::BITMAP_SHADER)));
    return font;
}

}

namespace FontTemplate {

void Register()
{
    engine::Resources::RegisterTemplate(std::string(ZRFontManager::TEMPLATE_PATH), [](const std::shared_ptr<engine::SceneObject>& root) {
        auto manager = root->AddComponent<ZRFontManager>();
        manager->insStaticFont = BitmapFont("Atlas/Fonts/StaticFont");
        auto arabic = BitmapFont("Atlas/Fonts/ArabicFont");
        // Both ends of a range are passed on. The space U+0020 lies outside them, which is why
        // RTLMultiline skips white space when it asks whether this font draws a whole text.
        for (auto [first, last] : kArabicGlyphs)
            arabic->AddGlyphs(first, last);
        manager->insArabicFont = std::move(arabic);
        manager->insDynamicFont = engine::UIFont::Dynamic(std::string(ZRFontManager::FALLBACK_FONT), ZRFontManager::DYNAMIC_FONT_SIZE);
    });
}

}

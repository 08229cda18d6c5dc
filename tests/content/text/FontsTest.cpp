/*
 * Checks how ZRFontManager sets up its three fonts from a template, how FontEmoji turns atlas
 * sprites into font symbols, and how ArabicFlip changes an object's scale by language. The tests
 * of the first two share a fixture that clears the template registry and the font manager before
 * and after each test, because both are static and would carry state into the next one. A font
 * test registers its template, or none, before it reads a font, since the first read is what
 * triggers the setup.
 */
#include "content/LanguageManager.h"
#include "content/text/ArabicFlip.h"
#include "content/text/FontEmoji.h"
#include "content/text/FontTemplate.h"
#include "content/text/ZRFontManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/Material.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>

namespace {

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the reset, fonts set up by an earlier test would be returned and the template
        // under test would not be built.
        engine::Resources::Clear();
        ZRFontManager::ResetForTests();
    }
    void TearDown() override
    {
        ZRFontManager::ResetForTests();
        engine::Resources::Clear();
    }

    // The built-in template, counting how often it is built.
    void RegisterCountingTemplate()
    {
        // The built-in template is loaded before its path is registered again, so the captured
        // pointer still reaches it. Loading by path inside the lambda would find the counting
        // wrapper and call it without end.
        FontTemplate::Register();
        auto builtIn = engine::Resources::LoadTemplate(std::string(ZRFontManager::TEMPLATE_PATH));
        // The lambda holds this, so it must not outlive the fixture; TearDown clears the registry.
        engine::Resources::RegisterTemplate(std::string(ZRFontManager::TEMPLATE_PATH), [this, builtIn](const std::shared_ptr<engine::SceneObject>& root) {
            ++builds;
            builtIn->build(root);
        });
    }
    // Gives an empty string when the font, its material or the shader is missing, so the
    // comparison fails with a message and no null is dereferenced.
    static std::string ShaderOf(const std::shared_ptr<engine::UIFont>& font)
    {
        auto m = font ? font->FontMaterial() : nullptr;
        return m && m->Shader() ? m->Shader()->Name() : "";
    }

    engine::Application app { engine::Clock::Mode::Manual };
    // Counts only builds that go through the wrapper, so it stays 0 unless
    // RegisterCountingTemplate was called.
    int builds { 0 };
};

}

TEST_F(FontsTest, TheFirstReadSetsUpAllThreeFontsOnce)
{
    RegisterCountingTemplate();
    // Only this read may build the template. The count is checked again after the other two reads,
    // which shows that one build served all three fonts.
    auto arabic = ZRFontManager::arabicFont();
    EXPECT_EQ(builds, 1);
    ASSERT_NE(arabic, nullptr);
    auto dynamic = ZRFontManager::dynamicFont();
    auto bitmap = ZRFontManager::staticFont();
    EXPECT_EQ(builds, 1) << "later reads use what the first one set up";
    ASSERT_NE(dynamic, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(ZRFontManager::arabicFont(), arabic);

    EXPECT_TRUE(dynamic->IsDynamic());
    EXPECT_EQ(dynamic->DynamicFontFile(), "Atlas/Fonts/DroidSansFallback");
    EXPECT_EQ(dynamic->DefaultSize(), 24);
    EXPECT_EQ(ShaderOf(bitmap), "Unlit/Transparent Colored");
    EXPECT_EQ(ShaderOf(arabic), "Unlit/Transparent Colored");
    EXPECT_EQ(ShaderOf(dynamic), "Unlit/Text");

    // U+0628 is the plain letter beh and U+FE8F its isolated shaped form; the font needs both.
    // U+4E2D is a Chinese character, and such text has to go to the dynamic font.
    EXPECT_TRUE(arabic->HasGlyph(0xFE8F));
    EXPECT_TRUE(arabic->HasGlyph(0x0628));
    EXPECT_FALSE(arabic->HasGlyph(0x4E2D));
}

TEST_F(FontsTest, SetupGivesTheDynamicFontItsFileAndSizeAndMakesMissingMaterials)
{
    // The fonts are plain bitmaps without a material, and the dynamic one has size 16. The font
    // file, the size 24 and the shaders checked below can therefore come only from the manager's
    // own setup.
    engine::Resources::RegisterTemplate(std::string(ZRFontManager::TEMPLATE_PATH), [](const std::shared_ptr<engine::SceneObject>& root) {
        auto manager = root->AddComponent<ZRFontManager>();
        manager->insStaticFont = engine::UIFont::Bitmap("s", 20);
        manager->insArabicFont = engine::UIFont::Bitmap("a", 20);
        manager->insDynamicFont = engine::UIFont::Bitmap("d", 16);
    });
    auto dynamic = ZRFontManager::dynamicFont();
    ASSERT_NE(dynamic, nullptr);
    EXPECT_TRUE(dynamic->IsDynamic());
    EXPECT_EQ(dynamic->DynamicFontFile(), "Atlas/Fonts/DroidSansFallback");
    EXPECT_EQ(dynamic->DefaultSize(), 24);
    EXPECT_EQ(ShaderOf(dynamic), "Unlit/Text");
    EXPECT_EQ(ShaderOf(ZRFontManager::staticFont()), "Unlit/Transparent Colored");
    EXPECT_EQ(ShaderOf(ZRFontManager::arabicFont()), "Unlit/Transparent Colored");
}

TEST_F(FontsTest, AMissingTemplateIsLoggedOnceAndTheFontsStayEmpty)
{
    LogCapture log;
    // Three reads give one log entry: a failed setup counts as done. If each read tried again, the
    // count below would be 3.
    EXPECT_EQ(ZRFontManager::dynamicFont(), nullptr);
    EXPECT_EQ(ZRFontManager::arabicFont(), nullptr);
    EXPECT_EQ(ZRFontManager::staticFont(), nullptr);
    EXPECT_EQ(log.Count("Atlas/Fonts/FontManager"), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Atlas/Fonts/FontManager"));
}

TEST_F(FontsTest, ATemplateWithoutTheManagerIsLogged)
{
    engine::Resources::RegisterTemplate(std::string(ZRFontManager::TEMPLATE_PATH), [](const std::shared_ptr<engine::SceneObject>&) { });
    LogCapture log;
    EXPECT_EQ(ZRFontManager::arabicFont(), nullptr);
    EXPECT_EQ(log.Count("has no ZRFontManager"), 1);
}

TEST_F(FontsTest, AddEmojiMakesASymbolOfEveryHashSpriteOnceInAtlasOrder)
{
    auto atlas = std::make_shared<engine::UIAtlas>("Atlas/Fonts/Emoji");
    // #002 stands before #001 so that atlas order can be told from sorted order.
    for (const char* name : { "#002", "smile", "#001", "a#b" })
        atlas->AddSprite({ name, 0, 0, 30, 28 });
    auto font = engine::UIFont::Bitmap("emoji", 24, atlas);
    font->AddSymbol("a#b", "other"); // already a symbol: left as it is
    auto emoji = engine::SceneObject::Create("font")->AddComponent<FontEmoji>();
    emoji->font = font;

    LogCapture log;
    // The version has to rise when symbols are added and stay put when none are, so only the
    // comparison matters, not the number.
    const uint64_t before = font->Version();
    emoji->AddEmoji();
    ASSERT_EQ(font->Symbols().size(), 3u);
    EXPECT_EQ(font->Symbols()[0].sequence, "a#b");
    EXPECT_EQ(font->Symbols()[0].spriteName, "other");
    EXPECT_EQ(font->Symbols()[1].sequence, "#002");
    EXPECT_EQ(font->Symbols()[1].spriteName, "#002");
    EXPECT_EQ(font->Symbols()[1].width, 30);
    EXPECT_EQ(font->Symbols()[2].sequence, "#001");
    EXPECT_GT(font->Version(), before);
    // Each added symbol is logged once. The sprite without a hash and the symbol that existed
    // before leave no entry.
    EXPECT_EQ(log.Count("#002"), 1);
    EXPECT_EQ(log.Count("#001"), 1);
    EXPECT_EQ(log.Count("smile"), 0);
    EXPECT_EQ(log.Count("a#b"), 0);

    const uint64_t after = font->Version();
    emoji->AddEmoji();
    EXPECT_EQ(font->Symbols().size(), 3u) << "nothing is added the second time";
    EXPECT_EQ(font->Version(), after);
    EXPECT_EQ(log.Count("#002"), 1);

    // The method can also be reached by its name as a string, so renaming it affects such callers
    // too.
    EXPECT_TRUE(emoji->CallByName("AddEmoji"));
    engine::SceneObject::Create("bare")->AddComponent<FontEmoji>()->AddEmoji(); // no font: nothing
}

TEST(ArabicFlip, MirrorsItsObjectOnlyInRightToLeftLanguages)
{
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    struct Case {
        LanguageConstants language;
        engine::Vector3 scale;
    };
    // A right-to-left language replaces the whole scale instead of negating x: { 2, 3, 1 } becomes
    // { -1, 1, 1 }, not { -2, 3, 1 }. A start scale other than 1 makes the difference visible.
    for (const auto& c : std::vector<Case> {
             { LanguageConstants::en, { 2, 3, 1 } },
             { LanguageConstants::zh_cn, { 2, 3, 1 } },
             { LanguageConstants::ar, { -1, 1, 1 } },
             { LanguageConstants::fa, { -1, 1, 1 } },
         }) {
        // The language is set before the component is added and the frame is run, so the flip sees
        // the language of this case.
        LanguageManager::SetCurrentLanguage(c.language);
        auto o = engine::SceneObject::Create("flipped");
        o->SetLocalScale({ 2, 3, 1 });
        o->AddComponent<ArabicFlip>();
        app.Step();
        EXPECT_EQ(o->LocalScale(), c.scale) << LanguageManager::Code(c.language);
    }
}

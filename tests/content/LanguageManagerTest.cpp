/*
 * Checks how the game's language is chosen and stored, and which names, codes and table names
 * follow from it. A known code stored under "lan" decides; otherwise the device language does, and
 * reading it stores nothing. The tests change the stored choice or the device language through
 * static calls and then read currentLanguage back. The name of the translation table and the table
 * filter follow that same current language.
 */
#include "content/GDSLanguage.h"
#include "content/LanguageManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/CoreTempFolder.h"
#include <gtest/gtest.h>

namespace {

using L = LanguageConstants;

struct LanguageRow {
    L language;
    std::string code;
    std::string name;
    std::string iso;
    bool chinese;
    bool rtl;
};

// The rows stand in the order of the enum's numbers, which the first test checks: L::zh_cn is the
// tenth row and must have the value 9. The code and the ISO code differ only for the two Chinese
// rows.
const std::vector<LanguageRow> kLanguages {
    { L::en, "en", "English", "en", false, false },
    { L::fr, "fr", "Français", "fr", false, false },
    { L::de, "de", "Deutsch", "de", false, false },
    { L::it, "it", "Italiano", "it", false, false },
    { L::es, "es", "Español", "es", false, false },
    { L::pt, "pt", "Português", "pt", false, false },
    { L::ru, "ru", "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "ru", false, false }, // Latin P, then Cyrillic
    { L::ko, "ko", "한국어", "ko", false, false },
    { L::ja, "ja", "日本語", "ja", false, false },
    { L::zh_cn, "zh_cn", "简体中文", "zh-CN", true, false },
    { L::zh_tw, "zh_tw", "繁體中文", "zh-TW", true, false },
    { L::ar, "ar", "العربية", "ar", false, true },
    { L::fa, "fa", "فارسی", "fa", false, true },
    { L::tr, "tr", "Türkçe", "tr", false, false },
};

class LanguageTest : public ::testing::Test {
protected:
    CoreTempFolder folder;
};

}

TEST_F(LanguageTest, TheFourteenLanguagesWithTheirCodesNamesAndTraits)
{
    // The loop visits only the rows listed here, so the size check is what notices an additional
    // language.
    ASSERT_EQ(LanguageManager::languageNames().size(), kLanguages.size());
    for (const auto& row : kLanguages) {
        SCOPED_TRACE(row.code);
        // The index comes from the address of the row, so the loop variable has to stay a
        // reference into kLanguages.
        EXPECT_EQ(static_cast<int32_t>(row.language), static_cast<int32_t>(&row - kLanguages.data()));
        EXPECT_EQ(LanguageManager::Code(row.language), row.code);
        EXPECT_EQ(LanguageManager::languageNames().at(row.language), row.name);
        EXPECT_EQ(LanguageManager::GetLangName(row.code), row.name);
        // The checks above name their language; those below read the current one and depend on
        // this call.
        LanguageManager::SetCurrentLanguage(row.language);
        EXPECT_EQ(engine::PlayerPrefs::GetString("lan"), row.code);
        EXPECT_EQ(LanguageManager::currentLanguage(), row.language);
        EXPECT_EQ(LanguageManager::GetGameLangISOCode(), row.iso);
        EXPECT_EQ(LanguageManager::isGameLangChinese(), row.chinese);
        EXPECT_EQ(LanguageManager::isGameLangRTL(), row.rtl);
        EXPECT_EQ(GDS::GDS_language(), "GDS_localization_" + row.code);
    }
    EXPECT_EQ(LanguageManager::ArabicLangName, "العربية");
    EXPECT_EQ(LanguageManager::IranLangName, "فارسی");
}

TEST_F(LanguageTest, AnUnknownCodeIsNamedEnglish)
{
    // Codes are matched exactly, with case and underscore: "EN" and "zh-CN" are not found although
    // "en" and "zh_cn" are.
    for (const char* code : { "", "xx", "EN", "zh-CN", "zh" })
        EXPECT_EQ(LanguageManager::GetLangName(code), "English") << code;
}

TEST_F(LanguageTest, WithoutAChoiceTheDeviceLanguageLeadsAndNothingIsStored)
{
    engine::Device::SetSystemLanguage("German");
    EXPECT_EQ(LanguageManager::currentLanguage(), L::de);
    EXPECT_EQ(GDS::GDS_language(), "GDS_localization_de");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lan"));

    LanguageManager::SetCurrentLanguage(L::fr);
    EXPECT_EQ(LanguageManager::currentLanguage(), L::fr);

    // An unknown stored code counts as no choice. The device is still set to German, so the answer
    // is de, neither the earlier fr nor English.
    engine::PlayerPrefs::SetString("lan", "klingon"); // never written by the game
    EXPECT_EQ(LanguageManager::currentLanguage(), L::de);
}

TEST_F(LanguageTest, DeviceLanguagesMapOntoTheGameLanguages)
{
    // Plain "Chinese" leads to the simplified script, and a device language the game does not
    // offer, or an empty name, leads to English.
    const std::vector<std::pair<std::string, L>> cases {
        { "Arabic", L::ar }, { "Chinese", L::zh_cn }, { "ChineseSimplified", L::zh_cn }, { "ChineseTraditional", L::zh_tw },
        { "French", L::fr }, { "German", L::de }, { "Italian", L::it }, { "Japanese", L::ja }, { "Korean", L::ko },
        { "Portuguese", L::pt }, { "Russian", L::ru }, { "Spanish", L::es }, { "Turkish", L::tr }, { "English", L::en },
        { "Dutch", L::en }, { "Hebrew", L::en }, { "Unknown", L::en }, { "", L::en },
    };
    for (const auto& [device, language] : cases) {
        // No choice is stored in this test, so each new device language shows at once.
        engine::Device::SetSystemLanguage(device);
        EXPECT_EQ(LanguageManager::currentLanguage(), language) << device;
    }
}

TEST_F(LanguageTest, OnlyTheCurrentLanguagesTranslationTableMatches)
{
    // A name starting with "GDS_localization_" must equal the current table's name as a whole,
    // which is why the one ending in "_old" is refused. Names without that prefix match in every
    // language.
    LanguageManager::SetCurrentLanguage(L::zh_cn);
    EXPECT_TRUE(GDS::isMatchLang("GDS_localization_zh_cn"));
    EXPECT_FALSE(GDS::isMatchLang("GDS_localization_en"));
    EXPECT_FALSE(GDS::isMatchLang("GDS_localization_zh_tw"));
    EXPECT_FALSE(GDS::isMatchLang("GDS_localization_zh_cn_old"));
    EXPECT_TRUE(GDS::isMatchLang("GDS_items"));
    EXPECT_TRUE(GDS::isMatchLang("gds_localization_en")); // the rule is case-sensitive
}

/*
 * Checks where a translated text comes from and how its placeholders are filled. Until I18n::Init
 * installs a table, I18n::T answers from the built-in texts for the language in I18n::lang;
 * afterwards the table alone answers. A key without a text comes back as "@@" and the key, and the
 * tests take that prefix as the sign of a missing text. The language, the table and the resource
 * root are shared by the process, so the fixture sets them up and restores them around each test.
 */
#include "tests/support/SourcePaths.h"
#include "content/ContentServices.h"
#include "content/GDSVersionController.h"
#include "content/HardCodeSystem.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
#include "core/mvc/Facade.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/II18n.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include <gtest/gtest.h>

namespace {

using ZR::I18N::I18n;

// The shipped built-in texts, read afresh; no table installed.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(testsupport::AssetsDir());
        HardCodeSystem::ResetForTests();
        I18n::ResetForTests();
        m_savedLang = I18n::lang;
        // The expected texts are English, so the language must not depend on what was set before.
        I18n::lang = "en";
    }
    void TearDown() override
    {
        I18n::lang = m_savedLang;
        I18n::ResetForTests();
        HardCodeSystem::ResetForTests();
        engine::Resources::SetRoot(m_savedRoot);
    }

private:
    std::filesystem::path m_savedRoot;
    std::string m_savedLang;
};

}

TEST_F(TranslationTest, BeforeTheTableTheBuiltInTextsServe)
{
    EXPECT_EQ(I18n::T("common.confirm"), "Confirm");
    EXPECT_EQ(I18n::T("alert.server.error.message", { { "errorcode", "20064" } }), "Server error (20064). Please try again later.");
    EXPECT_EQ(I18n::T("no.such.key"), "@@no.such.key");
    // A language without built-in texts does not fall back to English: the key that was just found
    // is now reported as missing.
    I18n::lang = "xx";
    EXPECT_EQ(I18n::T("common.confirm"), "@@common.confirm");
    I18n::lang = "";
    EXPECT_EQ(I18n::T("common.confirm"), "@@common.confirm");
    EXPECT_FALSE(I18n::Contain("common.confirm"));
}

TEST_F(TranslationTest, EveryLanguageShipsTheLoadingTipsAndTheStartUpTexts)
{
    // English sets the measure: each key it has must have a text in the other languages as well.
    const auto& english = HardCodeSystem::instance().stringDic().at("en");
    for (const char* lang : { "en", "fr", "de", "it", "es", "pt", "ru", "ko", "ja", "zh_cn", "zh_tw", "ar", "fa", "tr" }) {
        // Stops the test at a language that is absent altogether, before its keys are looked up
        // one by one.
        ASSERT_TRUE(HardCodeSystem::instance().stringDic().count(lang)) << lang;
        for (int i = 1; i <= 9; ++i) {
            const std::string key = "loading.tips." + std::to_string(i);
            // With position 0, rfind looks only at the start of the text, so npos means that the
            // missing-key mark is not there.
            EXPECT_EQ(HardCodeSystem::instance().GetTranslation(lang, key).rfind("@@", 0), std::string::npos) << lang << " " << key;
        }
        for (const auto& [key, text] : english)
            EXPECT_EQ(HardCodeSystem::instance().GetTranslation(lang, key).rfind("@@", 0), std::string::npos) << lang << " " << key;
    }
    // The call without a language uses I18n::lang; the one below names its language and ignores
    // it.
    I18n::lang = "zh_cn";
    EXPECT_EQ(HardCodeSystem::instance().GetTranslation("common.cancel"), "取消");
    EXPECT_EQ(HardCodeSystem::instance().GetTranslation("fr", "missing"), "@@missing");
}

TEST_F(TranslationTest, TheInstalledTableAnswersAlone)
{
    // "lines" holds both forms: a backslash followed by the letter n, and a real line break.
    I18n::Init({ { "left", "#{num} left" }, { "empty", "" }, { "lines", "a\\nb\nc" }, { "two", "#{a}#{b}" } });
    EXPECT_TRUE(I18n::Contain("left"));
    EXPECT_FALSE(I18n::Contain("common.confirm"));

    struct Case {
        std::string key;
        // The order of the entries counts, and an entry may come without a value.
        I18n::Pair pair;
        std::string text;
    };
    // For "two", replacing a first gives "#{b}#{b}", and b then turns both into "xx". With b first
    // the text becomes "#{a}x", and the "#{b}" that a brings in afterwards stays, since b has had
    // its turn.
    const std::vector<Case> cases {
        { "left", { { "num", "3" } }, "3 left" },
        { "left", {}, "#{num} left" },                      // placeholders without an entry stay
        { "left", { { "num", std::nullopt } }, "#{num} left" }, // entries without value are skipped
        { "left", { { "n", "3" } }, "#{num} left" },
        { "common.confirm", { { "num", "3" } }, "@@common.confirm" }, // the built-in texts are not consulted
        { "empty", {}, "" },
        { "lines", {}, "a\nb\nc" },                         // backslash-n becomes a line break
        { "two", { { "a", "#{b}" }, { "b", "x" } }, "xx" }, // applied in the pair's order
        { "two", { { "b", "x" }, { "a", "#{b}" } }, "#{b}x" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(I18n::T(c.key, c.pair), c.text) << c.key;
}

TEST_F(TranslationTest, TheTableOutlivesTheSoftRestart)
{
    I18n::Init({ { "common.confirm", "From the table" } });
    // What the soft restart clears of this subsystem.
    GDSVersionController::Clear();
    WordFilterSystem::Ins()->Clear();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllMediator();
    facade.RemoveAllProxy();
    EXPECT_EQ(I18n::T("common.confirm"), "From the table");
    // A second Init replaces the table instead of adding to it, so the earlier key is gone.
    I18n::Init({ { "other", "x" } });
    EXPECT_EQ(I18n::T("common.confirm"), "@@common.confirm");
}

TEST_F(TranslationTest, TheLowerLayersReachTheTranslationsThroughTheirService)
{
    InstallContentServices();
    auto service = Service<II18n>::Get();
    ASSERT_NE(service, nullptr);
    // Installed after the service was fetched: the service looks into the current table at the
    // time of the call.
    I18n::Init({ { "k", "#{a} and #{b}" } });
    EXPECT_EQ(service->T("k", { { "a", "1" }, { "b", "2" } }), "1 and 2");
    EXPECT_TRUE(service->Contain("k"));
    // The installed services outlast the test unless they are taken out again, so each of the
    // three slots is emptied.
    Service<II18n>::Install(nullptr);
    Service<IWordFilterSystem>::Install(nullptr);
    Service<IGDSVersionController>::Install(nullptr);
}

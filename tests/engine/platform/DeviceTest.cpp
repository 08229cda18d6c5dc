/*
 * Checks Device against a temporary data folder: the install id kept in a file, the language
 * worked out from locale names or the environment, and the screen and hardware values that can be
 * set. Device keeps static state, so ResetForTests plays the part of a process restart: settings
 * go, files stay. The locale mapping depends on its argument alone and needs no folder.
 */
#include "tests/support/LogCapture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "tests/support/TempFolder.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace engine;

namespace {

struct PlatformDevice : ::testing::Test {
    PlatformTempFolder temp;
};

TEST_F(PlatformDevice, IdIsMadeOnceAndKeptAcrossRestarts)
{
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(Files::ReadAllText(temp.data / "device_id"), id + "\n");

    Device::ResetForTests();
    EXPECT_EQ(Device::UniqueIdentifier(), id) << "a new process reads the kept id";

    // The id changes with the data path without any reset, so an id held in memory must not
    // outlive a change of folder. Going back has to give the first id again.
    Paths::SetPersistentDataPath((temp.root / "other").string());
    const std::string other = Device::UniqueIdentifier();
    EXPECT_NE(other, id) << "another install, another id";
    Paths::SetPersistentDataPath(temp.data.string());
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST_F(PlatformDevice, AKeptIdIsReadAsItIs)
{
    ASSERT_TRUE(Files::CreateDirectory(temp.data));
    // Blanks around the id and the CRLF are trimmed, while upper case, dash, underscore and dot
    // are kept: an id already in place need not look like a generated one.
    ASSERT_TRUE(Files::WriteAllText(temp.data / "device_id", "  A1B2-c3d4_e5.f6\r\n"));
    EXPECT_EQ(Device::UniqueIdentifier(), "A1B2-c3d4_e5.f6");
}

TEST_F(PlatformDevice, AnUnusableIdFileIsReplacedWithoutLoggingIt)
{
    ASSERT_TRUE(Files::CreateDirectory(temp.data));
    ASSERT_TRUE(Files::WriteAllText(temp.data / "device_id", "not an id; rm -rf"));
    LogCapture log;
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    // The warning tells of the replacement without giving the new id away. The reset after it
    // shows that the id was also written to the file.
    EXPECT_FALSE(log.Has(LogType::Warning, id));
    Device::ResetForTests();
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(PlatformLanguage, LocaleNamesMapToTheEnumerationNames)
{
    // Letter case, encoding and most modifiers do not matter: FR_fr is French and de_DE@euro is
    // German. For Chinese the script outranks the region, so zh-Hant-CN is traditional although
    // zh_CN is simplified. iw and in are the older codes for Hebrew and Indonesian. A name with no
    // language part, such as "_", counts as English, but an unknown language gives Unknown.
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        { "en_US.UTF-8", "English" }, { "en", "English" }, { "C", "English" }, { "C.UTF-8", "English" },
        { "POSIX", "English" }, { "", "English" }, { "de_DE@euro", "German" }, { "FR_fr", "French" },
        { "zh_CN.UTF-8", "ChineseSimplified" }, { "zh_SG", "ChineseSimplified" }, { "zh-Hans", "ChineseSimplified" },
        { "zh_TW.Big5", "ChineseTraditional" }, { "zh_HK", "ChineseTraditional" }, { "zh-Hant-CN", "ChineseTraditional" },
        { "zh", "Chinese" }, { "pt_BR", "Portuguese" }, { "ja_JP.eucJP", "Japanese" }, { "ko_KR", "Korean" },
        { "ar_EG", "Arabic" }, { "he_IL", "Hebrew" }, { "iw_IL", "Hebrew" }, { "id_ID", "Indonesian" },
        { "in_ID", "Indonesian" }, { "nb_NO", "Norwegian" }, { "sr_RS@latin", "SerboCroatian" },
        { "tr_TR", "Turkish" }, { "th_TH", "Thai" }, { "vi_VN", "Vietnamese" }, { "ru_RU", "Russian" },
        { "uk_UA", "Ukrainian" }, { "hu_HU", "Hungarian" }, { "es_MX", "Spanish" }, { "it_IT", "Italian" },
        { "xx_YY", "Unknown" }, { "_", "English" }, { "@", "English" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::LanguageForLocale(c.locale), c.name) << c.locale;
}

// Sets environment variables for one test and puts them back.
class EnvScope final {
public:
    // The old value is saved on the first call for a name only, so setting a name twice still
    // restores what was there before the test. It is copied because setenv may invalidate the
    // pointer from getenv.
    void Set(const char* name, const char* value)
    {
        if (std::find_if(m_saved.begin(), m_saved.end(), [&](auto& s) { return s.first == name; }) == m_saved.end()) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Device is reset after the variables are back, so that no language taken from the test's
    // values reaches the next case.
    ~EnvScope()
    {
        for (auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        Device::ResetForTests();
    }

private:
    // An empty optional marks a variable that was not set, which must be unset again and not set
    // to an empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(PlatformDevice, SystemLanguageComesFromTheEnvironmentInPosixOrder)
{
    // LC_ALL beats LC_MESSAGES, which beats LANG; with none of them set the answer is English.
    const struct {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        { "ja_JP", "de_DE", "fr_FR", "Japanese" },
        { nullptr, "de_DE", "fr_FR", "German" },
        { "", "", "fr_FR", "French" },
        { nullptr, nullptr, nullptr, "English" },
    };
    for (const auto& c : cases) {
        EnvScope env;
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        Device::ResetForTests();
        EXPECT_EQ(Device::SystemLanguage(), c.expected);
    }
    // The loop's last EnvScope has already restored the environment, so this answer comes from the
    // setter.
    Device::SetSystemLanguage("ChineseTraditional");
    EXPECT_EQ(Device::SystemLanguage(), "ChineseTraditional");
}

TEST_F(PlatformDevice, ScreenDefaultsAndSettings)
{
    EXPECT_EQ(Device::ScreenWidth(), 1280);
    EXPECT_EQ(Device::ScreenHeight(), 720);
    EXPECT_EQ(Device::SafeArea(), (Rect { 0, 0, 1280, 720 }));

    Device::SetScreenSize(2340, 1080);
    EXPECT_EQ(Device::SafeArea(), (Rect { 0, 0, 2340, 1080 })) << "the safe area follows the screen until set";
    // From here on the safe area is fixed, and the wider screen set next leaves it alone.
    Device::SetSafeArea({ 126, 0, 2088, 1080 });
    Device::SetScreenSize(2400, 1080);
    EXPECT_EQ(Device::SafeArea(), (Rect { 126, 0, 2088, 1080 }));

    LogCapture log;
    // One bad side rejects the whole call: the valid 1080 and 1920 are not taken either, and each
    // call logs a warning.
    Device::SetScreenSize(0, 1080);
    Device::SetScreenSize(1920, -1);
    EXPECT_EQ(Device::ScreenWidth(), 2400);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);

    Device::SetDpi(0);
    EXPECT_EQ(Device::Dpi(), 160);
    Device::SetDpi(458);
    EXPECT_EQ(Device::Dpi(), 458);
}

TEST_F(PlatformDevice, DescriptiveFactsAreSettable)
{
    EXPECT_EQ(Device::Model(), "Headless");
    EXPECT_EQ(Device::Platform(), "LinuxPlayer");
    // These two depend on the host machine, so no exact value can be expected.
    EXPECT_FALSE(Device::OperatingSystem().empty());
    EXPECT_GT(Device::SystemMemorySize(), 0);
    Device::SetModel("Pixel 7");
    Device::SetOperatingSystem("Android OS 13 / API-33");
    Device::SetPlatform("Android");
    Device::SetSystemMemorySize(7777);
    EXPECT_EQ(Device::Model(), "Pixel 7");
    EXPECT_EQ(Device::OperatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(Device::Platform(), "Android");
    EXPECT_EQ(Device::SystemMemorySize(), 7777);
    Device::ResetForTests();
    EXPECT_EQ(Device::Model(), "Headless");
}

}

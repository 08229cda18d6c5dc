/*
 * Checks the sign-in panel of the loading scene through its own controls. Stored values go in
 * before Load, because the panel is filled from them; the test then changes controls and confirms
 * with DebugLogin, and reads the outcome back from PlayerPrefs, Settings, NetAPI and the language
 * classes. The callback replaced in Confirm only counts, so no start-up follows a confirm.
 */
#include "game/quest/FTECommand.h"
#include "content/LanguageManager.h"
#include "game/player/AccountProxy.h"
#include "net/transport/NetAPI.h"
#include "tests/app/LoadingSceneFixture.h"
#include <optional>

using apptest::LoadingSceneFixture;

namespace {

class DevLoginPanel : public LoadingSceneFixture {
protected:
    void TearDown() override
    {
        LoadingSceneFixture::TearDown();
        NetAPI::Reset();
        // A static flag that the tutorial test's load turns on; it would otherwise carry over into
        // later tests.
        FTECommand::SkipFTE = false;
    }
    // Confirms without starting anything: only the callback's call is counted.
    void Confirm()
    {
        // Login() is looked up on each call, so the callback is set on the panel that is current
        // after the latest Load.
        Login()->callback = [this] { ++confirmed; };
        Login()->DebugLogin();
    }
    int confirmed { 0 };
};

TEST_F(DevLoginPanel, TheStoredServerSetIsSelectedWhenItIsOneOfTheFour)
{
    struct Case {
        std::optional<std::string> stored;
        std::string selected;
    };
    // A stored name counts only if the list has it: nothing stored and the unknown "qa" both end
    // at "beta", although "dev" is the first entry.
    const Case cases[] = { { std::nullopt, "beta" }, { "qa", "beta" }, { "stage", "stage" }, { "dev", "dev" }, { "prod", "prod" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        engine::PlayerPrefs::DeleteKey("port");
        if (c.stored)
            engine::PlayerPrefs::SetString("port", *c.stored);
        Load();
        auto list = Login()->popServer.Get();
        EXPECT_EQ(list->Items(), (std::vector<std::string> { "dev", "beta", "stage", "prod" }));
        EXPECT_EQ(list->Value(), c.selected);
        Confirm();
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString("port"), c.selected) << "the choice is stored";
        // The counter belongs to the fixture, not to the panel, so without this the second pass
        // would read 2.
        confirmed = 0;
    }
}

TEST_F(DevLoginPanel, ConfirmingSelectsTheServerSetAndTheLanguage)
{
    Load();
    ASSERT_TRUE(Login()->SelectServer("dev"));
    EXPECT_FALSE(Login()->SelectServer("qa")) << "only the four sets";
    // The refused "qa" leaves the earlier choice in place.
    EXPECT_EQ(Login()->popServer.Get()->Value(), "dev");
    auto languages = Login()->popLan.Get();
    EXPECT_EQ(languages->Items().size(), 14u);
    EXPECT_EQ(languages->SelectedIndex(), 0) << "en";
    // The enum value serves as the row index, so the list has to keep the order of
    // LanguageConstants.
    languages->Select(static_cast<int>(LanguageConstants::de));
    // Puts NetAPI back first, so the port read below is the one the confirm wrote and not one left
    // by SelectServer.
    NetAPI::Reset();
    Confirm();
    EXPECT_EQ(NetAPI::LINE_PORT, "7800") << "the dev set's line port";
    EXPECT_EQ(LanguageManager::currentLanguage(), LanguageConstants::de);
    EXPECT_EQ(ZR::I18N::I18n::lang, "de");
    EXPECT_FALSE(Login()->Object()->ActiveSelf());
}

TEST_F(DevLoginPanel, ChangingATestIdForgetsTheStoredAccount)
{
    struct Case {
        const char* device;
        const char* user;
        bool forgotten;
    };
    // Compared with the stored "phone-1" and "77": equal ids keep the account, and a change in
    // either one alone is enough to forget it.
    const Case cases[] = { { "phone-1", "77", false }, { "phone-2", "77", true }, { "phone-1", "78", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.user);
        Settings::SetTestMobileId("phone-1");
        Settings::SetTestUserId("77");
        // Seeded again on each pass, because a forgetting case leaves 0 and an empty id behind.
        AccountProxy::SetUserID(1001);
        AccountProxy::SetOrgMobileID("org-1");
        Load();
        EXPECT_EQ(Login()->lblName.Get()->Value(), "phone-1") << "filled from the stored ids";
        EXPECT_EQ(Login()->lblUser.Get()->Value(), "77");
        Login()->lblName.Get()->SetValue(c.device);
        Login()->lblUser.Get()->SetValue(c.user);
        Confirm();
        EXPECT_EQ(AccountProxy::UserID(), c.forgotten ? 0 : 1001);
        EXPECT_EQ(AccountProxy::OrgMobileID(), c.forgotten ? "" : "org-1");
        // The typed ids are stored in every case, whether or not the account was forgotten.
        EXPECT_EQ(Settings::testMobileId(), std::optional<std::string>(c.device));
        EXPECT_EQ(Settings::testUserId(), std::optional<std::string>(c.user));
    }
}

TEST_F(DevLoginPanel, TheTutorialSwitchIsStoredAndRead)
{
    engine::PlayerPrefs::SetInt("skipFTE", 1);
    Load();
    EXPECT_TRUE(Login()->skipFTE.Get()->Value());
    EXPECT_TRUE(FTECommand::SkipFTE);
    Login()->skipFTE.Get()->SetValue(false);
    // This call carries the toggle's value into both the static flag and the preference.
    Login()->SwitchSkipFTE();
    EXPECT_FALSE(FTECommand::SkipFTE);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("skipFTE", -1), 0);
}

TEST_F(DevLoginPanel, AHeadlessConfirmRunsEveryTimeThePanelShows)
{
    int shown = 0;
    // The hook is static and receives the panel being shown, so setting it once covers both loads.
    DevLogin::AutoConfirm = [&](DevLogin& panel) {
        ++shown;
        panel.callback = [] { };
        panel.DebugLogin();
    };
    Load();
    Load();
    EXPECT_EQ(shown, 2) << "a soft restart loads the screen again";
    EXPECT_FALSE(Login()->Object()->ActiveSelf());
}

}

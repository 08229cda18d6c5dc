// The settings hub and the language page: the entries and the pages they open, the
// leaderboard's castle level, the server clock, and saving a language.
#include "tests/game/player/settings/SettingsFixture.h"
#include "content/tables/GDS.h"
#include "content/text/ZRRTL.h"
#include "game/player/GameSupportManager.h"
#include "core/time/Settings.h"
#include "engine/platform/SystemServices.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "platform/native/ZRHuawei.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/player/settings/SettingsDialog.h"
#include "game/player/settings/SettingsLanguageView.h"
#include "tests/support/LogCapture.h"

namespace settingstest {
namespace {

// Checks the settings hub and the language page in a real window by calling their click handlers
// and reading the labels, the current page id, the alerts and the opened URLs. The hub tests start
// from reset system services because they compare the whole list of opened URLs. Tests that loop
// over cases share one scene, so a round hides the window and settles before the next one opens
// it. Saving another language restarts the game and takes the scene with it, so that case stands
// last in its table and ends the test.
class SettingsHubTest : public SettingsTest {
public:
    void SetUp() override
    {
        SettingsTest::SetUp();
        engine::SystemServices::ResetForTests();
    }
    std::shared_ptr<SettingsDialog> OpenHub() { return Open<SettingsDialog>(ContentID::SETTINGS_CONTENT); }
};

TEST_F(SettingsHubTest, TheHubShowsItsEntriesTheUserIdTheLanguageAndTheSupportAddress)
{
    auto hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(Title(), "common.settings");
    // Each pair is the text shown and the text expected. The expected texts are mostly bare text
    // keys, so a label wired to the wrong key fails; the user id adds the fixture's 1001, and the
    // support line wraps the address in colour and underline codes.
    const std::vector<std::pair<std::string, std::string>> labels { { Text(hub->lblAccount), "settings.ui.account" },
        { Text(hub->lblOption), "settings.ui.option" }, { Text(hub->lblSearch), "settings.ui.search" },
        { Text(hub->lblBlockUser), "settings.ui.block.user" }, { Text(hub->lblHowtoPlay), "settings.ui.howtoplay" },
        { Text(hub->lblLeaderBoard), "settings.ui.leader.board" }, { Text(hub->lblNotifications), "settings.ui.notifications" },
        { Text(hub->lblLanguage), "common.language" }, { Text(hub->lblUserID), "common.userid: 1001" },
        { Text(hub->lblSupportEmail), "[242217]common.support.email: [00519D][u]" + GameSupportManager::SupportMail() + "[/u]" } };
    for (const auto& [shown, expected] : labels)
        EXPECT_EQ(shown, expected);
    // The icon's sprite is named by the language code, and the fixture has set English.
    EXPECT_EQ(hub->language_icon.Get()->SpriteName(), "en");
    hub->OnClickSupportEmail();
    ASSERT_EQ(engine::SystemServices::OpenedURLs().size(), 1u);
    // Only the start is compared, so the link may carry more after the address.
    EXPECT_EQ(engine::SystemServices::OpenedURLs()[0].rfind("mailto:" + GameSupportManager::SupportMail(), 0), 0u);
}

TEST_F(SettingsHubTest, WithThePartnerSdkTheAchievementAndLanguageEntriesShowItsPages)
{
    // Puts the static flag back on every way out, including a failed ASSERT that returns early.
    // Left on, it would give the later tests the partner's look.
    struct Reset {
        ~Reset() { ZRHuawei::supportYsdk = false; }
    } reset;
    ZRHuawei::supportYsdk = true;
    for (const char* path : { "Textures/YsdkBbs", "Textures/YsdkVip" }) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        // Named by its own path, so the check on the picture can tell which of the two textures
        // was loaded.
        t->SetName(path);
        engine::Resources::Register<engine::Texture2D>(path, t);
    }
    auto hub = OpenHub();
    ASSERT_TRUE(hub);
    // Both labels are fixed Chinese texts and not text keys, although the language is English.
    EXPECT_EQ(Text(hub->lblAchievement), "论坛");
    EXPECT_EQ(Text(hub->lblLanguage), "霸服特权");
    struct Case {
        // A plain pointer borrowed from the hub's widget. It stays valid because nothing in the
        // loop closes the hub.
        engine::UIWidget* replaced;
        const char* texture;
    };
    const Case cases[] = { { hub->achievementBg.Get().get(), "Textures/YsdkBbs" }, { hub->language_icon.Get().get(), "Textures/YsdkVip" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texture);
        ASSERT_TRUE(c.replaced);
        // The entry's own widget is switched off but stays in the scene, and the partner's picture
        // hangs under it as a child.
        EXPECT_FALSE(c.replaced->Enabled());
        auto picture = c.replaced->ObjectPtr()->Find("ysdk_picture");
        ASSERT_TRUE(picture);
        auto texture = picture->GetComponent<engine::UITexture>();
        ASSERT_TRUE(texture);
        // The registered texture is 1 by 1, so 148 is a size the page sets and not one taken from
        // the image.
        EXPECT_EQ(texture->Width(), 148);
        EXPECT_EQ(texture->Height(), 148);
        // With the same depth the picture takes the replaced widget's place in the drawing order.
        EXPECT_EQ(texture->Depth(), c.replaced->Depth());
        ASSERT_TRUE(texture->MainTexture());
        EXPECT_EQ(texture->MainTexture()->Name(), c.texture);
    }
    auto touch = hub->language_icon.Get()->ObjectPtr()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(touch);
    // The touch area has a size of its own, 40 by 142, and does not follow the 148 by 148 picture.
    EXPECT_EQ(touch->Size().x, 40);
    EXPECT_EQ(touch->Size().y, 142);
}

TEST_F(SettingsHubTest, WithoutThePartnerSdkTheEntriesKeepTheirOwnLook)
{
    auto hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_NE(Text(hub->lblAchievement), "论坛");
    ASSERT_TRUE(hub->achievementBg.Get());
    EXPECT_TRUE(hub->achievementBg.Get()->Enabled());
    // The child is looked up by the same name as in the test above; without the partner flag it
    // must not be created at all.
    EXPECT_FALSE(hub->achievementBg.Get()->ObjectPtr()->Find("ysdk_picture"));
}

TEST_F(SettingsHubTest, TheServerClockIsWrittenAtOnceThenEverySecondUntilTheHubCloses)
{
    Settings::SetServerTime(1767225600); // 01/01/2026 00:00:00
    auto hub = OpenHub();
    ASSERT_TRUE(hub);
    const std::string first = Text(hub->lblServerTime);
    // The expected prefix stops before the last digit, so any second from 00:00:00 to 00:00:09
    // passes and time spent opening the page does no harm.
    EXPECT_EQ(first.rfind("[242217]common.server_time: [00519D]01/01/2026 00:00:0", 0), 0u) << first;
    EXPECT_NE(first.find("(UTC+0)"), std::string::npos);
    Advance(1.0, 0.25);
    EXPECT_NE(Text(hub->lblServerTime), first);
    // The weak pointer is taken before the local one is dropped. If hub were still held here, the
    // view would stay alive and the last check could not pass.
    engine::Weak<SettingsDialog> weak(hub);
    hub.reset();
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    // Once the window is hidden nothing may keep the view alive, the clock that rewrites the label
    // included.
    EXPECT_FALSE(weak.Get());
}

TEST_F(SettingsHubTest, EachEntryOpensItsPageInTheSameWindow)
{
    struct Case {
        // A pointer to a member function, so that one loop can call a different handler for each
        // row.
        void (SettingsDialog::*click)();
        const char* page;
    };
    const Case cases[] = {
        { &SettingsDialog::OnClickAccount, "settings_account" },
        { &SettingsDialog::OnClickOptions, "settings_options_content" },
        { &SettingsDialog::OnClickNotifications, "settings_notifications" },
        { &SettingsDialog::OnClickLanguage, "settings_language" },
        { &SettingsDialog::OnClickAchievement, "settings_content" },
        { &SettingsDialog::OnClickHowToPlay, "settings_content" },
    };
    auto hub = OpenHub();
    ASSERT_TRUE(hub);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ((*hub).*c.click)();
        Settle();
        EXPECT_EQ(Window()->CurrentContentId(), c.page);
        // Achievement and how to play leave the hub in place, so there is no page to go back from.
        // Calling BackWindow then would leave the hub, and the next click needs it.
        if (Window()->CurrentContentId() != "settings_content") {
            Window()->BackWindow();
            Settle();
        }
    }
    // Comparing the whole list also shows that none of the other entries opened a URL.
    EXPECT_EQ(engine::SystemServices::OpenedURLs(), std::vector<std::string> { GameSupportManager::SocialPage() }) << "how to play";
}

TEST_F(SettingsHubTest, TheLeaderboardOpensFromTheConfiguredCastleLevel)
{
    struct Case {
        const char* config;
        int32_t castle;
        bool opens;
    };
    // Each pair sits on both sides of a limit. Without a configured value 6 opens and 5 does not;
    // with 9 configured, 9 opens and 8 does not, so reaching the level is enough.
    const Case cases[] = {
        { nullptr, 6, true },
        { nullptr, 5, false },
        { "ID,KEY,CONTENT\n104010,leaderboard_unlock_level,9\n", 9, true },
        { "ID,KEY,CONTENT\n104010,leaderboard_unlock_level,9\n", 8, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.castle));
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(std::string(GDSManager::NAME));
        // A new manager for each case, so a configured 9 cannot carry over. The old one is removed
        // from the facade first, and the new text is set before the manager is registered.
        gds = std::make_shared<GDSManager>();
        if (c.config)
            gds->SetGDSText(GDS::GDS_gameconfig, c.config);
        facade.RegisterProxy(gds);
        SetCastle(c.castle);
        auto hub = OpenHub();
        ASSERT_TRUE(hub);
        journal->lastShown = {};
        hub->OnClickLeaderboard();
        Settle();
        EXPECT_EQ(Window()->CurrentContentId() == "settings_rank", c.opens);
        auto alert = Alert();
        // Exactly one of the two must happen: the page opens or the alert shows.
        EXPECT_EQ(alert != nullptr, !c.opens);
        if (alert) {
            EXPECT_EQ(alert->desc, "alert.warning.rank.limitlevel");
            EXPECT_EQ(alert->title, "");
            EXPECT_EQ(alert->flag, 2);
            EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
            // Closed by hand, so that the alert does not stand over the window in the next round.
            ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
        }
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

class LanguagePageTest : public SettingsTest {
public:
    std::shared_ptr<SettingsLanguageView> OpenLanguage()
    {
        OpenHubThenLanguage();
        return Current<SettingsLanguageView>();
    }
    // Going through the hub gives the window a page to return to. Saving an unchanged language
    // goes back, and the test expects to land on the hub.
    void OpenHubThenLanguage()
    {
        Open<SettingsDialog>(ContentID::SETTINGS_CONTENT);
        Window()->ShowContent(std::string(ContentID::SETTINGS_LANGUAGE), {});
        Settle();
    }
    // The buttons are found by object name, which is the language code, such as "de".
    static std::shared_ptr<engine::SceneObject> ButtonOf(const SettingsLanguageView& page, std::string_view code)
    {
        return page.buttons.Get()->Find(code);
    }
    static bool SaveEnabled(const SettingsLanguageView& page) { return Enabled(page.btnSave.Get()); }
};

TEST_F(LanguagePageTest, SavingGoesBackForNoneOrTheSameLanguageAndRestartsForAnother)
{
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        bool saveEnabled;
        bool restarts;
    };
    // The last tap decides: after "de" then "en" the choice equals the current language again, so
    // saving stays disabled. The restarting case has to be last, because the loop returns there.
    const Case cases[] = {
        { "none tapped", {}, false, false },
        { "the same language", { "en" }, false, false },
        { "another then the same again", { "de", "en" }, false, false },
        { "another", { "de" }, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, since "same" and "another" are judged against English.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        auto page = OpenLanguage();
        ASSERT_TRUE(page);
        EXPECT_EQ(Title(), "common.language");
        EXPECT_FALSE(SaveEnabled(*page)) << "disabled on opening";
        for (const auto& code : c.taps)
            page->OnClickLanguage(ButtonOf(*page, code));
        EXPECT_EQ(SaveEnabled(*page), c.saveEnabled);
        if (!c.taps.empty()) {
            // Only the last tap counts for the marker too: after "de" then "en" it must stand at
            // "en".
            EXPECT_EQ(page->select_effect.Get()->Object()->LocalPosition().x, ButtonOf(*page, c.taps.back())->LocalPosition().x);
        }
        // Raised beforehand so that a restart can be seen: the flag falls to false when the game
        // starts over and stays true when the page merely goes back.
        Settings::InitDone = true;
        // Called directly and not through the button, so the cases with saving disabled run the
        // handler as well.
        page->OnSwitch();
        EXPECT_EQ(!Settings::InitDone, c.restarts);
        if (c.restarts) {
            EXPECT_EQ(LanguageManager::currentLanguage(), LanguageConstants::de);
            EXPECT_EQ(engine::PlayerPrefs::GetString("lan"), "de");
            return; // the restart took the scene
        }
        Settle();
        EXPECT_EQ(Window()->CurrentContentId(), "settings_content") << "back to the hub";
        EXPECT_EQ(LanguageManager::currentLanguage(), LanguageConstants::en);
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(LanguagePageTest, OpeningMarksTheCurrentLanguageAndTheToggleOnlyRelabels)
{
    // Not the fixture's English, so a marker left at the default language's button would fail.
    LanguageManager::SetCurrentLanguage(LanguageConstants::it);
    auto page = OpenLanguage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->select_effect.Get()->Object()->LocalPosition().x, ButtonOf(*page, "it")->LocalPosition().x);
    EXPECT_EQ(page->select_effect.Get()->Object()->LocalPosition().y, ButtonOf(*page, "it")->LocalPosition().y);
    // The marker and the buttons stand in one frame, so it is drawn on the button.
    EXPECT_EQ(page->select_effect.Get()->Object()->Position().x, ButtonOf(*page, "it")->Position().x);
    EXPECT_EQ(page->select_effect.Get()->Object()->Position().y, ButtonOf(*page, "it")->Position().y);
    EXPECT_EQ(Text(page->lblSave), "common.save");
    auto toggle = page->translation.Get();
    toggle->SetValue(!toggle->Value());
    EXPECT_EQ(Shown(page->lblOn.Get()), toggle->Value());
    EXPECT_EQ(Shown(page->lblOff.Get()), !toggle->Value());
    // Flipping the toggle changes which of its two labels is shown and must leave the language
    // alone.
    EXPECT_EQ(LanguageManager::currentLanguage(), LanguageConstants::it);
}

TEST_F(LanguagePageTest, RightToLeftMirrorsTheButtonsAndMirrorsBackTheArabicAndPersianNames)
{
    struct Case {
        LanguageConstants language;
        float buttonScale;
        float arabicLabelScale;
        bool shaped;
    };
    // With ar the button is scaled by -1 and the Arabic label by -1 again, and -1 times -1 is 1,
    // so the name is not mirrored by its button. With en both stay at 1.
    const Case cases[] = { { LanguageConstants::en, 1, 1, true }, { LanguageConstants::ar, -1, -1, false }, { LanguageConstants::fa, -1, -1, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageManager::Code(c.language)));
        LanguageManager::SetCurrentLanguage(c.language);
        auto page = OpenLanguage();
        ASSERT_TRUE(page);
        for (const char* code : { "ar", "fa", "de" }) {
            auto button = ButtonOf(*page, code);
            auto label = button->GetComponentInChildren<engine::UILabel>(true);
            // Made into a string first, because comparing the two char pointers would compare
            // addresses and not the text.
            const bool rtlName = std::string(code) != "de";
            EXPECT_EQ(button->LocalScale().x, c.buttonScale) << code;
            EXPECT_EQ(label->Object()->LocalScale().x, rtlName ? c.arabicLabelScale : 1.0f) << code;
            const std::string name = LanguageManager::GetLangName(code);
            // The && binds before the ?:, so a name is converted when both conditions hold. Arabic
            // and Persian names are shaped under English and left raw under ar and fa, and "de" is
            // never converted.
            EXPECT_EQ(label->Text(), rtlName && c.shaped ? ZRRTL::Convert(name) : name) << code;
        }
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(LanguagePageTest, AButtonNamedByNoLanguageIsSkippedAndLogged)
{
    // Replaces the fixture's template for this page, so it has to be registered before the page
    // opens. The usual page is built first, because the extra button hangs under its button list.
    engine::Resources::RegisterTemplate(FrameTemplates::ContentPath(ContentID::SETTINGS_LANGUAGE), [](const std::shared_ptr<engine::SceneObject>& root) {
        SettingsBuild::BuildLanguage(root);
        auto odd = engine::SceneObject::Create("klingon", root->Find("languages/buttons"));
        SettingsBuild::Label(odd, "label")->SetText("kept");
    });
    // Starts before the page opens, since the odd button is met while opening.
    LogCapture log;
    auto page = OpenLanguage();
    ASSERT_TRUE(page);
    EXPECT_EQ(log.Count("klingon"), 1);
    // The text is unchanged, so the page skipped this button and did not write a name on it.
    EXPECT_EQ(ButtonOf(*page, "klingon")->GetComponentInChildren<engine::UILabel>(true)->Text(), "kept");
}

}
}

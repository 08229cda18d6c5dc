// The notification and option pages against the devserver: the toggles by the stored and
// server-kept switches, a server switch sending only its key and following the answer, the
// options stored and the channels muted, and the reset.
#include "tests/game/player/settings/SettingsFixture.h"
#include "content/sound/SoundManager.h"
#include "core/storage/FileSystem.h"
#include "core/time/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/settings/SettingsNotificationsView.h"
#include "game/catalogue/WebTranslation.h"
#include "game/player/settings/SettingsOptionsView.h"
#include "game/social/mail/MessageProxy.h"
#include "tests/support/LogCapture.h"

namespace settingstest {
namespace {

// Tests the notification page and the option page by flipping their toggles and reading what was
// stored, sent or muted. Notification switches come in two kinds: the timer is kept in the local
// preferences, while the other seven live in Settings::snsSwitch and go to the server as packet
// 13180, whose answer decides what the toggle shows. The option page works on preferences alone
// and passes music and sound on to the SoundManager. The slots are static and outlast a test, so
// they are zeroed before and after each one.
class NotificationsPageTest : public SettingsTest {
public:
    void SetUp() override
    {
        SettingsTest::SetUp();
        Settings::snsSwitch.fill(0);
    }
    void TearDown() override
    {
        Settings::snsSwitch.fill(0);
        SettingsTest::TearDown();
    }
    std::shared_ptr<SettingsNotificationsView> OpenPage() { return Open<SettingsNotificationsView>(ContentID::SETTINGS_NOTIFICATIONS); }
    // "1" for a toggle on, "0" off, in the page's order, with its label pair checked.
    static std::string Toggles(const SettingsNotificationsView& page)
    {
        // The switch table holds pointers to members, so one loop reads all the toggles in a fixed
        // order: the timer first, then the seven server slots.
        std::string out;
        for (const auto& s : SettingsNotificationsView::Switches()) {
            const bool on = (page.*s.toggle).Get()->Value();
            out += on ? '1' : '0';
            // EXPECT does not stop the helper, so the string is still returned and the failure
            // counts against the calling test.
            EXPECT_EQ(Shown((page.*s.on).Get()), on);
            EXPECT_EQ(Shown((page.*s.off).Get()), !on);
        }
        return out;
    }
};

TEST_F(NotificationsPageTest, TheTogglesShowTheStoredTimerAndTheServersSlots)
{
    struct Case {
        const char* stored; // "isTimeNotification"; null: absent
        std::array<int32_t, 7> slots;
        const char* toggles;
    };
    // The first digit is the timer, which is on when nothing is stored. The other seven follow the
    // slots, where exactly 1 means on: 2, 1, -1, 1, 0, 1, 7 gives 0101010.
    const Case cases[] = {
        { nullptr, { 0, 0, 0, 0, 0, 0, 0 }, "10000000" },
        { "0", { 1, 0, 1, 0, 1, 0, 1 }, "01010101" },
        { "1", { 2, 1, -1, 1, 0, 1, 7 }, "10101010" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggles);
        if (c.stored)
            engine::PlayerPrefs::SetInt("isTimeNotification", std::stoi(c.stored));
        else
            engine::PlayerPrefs::DeleteKey("isTimeNotification");
        // Filled in before the page opens, so that its toggles start from these values.
        Settings::snsSwitch = c.slots;
        auto page = OpenPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(Title(), "settings.notifications");
        EXPECT_EQ(Toggles(*page), c.toggles);
        EXPECT_EQ(page->height, 1050);
        EXPECT_EQ(Text(page->bonusTitle), "settings.notifications.bonus.title");
        EXPECT_EQ(Text(page->allianceWarDesc), "settings.notifications.alliance_war.desc");
        EXPECT_EQ(Text(page->socialOn), "common.on");
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(NotificationsPageTest, AServerSwitchSendsOnlyItsKeyAndFollowsTheAnswer)
{
    struct Case {
        const char* name;
        size_t index;
        const char* reply;
        const char* body;
        const char* toggles;
    };
    // The cases build on each other on one open page. World map stays on through the second and
    // third and goes off in the fourth, and bonus stays on from the third. An answer that sets
    // other keys too moves just the toggle that was flipped.
    const Case cases[] = {
        { "world map on, the server agrees", 1, R"({"worldmap":1})", R"({"worldmap":1})", "11000000" },
        { "alliance war on, the server says 0", 3, R"({"alliance_war":0})", R"({"alliance_war":1})", "11000000" },
        { "bonus on, an answer for others too", 7, R"({"buff":1,"social":1})", R"({"buff":1})", "11000001" },
        { "world map off again", 1, R"({"worldmap":0})", R"({"worldmap":0})", "10000001" },
        // The slot keeps its 0, and the toggle follows it.
        { "events on, the answer leaves it out", 6, R"({"resource":1})", R"({"event":1})", "10000001" },
    };
    auto page = OpenPage();
    ASSERT_TRUE(page);
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(13180, c.reply);
        // Index 0 is the timer, so index 7 is slot 6. The parentheses are needed because ->* binds
        // more weakly than the call to Get.
        auto toggle = (page.get()->*SettingsNotificationsView::Switches()[c.index].toggle).Get();
        ASSERT_TRUE(Handled(13180, [&] { toggle->SetValue(!toggle->Value()); }));
        EXPECT_EQ(Body(13180), c.body);
        EXPECT_EQ(Toggles(*page), c.toggles);
    }
    // World map went on and off again, so slot 0 is 0. Slots 3 and 4 are 1 from the social and
    // resource keys that came with answers to other switches, although their toggles did not move.
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 0, 0, 0, 1, 1, 0, 1 })) << "every key of the answers";
    EXPECT_EQ(log.Count("bonus notification: on"), 1);
}

TEST_F(NotificationsPageTest, ARefusedSwitchPutsTheStoredSettingBack)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    const std::string before = Toggles(*page);
    server.SetError(13180, 1, "no");
    auto toggle = (page.get()->*SettingsNotificationsView::Switches()[1].toggle).Get();
    toggle->SetValue(!toggle->Value());
    // The toggle moves at once, before the refusal has arrived; the pump below then waits for it
    // to go back.
    EXPECT_NE(Toggles(*page), before);
    EXPECT_TRUE(Pump([&] { return Toggles(*page) == before; })) << "the toggle shows a setting the server refused";
}

TEST_F(NotificationsPageTest, TheTimerSwitchIsStoredWithNoRequest)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    auto toggle = page->timerToggle.Get();
    // The expected value is an empty list of packet codes: this switch stays on the device.
    EXPECT_EQ(SentBy([&] { toggle->SetValue(false); }), std::vector<int32_t> {});
    EXPECT_FALSE(Settings::TimerNotificationOn());
    EXPECT_EQ(Toggles(*page), "00000000");
    toggle->SetValue(true);
    EXPECT_TRUE(Settings::TimerNotificationOn());
}

TEST_F(NotificationsPageTest, TheShadowMeasuresTheScrolledContent)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->content.Get()->SetLocalPosition({ 0, 100, 0 });
    auto shadow = page->shadow.Get();
    // With the content moved to y 100, top and bottom both read 100, and the height is the page's
    // own 1050.
    EXPECT_EQ(shadow->GetTopItemY(), 100);
    EXPECT_EQ(shadow->GetBottomItemY(), 100);
    EXPECT_EQ(shadow->GetBottomItemHeight(), 1050);
}

// Adds a SoundManager to the scene, since the tests read the channels' mute state from it. It is
// made after the base has set up the scene, gets one frame to start, and is destroyed before the
// base tears down.
class OptionsPageTest : public SettingsTest {
public:
    void SetUp() override
    {
        SettingsTest::SetUp();
        m_sound = engine::SceneObject::Create("SoundManager");
        m_sound->AddComponent<SoundManager>();
        app.Step();
    }
    void TearDown() override
    {
        // The object may already be gone, as a restart can take the scene, so it is not destroyed
        // twice.
        if (!m_sound->IsDestroyed())
            engine::SceneObject::DestroyImmediate(m_sound);
        SettingsTest::TearDown();
    }
    std::shared_ptr<SettingsOptionsView> OpenPage() { return Open<SettingsOptionsView>(ContentID::SETTINGS_OPTIONS_CONTENT); }
    static std::string Toggles(const SettingsOptionsView& page)
    {
        std::string out;
        // The order is music, sound, adviser, the same as in Stored, so the two strings can be
        // read digit by digit.
        for (const auto* t : { &page.music, &page.sound, &page.adviser })
            out += t->Get()->Value() ? '1' : '0';
        return out;
    }
    static std::string Stored()
    {
        std::string out;
        // A dash marks a key that was never written, which keeps "absent" apart from a stored 0.
        // The default 9 would show up as an odd digit.
        for (auto key : { "music_toggle", "sound_toggle", "adviser_toggle" })
            out += engine::PlayerPrefs::HasKey(key) ? std::to_string(engine::PlayerPrefs::GetInt(key, 9)) : "-";
        return out;
    }
    static std::string Muted()
    {
        auto& sound = SoundManager::Instance();
        // Background music comes first, then the effects: "10" is music muted and effects audible.
        return std::string(sound.IsChannelMuted("bgm") ? "1" : "0") + (sound.IsChannelMuted("sound_effect") ? "1" : "0");
    }

private:
    std::shared_ptr<engine::SceneObject> m_sound;
};

TEST_F(OptionsPageTest, EmptyPreferencesShowEverythingOnAndLeaveTheChannelsAlone)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Title(), "settings.options");
    EXPECT_EQ(Toggles(*page), "111");
    // Opening the page must not write the defaults back; the toggles are on simply because no key
    // exists.
    EXPECT_EQ(Stored(), "---");
    EXPECT_EQ(Muted(), "00");
    EXPECT_EQ(Text(page->lblResetTip), "common.clear.tips");
    EXPECT_EQ(Text(page->adviserDesc), "common.adviser.tips");
}

TEST_F(OptionsPageTest, TheShadowMeasuresTheScrolledContent)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->content.Get()->SetLocalPosition({ 0, 100, 0 });
    auto shadow = page->shadow.Get();
    // The top is 60 less than the content's y: 100 gives 40. The bottom follows the content
    // unchanged.
    EXPECT_EQ(shadow->GetTopItemY(), 40);
    EXPECT_EQ(shadow->GetBottomItemY(), 100);
    EXPECT_EQ(shadow->GetBottomItemHeight(), 730);
}

TEST_F(OptionsPageTest, AChangeIsStoredAndMutesItsChannelAtOnce)
{
    struct Case {
        const char* name;
        engine::Weak<engine::UIToggle> SettingsOptionsView::*toggle;
        const char* stored;
        const char* muted;
    };
    // State adds up from row to row. Adviser has no channel, so "11" stays as it was, and turning
    // music on again stores 1 and clears its own mute alone, giving "100" and "01".
    const Case cases[] = {
        { "music off", &SettingsOptionsView::music, "0--", "10" },
        { "sound off", &SettingsOptionsView::sound, "00-", "11" },
        { "adviser off", &SettingsOptionsView::adviser, "000", "11" },
        { "music on", &SettingsOptionsView::music, "100", "01" },
    };
    auto page = OpenPage();
    ASSERT_TRUE(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto toggle = (page.get()->*c.toggle).Get();
        toggle->SetValue(!toggle->Value());
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Muted(), c.muted);
    }
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    // Written while the window is closed, so the next page has to read it: music is 1, sound is 0
    // and adviser is 7, which shows as "101".
    engine::PlayerPrefs::SetInt("adviser_toggle", 7);
    EXPECT_EQ(Toggles(*OpenPage()), "101") << "non-zero is on";
}

TEST_F(OptionsPageTest, TheWebTranslationIsOffUntilThePlayerTurnsItOnAndIsKeptWithThePreferences)
{
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Text(page->lblWebTranslation), "settings.options.webtranslation");
    auto toggle = page->webTranslation.Get();
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(WebTranslation::Chosen());
    // Looking at the page stores nothing; the key appears with the player's first choice.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(WebTranslation::PREFERENCE_KEY));
    toggle->SetValue(true);
    EXPECT_TRUE(WebTranslation::Chosen());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WebTranslation::PREFERENCE_KEY, 9), 1);
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    EXPECT_TRUE(OpenPage()->webTranslation.Get()->Value()) << "shown as chosen";
    // Turned off again so that the choice does not carry over to another test.
    WebTranslation::SetChosen(false);
}

TEST_F(OptionsPageTest, TheResetEmptiesTheLocalMailAndRestartsWithoutAsking)
{
    auto messages = std::make_shared<MessageProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(messages);
    // The checks that follow need something to delete, so the database is opened, an id is stored
    // and the folder is confirmed to exist before the reset.
    ASSERT_TRUE(messages->DB());
    messages->SetLocalMaxId(42);
    ASSERT_TRUE(FileSystem::IsExistDirectory(FileSystem::sub_sqlite_msg()));
    // Taken before the reset, because the check that uses it runs after the restart.
    const std::string key = messages->LocalMaxIdKey();
    auto page = OpenPage();
    ASSERT_TRUE(page);
    journal->lastShown = {};
    // Set to true so that the false at the end can come only from the restart.
    Settings::InitDone = true;
    page->OnReset();
    EXPECT_FALSE(Alert()) << "no confirmation";
    EXPECT_FALSE(FileSystem::IsExistDirectory(FileSystem::sub_sqlite_msg()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    EXPECT_FALSE(Settings::InitDone);
}

}
}

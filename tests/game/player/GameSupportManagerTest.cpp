// The support contact and the rating prompt: the mail link, the addresses as settings,
// and the rating check within a run, across soft restarts, new processes and versions.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/constants/ZRVersion.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemServices.h"
#include "game/player/GameSupportManager.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Stands in for the dialogs: it notes each requested frame as "window/content", so a test can
// count openings without any UI.
struct Shown final : ZR::MVC::Mediator {
    Shown() : Mediator("RateDialogs") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto show = std::dynamic_pointer_cast<ShowFrameNotication>(n))
                          lines.push_back(show->ID + "/" + show->ContentId);
                  } } };
    }
    std::vector<std::string> lines;
};

class GameSupportManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::SystemServices::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        // The manager is a singleton that outlives a test, so checks counted by an earlier test
        // would make the dialog open too soon in the next.
        GameSupportManager::Instance()->currCount = 0;
        Models(3);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        engine::PlayerPrefs::ResetForTests();
        GameSupportManager::Instance()->currCount = 0;
    }
    // The facade as a (soft) restart leaves it: fresh models, the configured count.
    void Models(int32_t rateCount)
    {
        // Emptying comes first so that no earlier model answers in place of the new ones. The
        // player is the fixture's own object registered again, which keeps a name or id set by a
        // test, while the recorder is a new one with no lines.
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n104011,app_rate_count," + std::to_string(rateCount) + "\n");
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(player);
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        shown = std::make_shared<Shown>();
        facade.RegisterMediator(shown);
    }
    // How many of count checks opened the dialog.
    int Checks(GameSupportManager& support, int count)
    {
        // Remembers the length instead of clearing the list, so the result covers just this call's
        // checks even when a test calls Checks several times on one recorder.
        const size_t before = shown->lines.size();
        for (int i = 0; i < count; ++i)
            support.CheckIfOpenAppRating();
        for (size_t i = before; i < shown->lines.size(); ++i)
            EXPECT_EQ(shown->lines[i], "show_rate_dialog/show_rate_content");
        return static_cast<int>(shown->lines.size() - before);
    }

    PlatformTempFolder folder;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<Shown> shown;
};

}

TEST_F(GameSupportManagerTest, TheRatedFlagIsKeyedByTheGameVersion)
{
    EXPECT_EQ(GameSupportManager::RatedFlagKey(ZRVersion::GAME_VERSION()), "HelpshiftRate_3.2.1");
    auto& support = *GameSupportManager::Instance();
    EXPECT_FALSE(support.isCurrentVersionRated());
    // The flag an earlier version left does not count for this one.
    engine::PlayerPrefs::SetInt("HelpshiftRate_3.2.0", 1);
    EXPECT_FALSE(support.isCurrentVersionRated());
    // The count is still 0 here and the limit is 3, so the third check opens the dialog although
    // version 3.2.0 carries a flag.
    EXPECT_EQ(Checks(support, 3), 1);
    // Opening the dialog is enough to set the flag; nothing in this test answers it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HelpshiftRate_3.2.1"), 1);
}

TEST_F(GameSupportManagerTest, TheNthCheckOfARunOpensTheDialogOnce)
{
    struct Case {
        const char* name;
        int32_t rateCount;
        std::vector<int> checksPerRun; // a new process between runs
        std::vector<int> opened;
    };
    // With limit 3, five checks open once and the next run's three open nothing, because the
    // stored flag outlasts the run. Runs of 2, 2 and 2 add up to six checks and still open
    // nothing, since each run counts from 0.
    const Case cases[] = {
        { "three in one run: the third opens, then never again", 3, { 5, 3 }, { 1, 0 } },
        { "switched off", 0, { 5 }, { 0 } },
        { "below 0 is off too", -1, { 5 }, { 0 } },
        { "two checks a run never reach three", 3, { 2, 2, 2 }, { 0, 0, 0 } },
        { "once: the first check", 1, { 1, 1 }, { 1, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the flag that the previous case stored; with it left in place a later case would
        // open nothing whatever its limit.
        engine::PlayerPrefs::DeleteAll();
        Models(c.rateCount);
        for (size_t run = 0; run < c.checksPerRun.size(); ++run) {
            // Resetting the preferences and building a new manager together act as a new process:
            // the count is lost, and the rated flag has to come back from what was stored.
            engine::PlayerPrefs::ResetForTests();
            GameSupportManager fresh;
            EXPECT_EQ(Checks(fresh, c.checksPerRun[run]), c.opened[run]) << "run " << run;
        }
    }
}

TEST_F(GameSupportManagerTest, TheCountSurvivesASoftRestart)
{
    auto& support = *GameSupportManager::Instance();
    EXPECT_EQ(Checks(support, 2), 0);
    // Two checks before the restart and one after it make three, so the dialog opens. Had the
    // count been kept in one of the replaced models, it would stand at 1 here.
    Models(3);
    EXPECT_EQ(Checks(support, 1), 1);
    EXPECT_EQ(GameSupportManager::Instance().get(), &support);
}

TEST_F(GameSupportManagerTest, TheSupportMailNamesThePlayerAndEscapesTheSubject)
{
    EXPECT_EQ(GameSupportManager::MailSubject("Ann", 1234567), "Hello Support, this is Ann [ID: 1234567]");
    player->playerVO->name = "Ann & Bob?";
    player->UserId = 1234567;
    ::setenv("ZR_SUPPORT_MAIL", "help@makers.example", 1);
    // The address is read from the environment during this call, so the variable has to be set
    // before it and can go right after.
    GameSupportManager::Instance()->ContactUsByEmail();
    ::unsetenv("ZR_SUPPORT_MAIL");
    // The subject must be escaped as a whole: a bare "&" in the name would end the subject field
    // of the link, so "Ann & Bob?" has to arrive as "Ann%20%26%20Bob%3F".
    EXPECT_EQ(engine::SystemServices::OpenedURLs(),
        (std::vector<std::string> { "mailto:help@makers.example?subject=Hello%20Support%2C%20this%20is%20Ann%20%26%20Bob%3F%20%5BID%3A%201234567%5D&body=" }));
}

TEST_F(GameSupportManagerTest, TheSocialPageIsASetting)
{
    ::setenv("ZR_SOCIAL_PAGE", "https://social.example/game", 1);
    GameSupportManager::Instance()->ContactUs();
    ::unsetenv("ZR_SOCIAL_PAGE");
    // With the variable gone the same call falls back to the built-in address, which shows that
    // the setting is looked up on each call and not kept from the first.
    GameSupportManager::Instance()->ContactUs();
    EXPECT_EQ(engine::SystemServices::OpenedURLs(), (std::vector<std::string> { "https://social.example/game", std::string(GameSupportManager::SUPPORT_URL) }));
}

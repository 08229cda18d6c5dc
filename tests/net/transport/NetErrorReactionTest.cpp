/*
 * Sends network error notifications and calls NetRTS directly, then compares what the fakes wrote
 * into one journal with the full expected list, order included. Settings::InitDone picks the side:
 * before start-up is done errors become loading alerts, afterwards in-game alerts or the screen
 * indicator. The fakes also keep the alerts they were given, so a test can press a button by
 * calling its callback. The journal grows until it is cleared, so tests clear it before the step
 * they want to look at.
 */
#include "tests/support/NetErrorFakes.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRWebSocket.h"
#include <chrono>

namespace neterror {
namespace {

using ZR::Net::ServerPacket;
using ZR::Net::ZRWebSocketErrors;
using S = ZRWebSocketErrors;

// The type selects the reaction: 1 is a result code, 4 demands an upgrade. The message "m" appears
// in no expected text, so a reaction that showed the server's own message would fail.
ServerPacket::Error ErrorOf(int32_t no, int32_t type)
{
    ServerPacket::Error e;
    e.error_no = no;
    e.error_type = type;
    e.error_msg = "m";
    return e;
}

// What a restart leaves in the journal, in this order. Tests append it to whatever a button does
// before restarting.
const std::vector<std::string> RESTART { "platform.storeRestarts?", "platform.closeFloatView", "platform.setEnterSence(0)", "platform.restart",
    "platform.clearIap", "sound.stopAll", "gds.clear", "filter.clear" };
const std::string CONNECT_ALERT = "alert([net.error.connect]|[common.warning]|3|6|[common.contact]|[common.restart]|cx|2)";

// Takes the first list by value, so the caller's list stays as it was and RESTART can be reused.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One state on one side of start-up. An empty expected list means that the error must cause no
// reaction, not that the row is unchecked.
struct Row {
    const char* name;
    ZRWebSocketErrors state;
    std::optional<ServerPacket::Error> error;
    bool inGame;
    std::vector<std::string> expected;
};

TEST_F(NetErrorTest, TheReactionTableBeforeAndAfterStartUp)
{
    // The in-game rows with ERROR_MSG begin with hide(alert) even when nothing follows, because
    // the open alert is closed before the kind of error is looked at. While loading, an error of
    // another kind leaves no trace.
    const std::vector<Row> rows {
        { "result code, loading", S::ERROR_MSG, ErrorOf(99999, 1), false,
            { "loading([common.warning]|[alert.notice.server.99999]|2|[common.contact]||c-|0)" } },
        { "force upgrade, loading", S::ERROR_MSG, ErrorOf(0, 4), false,
            { "loading([common.warning]|[alert.warning.forceupgrade]|6|[common.contact]|[common.upgrade]|cx|0)" } },
        { "other error kind, loading", S::ERROR_MSG, ErrorOf(5, 2), false, {} },
        { "result code, in game", S::ERROR_MSG, ErrorOf(99999, 1), true,
            { "hide(alert)", "alert([alert.server.error.message{errorcode=99999}]||1|2|||--|2)" } },
        { "force upgrade, in game", S::ERROR_MSG, ErrorOf(0, 4), true,
            { "hide(alert)", "alert([alert.warning.forceupgrade]|[common.warning]|3|6|[common.contact]|[common.upgrade]|cx|2)" } },
        { "other error kind, in game", S::ERROR_MSG, ErrorOf(5, 2), true, { "hide(alert)" } },
        { "no error record, in game", S::ERROR_MSG, std::nullopt, true, { "hide(alert)" } },
        { "trying to connect, loading", S::TRY_CONNECT, {}, false, {} },
        { "trying to connect, in game", S::TRY_CONNECT, {}, true, { "screen.show(0,1)" } },
        { "server closed, loading", S::SERVER_CLOSED, {}, false, {} },
        { "server closed, in game", S::SERVER_CLOSED, {}, true, {} },
        { "silence, loading", S::PING_PONG, {}, false, {} },
        { "silence, in game", S::PING_PONG, {}, true, { "screen.show(0,1)" } },
        { "connect failed, loading", S::CONNECT_FAILED, {}, false,
            { "loading([common.warning]|[net.error.connect]|6|[common.contact]|[common.try.again]|cx|0)" } },
        { "connect failed, in game", S::CONNECT_FAILED, {}, true, { "screen.show(0,1)" } },
        { "reconnect failed, loading", S::RECONNECT_FAILED, {}, false,
            { "loading([common.warning]|[net.error.connect]|6|[common.contact]|[common.restart]|cx|0)" } },
        { "reconnect failed, in game", S::RECONNECT_FAILED, {}, true, { "screen.restart(-999)", CONNECT_ALERT } },
        { "reconnected, loading", S::RECONNECT_SUCCESS, {}, false, Join({ "hide(alert)" }, RESTART) },
        { "reconnected, in game", S::RECONNECT_SUCCESS, {}, true, { "hide(alert)", "screen.restart(-999)", CONNECT_ALERT } },
        { "unknown, loading", S::UNKNOW, {}, false, {} },
        { "unknown, in game", S::UNKNOW, {}, true, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a newly registered facade, so that no reaction depends on the row before
        // it. The journal is cleared after the registration, which leaves only the reaction in it.
        ClearFacade();
        RegisterModels();
        fakes.journal.clear();
        Settings::InitDone = row.inGame;
        // The socket is null: the table checks what the player sees, and the states that retry a
        // connection must cope without one.
        Send(std::make_shared<NetErrorNotication>(nullptr, row.state, row.error));
        EXPECT_EQ(fakes.journal, row.expected);
    }
}

TEST_F(NetErrorTest, TheGameServerHangingUpDuringStartUpOffersTheRestart)
{
    // The reaction depends on whether the closed socket's URL is the game server's. Port 9 makes
    // it so, and port 8 stands for any other server.
    NetAPI::GAME_SERVER = "ws://127.0.0.1:9/websocket";
    const std::string restart = "loading([common.warning]|[net.error.connect]|6|[common.contact]|[common.restart]|cx|0)";
    struct Case {
        const char* url;
        bool inGame;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { "ws://127.0.0.1:9/websocket", false, { restart } },
        { "ws://127.0.0.1:8/websocket", false, {} }, // the line server may close after its reply
        { "ws://127.0.0.1:9/websocket", true, {} }, // in game the tick's socket check notices
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.inGame ? " in game" : " loading"));
        fakes.journal.clear();
        Settings::InitDone = c.inGame;
        // A real socket is needed here, as the handler reads the URL from it.
        auto socket = ZR::Net::ZRWebSocket::Create(c.url, false);
        Send(std::make_shared<NetErrorNotication>(socket, S::SERVER_CLOSED));
        EXPECT_EQ(fakes.journal, c.expected);
        socket->Close(true);
    }
    // GAME_SERVER was overwritten above and would otherwise stay so for later tests.
    NetAPI::Reset();
}

TEST_F(NetErrorTest, SilenceAndFailedConnectionsInGameRetryTheSocketTheyCameFrom)
{
    // Both states are tried on both sides of start-up. In game the socket goes from Init to
    // Reconnecting with one attempt; while loading it must stay untouched, since there the player
    // is asked or nothing happens.
    for (auto state : { S::PING_PONG, S::CONNECT_FAILED }) {
        for (bool inGame : { false, true }) {
            Settings::InitDone = inGame;
            auto socket = ZR::Net::ZRWebSocket::Create("ws://127.0.0.1:9/websocket", false);
            Send(std::make_shared<NetErrorNotication>(socket, state));
            EXPECT_EQ(socket->state(), inGame ? ZR::Net::ZRWebSocketState::Reconnecting : ZR::Net::ZRWebSocketState::Init);
            EXPECT_EQ(socket->ReconnectAttempts(), inGame ? 1 : 0);
            // Ends the retry that was just begun, so that it does not run on into the next round.
            socket->Close(true);
        }
    }
}

TEST_F(NetErrorTest, ALoadingAlertsButtonsHideItAndRestart)
{
    Send(std::make_shared<NetErrorNotication>(nullptr, S::RECONNECT_FAILED));
    ASSERT_EQ(fakes.loadingAlerts.size(), 1u);
    // A copy, so the callbacks can be called whatever happens to the list of alerts.
    AlertInfo info = fakes.loadingAlerts[0];
    fakes.journal.clear();
    // In this alert confirm is the contact button and cancel is the restart button, so it is the
    // cancel callback that restarts.
    info.confirmCallBack();
    EXPECT_EQ(fakes.journal, (Journal { "contact" }));
    fakes.journal.clear();
    info.cancelCallback();
    // The loading alert must be hidden before the restart begins.
    EXPECT_EQ(fakes.journal, Join({ "loading.hide" }, RESTART));
}

TEST_F(NetErrorTest, AFailedReconnectInGameClearsEveryBusyIndicatorFirst)
{
    auto trigger = engine::SceneObject::Create("button");
    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = trigger;
    // Without a delay one step is enough to bring the indicator up.
    vo->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator("13001", vo);
    app.Step();
    // The raw pointer stays valid because the trigger, which holds the component, lives to the end
    // of the test.
    auto* indicator = trigger->GetComponent<NetIndicator>().get();
    ASSERT_NE(indicator, nullptr);
    // Without this check the test would also pass if the indicator had never appeared.
    ASSERT_TRUE(indicator->IsShowing());
    Settings::InitDone = true;
    Send(std::make_shared<NetErrorNotication>(nullptr, S::RECONNECT_FAILED));
    EXPECT_FALSE(indicator->IsShowing());
    // The failed reconnect hides indicators but may leave them registered, and the manager is
    // shared by the whole process, so the entry is removed here.
    NetIndicatorManager::Instance().HideIndicator("13001");
}

// In game: a server result code by its own rule, and any other code by its own text
// when there is one, else the generic text with the code.
TEST_F(NetErrorTest, ResultCodesInGame)
{
    struct Case {
        int32_t code;
        bool translated;
        std::vector<std::string> expected;
    };
    // 10004 only reports the silence and opens no alert. 11004 is the one code here that closes
    // the open alert itself. Code 0 gets no special treatment and falls through to the generic
    // text like 99999.
    const std::vector<Case> cases {
        { 10004, false, { "player.silence" } },
        { 11004, false, { "hide(alert)", "alert([another.login.warning]|[common.warning]|3|6|[common.contact]|[common.restart]|cx|2)" } },
        { 13053, false,
            { "alert([alert.notice.paybuilding.time.notenough]|[common.notice]|1|6|[common.continue]|[common.cancel]|c-|2)" } },
        { 20064, false, { "alert([net.error.connect]|[common.warning]|3|2|[common.try.again]||c-|2)" } },
        { 99999, false, { "alert([alert.server.error.message{errorcode=99999}]||1|2|||--|2)" } },
        { 99999, true, { "alert([alert.notice.server.99999]||1|2|||--|2)" } },
        { 0, false, { "alert([alert.server.error.message{errorcode=0}]||1|2|||--|2)" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        fakes.journal.clear();
        fakes.translations.clear();
        // Whether a translation exists for the key decides between the code's own text and the
        // generic one, so it is registered just for the rows that want it.
        if (c.translated)
            fakes.translations.insert("alert.notice.server." + std::to_string(c.code));
        NetRTS::HandleSvrCode(c.code, "alert.notice.server." + std::to_string(c.code));
        EXPECT_EQ(fakes.journal, c.expected);
    }
}

TEST_F(NetErrorTest, ResultCodeButtonsDoWhatTheirCodeSays)
{
    // These codes have rules of their own that do not use the text key, so it can be empty. The
    // order of the calls fixes the indexes below: 0 is 13053, 1 is 20064 and 2 is 11004.
    NetRTS::HandleSvrCode(13053, "");
    NetRTS::HandleSvrCode(20064, "");
    NetRTS::HandleSvrCode(11004, "");
    ASSERT_EQ(fakes.alerts.size(), 3u);
    fakes.journal.clear();
    fakes.alerts[0].confirm();
    EXPECT_EQ(fakes.journal, (Journal { "quick(getanduse_item_content|items420)" }));

    fakes.journal.clear();
    fakes.alerts[2].confirm();
    EXPECT_EQ(fakes.journal, (Journal { "contact" }));

    fakes.journal.clear();
    // The callback restarts the game, so it runs from its own copy and not from inside the list of
    // alerts.
    auto forget = fakes.alerts[1].confirm;
    forget();
    // Trying again after 20064 is more than a reconnect: the account is reset first, then the
    // whole restart runs.
    EXPECT_EQ(fakes.journal, Join({ "account.reset" }, RESTART));
}

TEST_F(NetErrorTest, LoginElsewhereInGameReplacesTheOpenAlert)
{
    Settings::InitDone = true;
    Send(std::make_shared<NetErrorNotication>(nullptr, S::ERROR_MSG, ErrorOf(NetRTS::OTHER_LOGIN, 1)));
    // There are two hides: the first comes from the handler, as for every ERROR_MSG in game, and
    // the second from the rule for this code.
    EXPECT_EQ(fakes.journal,
        (Journal { "hide(alert)", "hide(alert)", "alert([another.login.warning]|[common.warning]|3|6|[common.contact]|[common.restart]|cx|2)" }));
}

TEST_F(NetErrorTest, ResultCodesDuringStartUp)
{
    // While loading, 20064 keeps its own text and button, but 13053 has no rule of its own here
    // and shows the text key it was given.
    NetRTS::HandleLoadingSvrCode(20064, "alert.notice.server.20064");
    NetRTS::HandleLoadingSvrCode(13053, "alert.notice.server.13053");
    EXPECT_EQ(fakes.journal,
        (Journal { "loading([common.warning]|[net.error.connect]|2|[common.try.again]||c-|0)",
            "loading([common.warning]|[alert.notice.server.13053]|2|[common.contact]||c-|0)" }));
    fakes.journal.clear();
    auto forget = fakes.loadingAlerts[0].confirmCallBack;
    forget();
    // Differs from the in-game button by loading.hide, which comes after the account reset and
    // before the restart.
    EXPECT_EQ(fakes.journal, Join({ "account.reset", "loading.hide" }, RESTART));
}

TEST_F(NetErrorTest, MaintenanceAndBanShowTheirLoadingAlerts)
{
    using namespace std::chrono;
    // With a fixed offset the expected times do not depend on the machine's time zone: 22:13:20
    // plus 3 hours is 01:13:20 on the next day.
    app.GetClock().SetLocalOffset(hours { 3 });
    Send(std::make_shared<NetErrorNotication>(NetErrorNotication::SERVER_MAINTANCE, 1700000000));
    // 2023-11-14 22:13:20 UTC, shown in local time.
    Send(std::make_shared<NetErrorNotication>(NetErrorNotication::FORBID_LOGIN, 1700000000));
    // A plain notification carries no time. It must still be handled and reads as time 0, shown
    // with the offset as 03:00:00 on 1970-01-01.
    Send(std::make_shared<ZR::MVC::Notification>(NetErrorNotication::FORBID_LOGIN));
    EXPECT_EQ(fakes.journal,
        (Journal { "loading([common.warning]|[common.svr.close]|2|[common.contact]||c-|0)",
            "loading([common.warning]|[common.ban.msg{time=2023-11-15 01:13:20}]|2|[common.contact]||c-|0)",
            "loading([common.warning]|[common.ban.msg{time=1970-01-01 03:00:00}]|2|[common.contact]||c-|0)" }));
    fakes.journal.clear();
    fakes.loadingAlerts[1].confirmCallBack();
    EXPECT_EQ(fakes.journal, (Journal { "contact" }));
}

TEST_F(NetErrorTest, TheUpgradeButtonOpensOnlyHttpsOrAStore)
{
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] { { "https://store.example/app", true }, { "HTTPS://store.example/app", true }, { "market://details?id=x", true },
        { "itms-apps://itunes.example/app/1", true }, { "http://store.example/app", false }, { "javascript:alert(1)", false },
        { "file:///etc/passwd", false }, { "", false }, { "https://", false }, { " https://x", false } };
    // SetPort leaves UPGRADE_SERVER alone, so the test saves it and puts it back itself.
    const std::string keep = NetAPI::UPGRADE_SERVER;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Forgets the addresses opened by earlier rows, so the count below is 0 or 1 for this row
        // alone.
        engine::SystemServices::ResetForTests();
        NetAPI::UPGRADE_SERVER = c.url;
        NetRTS::ShowForceUpgrade(true);
        // The upgrade is the cancel button; confirm leads to contact. The newest alert is taken
        // because the alerts of earlier rows are still in the list.
        fakes.alerts.back().cancel();
        EXPECT_EQ(engine::SystemServices::OpenedURLs().size(), c.opened ? 1u : 0u);
    }
    NetAPI::UPGRADE_SERVER = keep;
}

TEST_F(NetErrorTest, AMinimumVersionAboveTheClientsDemandsTheUpgrade)
{
    struct Case {
        const char* minVer;
        bool demanded;
    };
    // The client is 3.2.1.
    const Case cases[] { { "3.10.0", true }, { "3.2.2", true }, { "4", true }, { "3.2.1", false }, { "3.2.0", false }, { "2.99.99", false },
        { "3.2", false }, { "", false }, { "x.y", false }, { "3..1", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minVer);
        fakes.netErrors.clear();
        NetRTS::CheckMinVersion(c.minVer);
        // Must be an ASSERT, because the lines below read element 0.
        ASSERT_EQ(fakes.netErrors.size(), c.demanded ? 1u : 0u);
        if (c.demanded) {
            EXPECT_EQ(fakes.netErrors[0]->state, S::ERROR_MSG);
            ASSERT_TRUE(fakes.netErrors[0]->error);
            // CheckMinVersion opens no alert itself. It sends an error of type 4, the same kind
            // that makes the reaction table above show the upgrade alert.
            EXPECT_EQ(fakes.netErrors[0]->error->error_type, 4);
            EXPECT_EQ(fakes.netErrors[0]->socket, nullptr);
        }
    }
}

TEST(NetRTSVersion, OlderVersionsCompareByNumberFromTheLeft)
{
    EXPECT_TRUE(NetRTS::IsOlderVersion("3.2.1", "3.10.0"));
    EXPECT_FALSE(NetRTS::IsOlderVersion("3.2.1", "3.2.1"));
    EXPECT_TRUE(NetRTS::IsOlderVersion("3.2.0", "3.2.1"));
    EXPECT_FALSE(NetRTS::IsOlderVersion("4.0.0", "3.9.9"));
    // Only 3 and 2 are compared, and both are equal, so the version counts as not older although
    // the other has a further part.
    EXPECT_FALSE(NetRTS::IsOlderVersion("3.2", "3.2.1")); // over src's parts only
    EXPECT_FALSE(NetRTS::IsOlderVersion("3.2.1", "3.2"));
    // The number is too large for an integer; the answer is "not older" and not an exception.
    EXPECT_FALSE(NetRTS::IsOlderVersion("3.2.1", "99999999999999999999"));
}

}
}

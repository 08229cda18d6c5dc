/*
 * Checks how a notification travels through the observers registered for it and what happens when
 * one of them throws. The facade tests register mediators whose handlers append to a local log,
 * send by name and compare the log with the expected order. A failure ends the dispatch of that
 * notification and is reported as an error text, which WatchErrors collects. Handlers may
 * register, remove or send while a dispatch runs, so several tests change the observer list from
 * inside a handler. The last test drives Signal and Observer directly, without the facade.
 */
#include "tests/support/MvcFixture.h"
#include "core/mvc/Observer.h"
#include "core/mvc/Signal.h"
#include "engine/Log.h"

namespace mvctest {

TEST_F(MvcTest, ThrowingHandlerStopsLaterHandlersForThatNotificationOnly)
{
    auto errors = WatchErrors();
    std::vector<std::string> log;
    bool fail = true;
    // The handlers capture the log by reference and run in registration order, so the order of
    // these three calls decides who is cut off by the failure in B.
    F().RegisterMediator(std::make_shared<TestMediator>("A", NotificationInterests { { "n", [&](auto&) { log.push_back("A"); } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("B", NotificationInterests { { "n", [&](auto&) {
                                                                                        log.push_back("B");
                                                                                        if (fail)
                                                                                            throw std::runtime_error("boom");
                                                                                    } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("C", NotificationInterests { { "n", [&](auto&) { log.push_back("C"); } } }));

    // The exception does not reach the sender: Send returns normally, C is skipped and one error
    // text is left.
    Send("n");
    EXPECT_EQ(log, (std::vector<std::string> { "A", "B" }));
    ASSERT_EQ(errors->errors.size(), 1u);

    log.clear();
    fail = false;
    Send("n");
    // The failure cost B and C nothing but that one notification; both are still registered, and
    // the error count stays at 1.
    EXPECT_EQ(log, (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(errors->errors.size(), 1u);
}

TEST_F(MvcTest, ErrorTextNamesTheLastHandlerOfTheChainAndEndsWithTheMessage)
{
    auto errors = WatchErrors();
    F().RegisterMediator(std::make_shared<TestMediator>("Thrower", NotificationInterests { { "n", [](auto&) { throw std::runtime_error("bad index"); } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("Last", NotificationInterests { { "n", [](auto&) { } } }));
    Send("n");
    ASSERT_EQ(errors->errors.size(), 1u);
    // The text opens with the qualified class of the target, directly followed by the method
    // label, and closes with what() of the exception. The part between is left unchecked.
    const std::string& text = errors->errors[0];
    // No stack text in C++: the text starts with the target.
    EXPECT_TRUE(text.starts_with("target:==>mvctest::TestMediatormethod:==>")) << text;
    EXPECT_TRUE(text.ends_with("bad index")) << text;

    // A throwing command names the controller.
    errors->errors.clear();
    // The controller is the observer of "c" and creates the command during the dispatch, so the
    // text is searched for Controller and not for the name of this struct.
    struct Throws final : SimpleCommand {
        void Execute(const NotificationPtr&) override { throw std::logic_error("cmd"); }
    };
    F().RegisterCommand("c", [] { return std::make_shared<Throws>(); });
    Send("c");
    ASSERT_EQ(errors->errors.size(), 1u);
    EXPECT_TRUE(errors->errors[0].starts_with("target:==>")) << errors->errors[0];
    EXPECT_NE(errors->errors[0].find("Controller"), std::string::npos) << errors->errors[0];
    EXPECT_TRUE(errors->errors[0].ends_with("cmd"));
}

TEST_F(MvcTest, HandlerRemovingItsOwnMediatorDoesNotStopTheDispatch)
{
    std::vector<std::string> log;
    F().RegisterMediator(std::make_shared<TestMediator>("A", NotificationInterests { { "n", [&](auto&) {
                                                                                        log.push_back("A");
                                                                                        // The test keeps no pointer to A, so it relies on
                                                                                        // the dispatch to keep the running handler valid
                                                                                        // until it returns.
                                                                                        F().RemoveMediator("A");
                                                                                    } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("B", NotificationInterests { { "n", [&](auto&) { log.push_back("B"); } } }));
    Send("n");
    // B follows the removed entry and must not be skipped, which could happen if the dispatch
    // walked the live list by index. The second Send shows that A is really gone.
    EXPECT_EQ(log, (std::vector<std::string> { "A", "B" }));
    log.clear();
    Send("n");
    EXPECT_EQ(log, std::vector<std::string> { "B" });
}

TEST_F(MvcTest, LastObserverRemovedThenThrowingSendsNoError)
{
    auto errors = WatchErrors();
    F().RegisterMediator(std::make_shared<TestMediator>("Only", NotificationInterests { { "n", [&](auto&) {
                                                                                           // Removing the only observer empties the list for
                                                                                           // "n" before the exception is thrown. With no
                                                                                           // observer left to name as target, the failure is
                                                                                           // dropped without a report.
                                                                                           F().RemoveMediator("Only");
                                                                                           throw std::runtime_error("after removal");
                                                                                       } } }));
    Send("n");
    EXPECT_TRUE(errors->errors.empty());

    // While another observer remains, the same failure is reported.
    F().RegisterMediator(std::make_shared<TestMediator>("Other", NotificationInterests { { "n", [](auto&) { } } }));
    // The name is free again after the first removal, otherwise this registration would be
    // ignored. Other stays in the list when Only leaves, so the report has a target.
    F().RegisterMediator(std::make_shared<TestMediator>("Only", NotificationInterests { { "n", [&](auto&) {
                                                                                           F().RemoveMediator("Only");
                                                                                           throw std::runtime_error("after removal");
                                                                                       } } }));
    Send("n");
    EXPECT_EQ(errors->errors.size(), 1u);
}

TEST_F(MvcTest, ObserversAddedOrRemovedDuringDispatchCountFromTheNextNotification)
{
    std::vector<std::string> log;
    // Created outside the handler, so that the dispatch only has to register it.
    auto late = std::make_shared<TestMediator>("Late", NotificationInterests { { "n", [&](auto&) { log.push_back("late"); } } });
    F().RegisterMediator(std::make_shared<TestMediator>("Adder", NotificationInterests { { "n", [&](auto&) {
                                                                                            log.push_back("adder");
                                                                                            // Late joins the list after the dispatch has fixed
                                                                                            // its set of observers, so it misses the current
                                                                                            // notification.
                                                                                            F().RegisterMediator(late);
                                                                                            F().RemoveMediator("Victim");
                                                                                        } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("Victim", NotificationInterests { { "n", [&](auto&) { log.push_back("victim"); } } }));
    Send("n");
    // The victim was removed (and released) during the dispatch but still hears this one.
    EXPECT_EQ(log, (std::vector<std::string> { "adder", "victim" }));
    log.clear();
    // Without this, the second Send would run Adder again and log "adder" ahead of "late".
    F().RemoveMediator("Adder");
    Send("n");
    EXPECT_EQ(log, std::vector<std::string> { "late" });
}

TEST_F(MvcTest, NestedNotificationIsDispatchedBeforeTheHandlerGoesOn)
{
    std::vector<std::string> log;
    F().RegisterMediator(std::make_shared<TestMediator>("Outer", NotificationInterests { { "outer", [&](auto&) {
                                                                                            log.push_back("outer begins");
                                                                                            // Sending is a plain nested call with no queue:
                                                                                            // Inner has finished by the time this line returns.
                                                                                            // A handler must therefore expect state to change
                                                                                            // across its own Send.
                                                                                            Send("inner");
                                                                                            log.push_back("outer ends");
                                                                                        } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("Inner", NotificationInterests { { "inner", [&](auto&) { log.push_back("inner"); } } }));
    Send("outer");
    EXPECT_EQ(log, (std::vector<std::string> { "outer begins", "inner", "outer ends" }));
}

TEST_F(MvcTest, FailingErrorHandlerDoesNotReportItselfForever)
{
    int calls = 0;
    std::vector<std::string> logged;
    // The id is needed to detach the listener, which writes to a local of this test. Only messages
    // of type Exception count here.
    auto id = engine::Log::OnMessage([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Exception)
            logged.push_back(m);
    });
    // This handler listens for the error report itself and fails in turn. M throws "first", the
    // report reaches Alert, and the failure of Alert goes to the log instead of into another
    // report, which would call it again without end.
    F().RegisterMediator(std::make_shared<TestMediator>("Alert", NotificationInterests { { ZRSystemNotification::SYSTEM_ERROR_MSG, [&](auto&) {
                                                                                             ++calls;
                                                                                             throw std::runtime_error("alert broke");
                                                                                         } } }));
    F().RegisterMediator(std::make_shared<TestMediator>("M", NotificationInterests { { "n", [](auto&) { throw std::runtime_error("first"); } } }));
    Send("n");
    // Detached before the checks, because a failing ASSERT returns at once and would leave a
    // listener that refers to dead locals.
    engine::Log::Remove(id);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(logged.size(), 1u);
    // The logged text belongs to the second failure; "first" was delivered as a notification and
    // not logged as an exception.
    EXPECT_TRUE(logged[0].ends_with("alert broke"));
}

TEST(Signal, RemoveTakesOneObserverAndObserverComparesItsOwner)
{
    auto owner = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    int calls = 0;
    // The observers add 1 and 10, so the sum tells which of them ran: 11 means both, 10 means b
    // alone.
    auto a = std::make_shared<Observer>([&](auto&) { ++calls; }, ObserverContext(owner));
    auto b = std::make_shared<Observer>([&](auto&) { calls += 10; }, ObserverContext(owner));
    // A newly built context matches as long as it refers to the same owner; another owner or an
    // empty context does not.
    EXPECT_TRUE(a->CompareNotifyContext(ObserverContext(owner)));
    EXPECT_FALSE(a->CompareNotifyContext(ObserverContext(other)));
    EXPECT_FALSE(a->CompareNotifyContext(ObserverContext()));

    Signal s;
    s.Add(a);
    s.Add(b);
    s.Dispatch(std::make_shared<Notification>("x"));
    EXPECT_EQ(calls, 11);
    // Removal goes by the observer itself. b has the same owner as a and must stay.
    s.Remove(a);
    ASSERT_EQ(s.Observers().size(), 1u);
    EXPECT_EQ(s.Observers()[0], b);
    calls = 0;
    s.Dispatch(std::make_shared<Notification>("x"));
    EXPECT_EQ(calls, 10);
}

}

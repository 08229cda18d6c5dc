/*
 * Base fixture and test doubles for the facade and its notifications. MvcTest empties the shared
 * facade around each test and offers short ways to reach it and to send a notification. ErrorSink
 * gathers reported errors, while TestMediator and TestProxy count their registrations and removals
 * and run hooks the test supplies, so a test can act in the middle of a registration or removal.
 */
#pragma once
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Notification.h"
#include "core/mvc/Proxy.h"
#include "core/mvc/SimpleCommand.h"
#include "core/mvc/ZRSystemNotification.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mvctest {

using namespace ZR::MVC;

// The facade is process-wide: every test starts and ends with it empty.
class MvcTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() { testsupport::EmptyFacade(); }
    static IFacade& F() { return Facade::Instance(); }
    // Wraps name and body in a plain Notification; a call without a body sends an empty any.
    static void Send(std::string_view name, std::any body = {}) { F().SendNotification(std::make_shared<Notification>(name, std::move(body))); }

    // Collects the error texts the framework reports.
    struct ErrorSink final : Mediator {
        ErrorSink() : Mediator("ErrorSink") { }
        NotificationInterests ListNotificationInterests() override
        {
            return { { ZRSystemNotification::SYSTEM_ERROR_MSG, [this](const NotificationPtr& n) {
                          auto e = std::dynamic_pointer_cast<ZRSystemNotification>(n);
                          // A notification under this name but of another type is kept as "?", so
                          // the number of errors stays right.
                          errors.push_back(e ? e->err : std::string("?"));
                      } } };
        }
        std::vector<std::string> errors;
    };
    // The caller shares ownership of the sink, so its errors stay readable even after the facade
    // has dropped the mediator.
    std::shared_ptr<ErrorSink> WatchErrors()
    {
        auto sink = std::make_shared<ErrorSink>();
        F().RegisterMediator(sink);
        return sink;
    }
};

// A mediator whose handlers are given by the test.
struct TestMediator final : Mediator {
    explicit TestMediator(std::string name, NotificationInterests interests = {})
        : Mediator(name), interests(std::move(interests))
    {
    }
    // Hands out a copy, so the member keeps its handlers and a later registration gets them again.
    NotificationInterests ListNotificationInterests() override { return interests; }
    void OnRegister() override
    {
        // Counted before the hook runs, so a hook that reads registered already sees this
        // registration.
        ++registered;
        if (onRegister)
            onRegister();
    }
    void OnRemove() override
    {
        ++removed;
        if (onRemove)
            onRemove();
    }
    // Handlers that capture objects of the test need those objects to outlive the registration.
    NotificationInterests interests;
    std::function<void()> onRegister, onRemove;
    int registered { 0 };
    int removed { 0 };
};

struct TestProxy final : Proxy {
    explicit TestProxy(std::string_view name) : Proxy(name) { }
    void OnRegister() override { ++registered; }
    void OnRemove() override
    {
        ++removed;
        if (onRemove)
            onRemove();
    }
    // Set by a test that wants to look at or change the facade while the proxy is being removed;
    // empty means no action.
    std::function<void()> onRemove;
    int registered { 0 };
    int removed { 0 };
};

}

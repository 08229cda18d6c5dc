/*
 * Checks the registries behind the facade: who may be constructed, what a name refers to after
 * repeated registration or removal, and which callbacks run on the way. Proxies and commands are
 * replaced when their name is registered again, while a mediator keeps its name until it is
 * removed. Commands and mediators hear the same notifications, so the tests send by name and read
 * the effects from logs and counters. The last tests cover macro commands, which run a series of
 * sub-commands on one notification, and the order for taking everything down.
 */
#include "tests/support/MvcFixture.h"
#include "core/mvc/Controller.h"
#include "core/mvc/MacroCommand.h"
#include "core/mvc/Model.h"
#include "core/mvc/View.h"

namespace mvctest {

namespace {
// Deriving is enough to run the base constructor a second time, and that constructor is where the
// exception comes from. The three types below do the same for their bases.
struct SecondFacade final : Facade {
};
struct SecondModel final : Model {
};
struct SecondView final : View {
};
struct SecondController final : Controller {
};

// Builds a T and returns the text of the runtime_error it throws. The text is copied into the
// string before the exception object is gone. "no error" equals none of the expected messages, so
// a construction that succeeds fails the comparison.
template <typename T>
std::string ConstructionError()
{
    try {
        T second;
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// A proxy with a fixed name and a typed lookup. Instance() yields null unless the object
// registered under NAME is also of this class.
struct NamedProxy final : Proxy {
    static constexpr std::string_view NAME = "NamedProxy";
    NamedProxy() : Proxy(NAME) { }
    static std::shared_ptr<NamedProxy> Instance() { return FindRegistered<NamedProxy>(NAME); }
};
}

TEST_F(MvcTest, SecondConstructionOfEachSingletonThrowsItsMessage)
{
    // Has to come first: the constructors below throw only once the running singletons exist.
    Facade::Instance(); // model, view and controller exist from here on
    EXPECT_EQ(ConstructionError<SecondFacade>(), "Facade Singleton already constructed!");
    EXPECT_EQ(ConstructionError<SecondModel>(), "Model Singleton already constructed!");
    EXPECT_EQ(ConstructionError<SecondView>(), "View Singleton already constructed!");
    EXPECT_EQ(ConstructionError<SecondController>(), "Controller Singleton already constructed!");
    // The failed constructions took nothing from the running ones.
    EXPECT_EQ(&Facade::Instance(), &Facade::Instance());
    // An existing model is returned without calling the factory. That is why nullptr is accepted
    // here, and why the lambda does not throw: running it would construct a second model.
    EXPECT_EQ(Model::GetInstance(nullptr), Model::GetInstance([] { return std::make_shared<SecondModel>(); }));
    auto p = std::make_shared<TestProxy>("P");
    F().RegisterProxy(p);
    EXPECT_EQ(F().RetrieveProxy("P"), p);
}

TEST_F(MvcTest, ProxyReplacedOnReRegistrationWithoutOnRemove)
{
    auto first = std::make_shared<TestProxy>("Same");
    auto second = std::make_shared<TestProxy>("Same");
    F().RegisterProxy(first);
    F().RegisterProxy(second);
    EXPECT_EQ(first->registered, 1);
    // Replacing a proxy skips OnRemove on the old one, so cleanup placed there runs only on an
    // explicit RemoveProxy.
    EXPECT_EQ(first->removed, 0);
    EXPECT_EQ(second->registered, 1);
    EXPECT_EQ(F().RetrieveProxy("Same"), second);

    // Removal hands the proxy back to the caller; a second removal of the same name gives null
    // instead of failing.
    EXPECT_EQ(F().RemoveProxy("Same"), second);
    EXPECT_EQ(second->removed, 1);
    EXPECT_FALSE(F().HasProxy("Same"));
    EXPECT_EQ(F().RemoveProxy("Same"), nullptr);
    EXPECT_EQ(F().RetrieveProxy("Unknown"), nullptr);
}

TEST_F(MvcTest, ProxyInstanceFindsItByNameAndClass)
{
    EXPECT_EQ(NamedProxy::Instance(), nullptr);
    auto p = std::make_shared<NamedProxy>();
    F().RegisterProxy(p);
    EXPECT_EQ(NamedProxy::Instance(), p);
    F().RemoveProxy(NamedProxy::NAME);
    EXPECT_FALSE(F().HasProxy(NamedProxy::NAME));
    EXPECT_EQ(NamedProxy::Instance(), nullptr);
    // Another class under that name is not it.
    F().RegisterProxy(std::make_shared<TestProxy>(NamedProxy::NAME));
    EXPECT_EQ(NamedProxy::Instance(), nullptr);
}

TEST_F(MvcTest, NullNamesBecomeTheDefaults)
{
    // The default constructors stand for a missing name, and neither object needs to be registered
    // for this.
    Proxy p;
    Mediator m;
    EXPECT_EQ(p.ProxyName(), "Proxy");
    EXPECT_FALSE(p.Data().has_value());
    EXPECT_EQ(m.MediatorName(), "Mediator");
    EXPECT_EQ(Proxy("").ProxyName(), "");
}

TEST_F(MvcTest, MediatorUnderTakenNameIsIgnored)
{
    std::vector<std::string> calls;
    auto first = std::make_shared<TestMediator>("M", NotificationInterests { { "n", [&](auto&) { calls.push_back("first"); } } });
    auto second = std::make_shared<TestMediator>("M", NotificationInterests { { "n", [&](auto&) { calls.push_back("second"); } } });
    F().RegisterMediator(first);
    // Unlike a proxy, the newcomer is dropped: it gets no OnRegister and its handler is never
    // attached. To replace a mediator, remove the old one first.
    F().RegisterMediator(second);
    EXPECT_EQ(first->registered, 1);
    EXPECT_EQ(second->registered, 0);
    EXPECT_EQ(F().RetrieveMediator("M"), first);
    Send("n");
    EXPECT_EQ(calls, std::vector<std::string> { "first" });
}

TEST_F(MvcTest, MediatorOnRegisterRunsAfterItsObserversAreInPlace)
{
    int heard = 0;
    auto m = std::make_shared<TestMediator>("M", NotificationInterests { { "hello", [&](auto&) { ++heard; } } });
    // The callback sends from within RegisterMediator and hears itself, so the observers must be
    // attached before OnRegister runs. Capturing m by reference also keeps the mediator from
    // owning itself.
    m->onRegister = [&] { m->SendNotification(std::make_shared<Notification>("hello")); };
    F().RegisterMediator(m);
    EXPECT_EQ(heard, 1);
}

TEST_F(MvcTest, RemoveMediatorDropsItsObserversAndCallsOnRemove)
{
    int heard = 0;
    // Two names are used because removal has to clear the mediator from every notification it
    // listens to, not just the first.
    auto m = std::make_shared<TestMediator>("M", NotificationInterests { { "a", [&](auto&) { ++heard; } }, { "b", [&](auto&) { ++heard; } } });
    F().RegisterMediator(m);
    EXPECT_EQ(F().RemoveMediator("M"), m);
    EXPECT_EQ(m->removed, 1);
    EXPECT_FALSE(F().HasMediator("M"));
    EXPECT_EQ(F().RemoveMediator("M"), nullptr);
    Send("a");
    Send("b");
    EXPECT_EQ(heard, 0);
}

namespace {
// Logs its tag and the notification's name, for example "two:go". It holds the log by reference,
// so the log must outlive every command made by the factory.
struct Counted final : SimpleCommand {
    explicit Counted(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) { }
    void Execute(const NotificationPtr& n) override { log.push_back(tag + ":" + n->Name()); }
    std::vector<std::string>& log;
    std::string tag;
};
}

TEST_F(MvcTest, CommandRegisteredTwiceRunsOnceWithTheSecondFactory)
{
    std::vector<std::string> log;
    int made1 = 0, made2 = 0;
    // Registering does not call the factory. The counters show which factory a Send used and how
    // often.
    F().RegisterCommand("go", [&] { ++made1; return std::make_shared<Counted>(log, "one"); });
    // Only the factory is swapped. A second observer for "go" would run the command twice per
    // Send.
    F().RegisterCommand("go", [&] { ++made2; return std::make_shared<Counted>(log, "two"); });
    Send("go");
    EXPECT_EQ(made1, 0);
    EXPECT_EQ(made2, 1);
    EXPECT_EQ(log, std::vector<std::string> { "two:go" });
    Send("go");
    EXPECT_EQ(made2, 2); // a fresh command object each time

    F().RemoveCommand("go");
    EXPECT_FALSE(F().HasCommand("go"));
    Send("go");
    EXPECT_EQ(made2, 2);
    F().RemoveCommand("go"); // unknown: nothing happens
}

TEST_F(MvcTest, CommandAndMediatorsOfOneNameRunInRegistrationOrder)
{
    std::vector<std::string> log;
    F().RegisterMediator(std::make_shared<TestMediator>("Hud", NotificationInterests { { "resource_change", [&](auto&) { log.push_back("hud"); } } }));
    // The command takes its place among the observers when it is registered, between Hud and City,
    // and has no precedence over mediators.
    F().RegisterCommand("resource_change", [&] { return std::make_shared<Counted>(log, "check"); });
    F().RegisterMediator(std::make_shared<TestMediator>("City", NotificationInterests { { "resource_change", [&](auto&) { log.push_back("city"); } } }));
    Send("resource_change");
    EXPECT_EQ(log, (std::vector<std::string> { "hud", "check:resource_change", "city" }));
}

TEST_F(MvcTest, NotificationNobodyTakesIsDropped)
{
    auto errors = WatchErrors();
    Send("main_scene_loaded");
    // A null notification is accepted like a name without observers: nothing runs and no error is
    // reported.
    F().SendNotification(nullptr);
    EXPECT_TRUE(errors->errors.empty());
}

namespace {
// Records its number, the address of the notification and its own serial before it fails, so a
// throwing step still appears in the log.
struct Step final : SimpleCommand {
    Step(std::vector<std::string>& log, std::vector<const void*>& notes, std::vector<int>& objects, int id, bool fail)
        : log(log), notes(notes), objects(objects), id(id), fail(fail)
    {
    }
    void Execute(const NotificationPtr& n) override
    {
        log.push_back("step" + std::to_string(id));
        // The raw address is only compared later, while the test still holds the notification.
        notes.push_back(n.get());
        objects.push_back(serial);
        if (fail)
            throw std::runtime_error("step failed");
    }
    std::vector<std::string>& log;
    std::vector<const void*>& notes;
    std::vector<int>& objects;
    int id;
    bool fail;
    // Distinct per object even when the memory of a finished one is reused.
    inline static int s_made = 0;
    int serial { ++s_made };
};

// Hands the same three logs to each of its steps. failing is the number of the step that throws; 0
// matches none, as the steps count from 1.
struct ThreeSteps final : MacroCommand {
    ThreeSteps(std::vector<std::string>& log, std::vector<const void*>& notes, std::vector<int>& objects, int failing)
        : log(log), notes(notes), objects(objects), failing(failing)
    {
    }
    void InitializeMacroCommand() override
    {
        // Registers factories, not commands, so each step is built when its turn comes. They
        // capture this and may run only while the macro command lives; i is copied, since the loop
        // ends before they run.
        for (int i = 1; i <= 3; ++i)
            AddSubCommand([this, i] { return std::make_shared<Step>(log, notes, objects, i, i == failing); });
    }
    std::vector<std::string>& log;
    std::vector<const void*>& notes;
    std::vector<int>& objects;
    int failing;
};
}

TEST_F(MvcTest, MacroCommandRunsSubCommandsInOrderEachFresh)
{
    struct Case {
        int failing;
        std::vector<std::string> ran;
        size_t errors;
    };
    // In the second case step 2 logs itself and then throws, so step 3 never starts and the whole
    // macro yields a single error.
    for (const Case& c : { Case { 0, { "step1", "step2", "step3" }, 0 }, Case { 2, { "step1", "step2" }, 1 } }) {
        SCOPED_TRACE(c.failing);
        auto errors = WatchErrors();
        std::vector<std::string> log;
        std::vector<const void*> notes;
        std::vector<int> objects;
        // The factory refers to locals of this pass and must not be called after the pass ends.
        F().RegisterCommand("startUpNotification", [&] { return std::make_shared<ThreeSteps>(log, notes, objects, c.failing); });
        auto note = std::make_shared<Notification>("startUpNotification");
        F().SendNotification(note);
        EXPECT_EQ(log, c.ran);
        // Each step gets the very notification that was sent, not a copy.
        for (auto* n : notes) {
            EXPECT_EQ(n, note.get());
        }
        // Serials are compared because a new step may occupy the address of a finished one.
        for (size_t i = 1; i < objects.size(); ++i) {
            EXPECT_NE(objects[i], objects[i - 1]);
        }
        ASSERT_EQ(errors->errors.size(), c.errors);
        if (c.errors) {
            EXPECT_TRUE(errors->errors[0].ends_with("step failed")) << errors->errors[0];
        }
        Clear();
    }
}

TEST_F(MvcTest, SoftRestartOrderLetsMediatorsSeeProxiesOnRemove)
{
    std::vector<std::string> log;
    auto proxy = std::make_shared<TestProxy>("Data");
    proxy->onRemove = [&] { log.push_back("proxy removed"); };
    F().RegisterProxy(proxy);
    for (const char* name : { "A", "B", "C" }) {
        auto m = std::make_shared<TestMediator>(name);
        // name is captured by value because the callback runs after the loop, in
        // RemoveAllMediator. Asking for the proxy there shows whether it is still registered.
        m->onRemove = [&log, name] { log.push_back(std::string(name) + (F().HasProxy("Data") ? " sees data" : " blind")); };
        F().RegisterMediator(m);
    }
    F().RegisterCommand("x", [] { return std::make_shared<SimpleCommand>(); });
    // Mediators go first, since their OnRemove may still need proxies, and proxies go last. With
    // the order reversed, the log would read "blind".
    F().RemoveAllMediator();
    F().RemoveAllCommand();
    F().RemoveAllProxy();
    EXPECT_EQ(log, (std::vector<std::string> { "A sees data", "B sees data", "C sees data", "proxy removed" }));
    EXPECT_FALSE(F().HasCommand("x"));
}

}

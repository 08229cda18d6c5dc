/*
 * Exercises the component that gives a view its mediator: adding it to a scene object looks for a
 * view class known to RegisterAttribute, builds the paired mediator and registers it with the
 * facade. LoginView and LoginMediator are paired once, during static initialisation, and every
 * test relies on that pairing. Creations and removals are logged in two globals, which SetUp
 * clears so that ids start at 1 in each test.
 */
#include "tests/support/MvcFixture.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"

namespace mvctest {

namespace {
int g_made = 0;
std::vector<std::string> g_removed;

struct LoginView : engine::Component {
    std::string_view TypeName() const override { return "LoginView"; }
};
struct SpecialLoginView final : LoginView {
};
struct PlainScript final : engine::Component {
};

struct LoginMediator final : Mediator {
    static constexpr std::string_view NAME = "LoginMediator";
    // The counter goes up before it is stored, so the first mediator of a test has id 1 and logs
    // "login#1" when removed.
    explicit LoginMediator(const std::shared_ptr<LoginView>& view) : Mediator(NAME, view), id(++g_made) { }
    void OnRemove() override { g_removed.push_back("login#" + std::to_string(id)); }
    int id;
};

// Runs before main, so the pairing exists before any test body starts.
const bool registered = RegisterAttribute::Register<LoginView, LoginMediator>();

class RegisterMediatorTest : public MvcTest {
protected:
    void SetUp() override
    {
        MvcTest::SetUp();
        g_made = 0;
        g_removed.clear();
    }
    engine::Application app { engine::Clock::Mode::Manual };
};
}

TEST_F(RegisterMediatorTest, CreatesTheMediatorOfTheViewClassAndRemovesItOnDestroy)
{
    ASSERT_TRUE(registered);
    auto o = engine::SceneObject::Create("login");
    auto view = o->AddComponent<LoginView>();
    auto reg = o->AddComponent<__RegisterMediator>();
    app.Step();
    ASSERT_TRUE(reg->Mediator());
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(F().RetrieveMediator("LoginMediator"), reg->Mediator());
    EXPECT_EQ(std::any_cast<std::shared_ptr<LoginView>>(reg->Mediator()->ViewComponent()), view);
    EXPECT_EQ(reg->Target(), view);

    // Disabled without IsDestroyOnDisable: the mediator stays, and re-enabling makes none.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(g_made, 1);
    EXPECT_TRUE(F().HasMediator("LoginMediator"));

    engine::SceneObject::DestroyImmediate(o);
    EXPECT_FALSE(F().HasMediator("LoginMediator"));
    EXPECT_EQ(g_removed, std::vector<std::string> { "login#1" });
}

TEST_F(RegisterMediatorTest, ANewViewReplacesTheMediatorRegisteredUnderItsName)
{
    // No frame is stepped here: on an active object the mediator is already made inside
    // AddComponent, so the second object's mediator displaces the first at once.
    auto first = engine::SceneObject::Create("first");
    first->AddComponent<LoginView>();
    first->AddComponent<__RegisterMediator>();
    auto second = engine::SceneObject::Create("second");
    second->AddComponent<LoginView>();
    auto reg = second->AddComponent<__RegisterMediator>();
    // The older mediator's OnRemove ran: the opposite of the view's own rule.
    EXPECT_EQ(g_removed, std::vector<std::string> { "login#1" });
    EXPECT_EQ(F().RetrieveMediator("LoginMediator"), reg->Mediator());
}

TEST_F(RegisterMediatorTest, DestroyOnDisableMakesAFreshMediatorOnEachEnable)
{
    auto o = engine::SceneObject::Create("login");
    o->AddComponent<LoginView>();
    auto reg = o->AddComponent<__RegisterMediator>();
    reg->IsDestroyOnDisable = true;
    auto unrelated = std::make_shared<TestMediator>("Other");
    F().RegisterMediator(unrelated);

    o->SetActive(false);
    EXPECT_FALSE(F().HasMediator("LoginMediator"));
    EXPECT_EQ(reg->Mediator(), nullptr);
    o->SetActive(true);
    // Adding the component made number 1 and enabling made number 2; the log below holds only
    // number 1, since the second is still registered.
    EXPECT_EQ(g_made, 2);
    EXPECT_TRUE(F().HasMediator("LoginMediator"));
    EXPECT_TRUE(F().HasMediator("Other"));
    EXPECT_EQ(unrelated->removed, 0);
    EXPECT_EQ(g_removed, std::vector<std::string> { "login#1" });
}

TEST_F(RegisterMediatorTest, ObjectWithoutRegisteredViewRegistersNothing)
{
    auto o = engine::SceneObject::Create("plain");
    o->AddComponent<PlainScript>();
    auto reg = o->AddComponent<__RegisterMediator>();
    EXPECT_EQ(reg->Mediator(), nullptr);
    // A null component is accepted and yields no mediator.
    EXPECT_EQ(RegisterAttribute::Create(nullptr), nullptr);
    engine::SceneObject::DestroyImmediate(o);
    EXPECT_TRUE(g_removed.empty());
}

TEST_F(RegisterMediatorTest, DerivedViewClassUsesItsBaseRegistration)
{
    auto o = engine::SceneObject::Create("special");
    // The script comes first on purpose of order: the search must pass over a component without a
    // registration and go on to the view behind it.
    o->AddComponent<PlainScript>();
    auto view = o->AddComponent<SpecialLoginView>();
    auto reg = o->AddComponent<__RegisterMediator>();
    ASSERT_TRUE(reg->Mediator());
    EXPECT_EQ(reg->Target(), view);
    // The lookup starts from the object's dynamic type, SpecialLoginView, which was never
    // registered itself, and ends at the entry of LoginView.
    EXPECT_EQ(RegisterAttribute::Of(*view)->MediatorType, std::type_index(typeid(LoginMediator)));
}

}

/*
 * Checks the scene tree as a whole: lookup, reparenting, copying, layers, destruction, scene
 * loading and text dumps, with a few tests of random ranges, resource files and layer names. Tests
 * that need a scene use a fixture whose application runs on a manual clock, so deferred work such
 * as Destroy or an async load moves on only when a test calls Step. Tag is a small component that
 * carries text to follow through copies and counts its own destruction. Resources and scene
 * registration are reached through static calls, so tests that change the resource state put it
 * back at their end.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneDump.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/EventDelegate.h"
#include <gtest/gtest.h>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {
// Deriving from Cloneable<Tag> lets Instantiate copy the component with its value. TypeName and
// DumpText supply the two halves of a dump entry such as Tag="indicator".
class Tag final : public Cloneable<Tag> {
public:
    std::string value;
    int destroyed { 0 };
    void OnDestroy() override { ++destroyed; }
    std::string_view TypeName() const override { return "Tag"; }
    std::string DumpText() const override { return value; }
};

// Compares with a tolerance, because positions that pass through rotations and scales in float
// rarely come out exact.
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

struct SceneTest : ::testing::Test {
    Application app { Clock::Mode::Manual };
};
}

TEST_F(SceneTest, FindsChildrenByNamePathAndIndexIncludingInactive)
{
    auto root = SceneObject::Create("root");
    auto a = SceneObject::Create("a", root);
    auto b = SceneObject::Create("b", a);
    // Only b is switched off. Its child c keeps its own active flag but counts as inactive in the
    // hierarchy, which is what the searches with false go by.
    b->SetActive(false);
    auto c = SceneObject::Create("c", b);
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("a/b/c"), c);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->GetChild(1), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(root->FindDeep("c"), c);
    EXPECT_EQ(root->FindDeep("c", false), nullptr);
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());
    c->AddComponent<Tag>();
    EXPECT_EQ(root->GetComponentInChildren<Tag>(false), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Tag>(true), nullptr);
    // The only Tag sits on c itself, so the search towards the parents has to begin with the
    // object it is called on.
    EXPECT_NE(c->GetComponentInParent<Tag>(), nullptr);
    EXPECT_EQ(c->Path(), "root/a/b/c");
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalPlacement)
{
    auto p1 = SceneObject::Create("p1");
    p1->SetLocalPosition({ 10, 0, 0 });
    auto p2 = SceneObject::Create("p2");
    p2->SetLocalPosition({ 0, 5, 0 });
    p2->SetLocalScale({ 2, 2, 2 });
    p2->SetLocalEulerAngles({ 0, 0, 90 });
    auto o = SceneObject::Create("o", p1);
    o->SetLocalPosition({ 1, 0, 0 });
    ExpectNear(o->Position(), { 11, 0, 0 });

    o->SetParent(p2, true);
    ExpectNear(o->Position(), { 11, 0, 0 });
    ExpectNear(o->LossyScale(), { 1, 1, 1 });
    // The world offset from p2 is (11, 0) - (0, 5) = (11, -5). Turning it back by 90 degrees gives
    // (-5, -11), and dividing by the scale of 2 gives (-2.5, -5.5).
    ExpectNear(o->LocalPosition(), { -2.5f, -5.5f, 0 });

    o->SetParent(p1, false);
    ExpectNear(o->LocalPosition(), { -2.5f, -5.5f, 0 });
    // With false the local numbers stay and the world place moves: 10 - 2.5 = 7.5 under p1.
    ExpectNear(o->Position(), { 7.5f, -5.5f, 0 });
    ExpectNear(p2->InverseTransformPoint(p2->TransformPoint({ 3, 4, 5 })), { 3, 4, 5 });

    LogCapture log;
    // p1 is already the parent of o, so this would close a loop in the tree. The call is refused
    // with an error and p1 stays a root.
    p1->SetParent(o);
    EXPECT_TRUE(log.Has(LogType::Error, "cannot become a child"));
    EXPECT_EQ(p1->Parent(), nullptr);
}

TEST_F(SceneTest, InstantiateCopiesTreeAndComponentsWithCloneSuffix)
{
    auto original = SceneObject::Create("item");
    original->AddComponent<Tag>()->value = "x";
    auto child = SceneObject::Create("ico", original);
    child->SetLocalPosition({ 1, 2, 3 });
    child->SetLayer(Layers::UI);
    auto parent = SceneObject::Create("grid");
    auto copy = SceneObject::Instantiate(*original, parent);
    EXPECT_EQ(copy->Name(), "item(Clone)");
    EXPECT_EQ(copy->Parent(), parent.get());
    EXPECT_EQ(copy->GetComponent<Tag>()->value, "x");
    // Equal text but different pointers: the copy owns a component of its own, so changing one
    // leaves the other alone.
    EXPECT_NE(copy->GetComponent<Tag>(), original->GetComponent<Tag>());
    ASSERT_NE(copy->Find("ico"), nullptr);
    EXPECT_EQ(copy->Find("ico")->LocalPosition(), (Vector3 { 1, 2, 3 }));
    EXPECT_EQ(copy->Find("ico")->Layer(), 5);
    EXPECT_EQ(parent->FindDeep("item(Clone)"), copy);
}

// As the toolkit adds a child: what is made or copied under an interface object lands on its
// layer, so the map's and the city's touch handling see a dialog's widget as interface; an
// object on a layer of its own keeps it.
TEST_F(SceneTest, ChildrenMadeOrCopiedUnderAnInterfaceObjectTakeItsLayerUnlessTheirOwnIsSet)
{
    auto ui = SceneObject::Create("UI Root");
    ui->SetLayer(Layers::UI);
    EXPECT_EQ(SceneObject::Create("hud", ui)->Layer(), Layers::UI);

    Resources::RegisterTemplate("Prefabs/UI/row", [](const std::shared_ptr<SceneObject>& root) {
        SceneObject::Create("label", root);
        // The label is left without a layer of its own while the ground is given one, so one
        // template covers both cases below.
        SceneObject::Create("ground", root)->SetLayer(Layers::NameToLayer("Water"));
    });
    auto row = SceneObject::Instantiate(*Resources::LoadTemplate("Prefabs/UI/row"), ui);
    EXPECT_EQ(row->Layer(), Layers::UI);
    EXPECT_EQ(row->Find("label")->Layer(), Layers::UI);
    EXPECT_EQ(row->Find("ground")->Layer(), Layers::NameToLayer("Water"));
    auto copy = SceneObject::Instantiate(*row, ui);
    EXPECT_EQ(copy->Find("label")->Layer(), Layers::UI);

    // The same template under a parent on the default layer gives a default label, so the earlier
    // copy under the UI root has not changed the template itself.
    auto city = SceneObject::Create("City");
    EXPECT_EQ(SceneObject::Instantiate(*Resources::LoadTemplate("Prefabs/UI/row"), city)->Find("label")->Layer(), Layers::Default);
    // The registry is static and would otherwise carry this test's templates into later ones.
    Resources::Clear();
}

TEST_F(SceneTest, TemplatesFromBuiltInResources)
{
    Resources::RegisterTemplate("Prefabs/UI/Indicator/netIndicator", [](const std::shared_ptr<SceneObject>& root) {
        SceneObject::Create("mask", root);
        root->AddComponent<Tag>()->value = "indicator";
    });
    auto tmpl = Resources::LoadTemplate("Prefabs/UI/Indicator/netIndicator");
    ASSERT_NE(tmpl, nullptr);
    auto o = SceneObject::Instantiate(*tmpl);
    // The object is named after the last part of the template's path, with the clone suffix added.
    EXPECT_EQ(o->Name(), "netIndicator(Clone)");
    EXPECT_NE(o->Find("mask"), nullptr);
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_EQ(o->GetScene(), &app.Scenes().ActiveScene());
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/none"), nullptr);
    EXPECT_NE(DumpScenes(app.Scenes()).find("netIndicator(Clone) (0, 0, 0) Tag=\"indicator\""), std::string::npos) << DumpScenes(app.Scenes());
    Resources::Clear();
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndHandlesReadNull)
{
    auto o = SceneObject::Create("o");
    auto child = SceneObject::Create("child", o);
    auto tag = child->AddComponent<Tag>();
    // The shared pointers held by this test keep the memory alive past destruction. Weak and
    // IsNull therefore have to go by the destroyed state, not by the reference count, and tag can
    // still be read after the step.
    Weak<SceneObject> weak(o);
    Weak<Tag> weakTag(tag);
    SceneObject::Destroy(o);
    EXPECT_TRUE(weak) << "still there until the frame ends";
    EXPECT_TRUE(o->IsDestroyPending());
    app.Step();
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakTag);
    // Exactly one call, although the component goes only because an object two levels up was
    // destroyed.
    EXPECT_EQ(tag->destroyed, 1);
    EXPECT_TRUE(IsNull(o));
    EXPECT_EQ(app.Scenes().ActiveScene().FindRoot("o"), nullptr);

    auto later = SceneObject::Create("later");
    SceneObject::Destroy(later, 0.5f);
    app.GetClock().SetFrameLength(0.1);
    // Four frames of 0.1 s reach 0.4 s, short of the 0.5 s delay; the fifth reaches it.
    app.StepFrames(4);
    EXPECT_FALSE(later->IsDestroyed());
    app.Step();
    EXPECT_TRUE(later->IsDestroyed());

    auto holder = SceneObject::Create("holder");
    auto comp = holder->AddComponent<Tag>();
    // Takes effect without a Step, and given a component it removes only that component, not its
    // holder.
    SceneObject::DestroyImmediate(comp);
    EXPECT_EQ(holder->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(comp->destroyed, 1);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    SceneManager::Register("Main", [](Scene&) { SceneObject::Create("MainRoot"); });
    SceneManager::Register("Loading", [](Scene&) { SceneObject::Create("LoadingRoot"); });
    auto kept = SceneObject::Create("kept");
    SceneObject::DontDestroyOnLoad(kept);
    auto old = SceneObject::Create("old");

    auto op = app.Scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Must come before the frames are stepped, or the load could finish and activate before the
    // test sees it waiting.
    op->SetAllowSceneActivation(false);
    app.StepFrames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    bool completed = false;
    // Registered while the operation is still held back, so the callback can run only in the step
    // that finishes it.
    op->OnCompleted([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    app.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    ASSERT_NE(app.Scenes().GetScene("Main"), nullptr);
    EXPECT_NE(app.Scenes().GetScene("Main")->FindRoot("MainRoot"), nullptr);
    EXPECT_FALSE(old->IsDestroyed()) << "an additive load keeps what is there";

    // Without a mode the load replaces what is there: at the end of the frame both the old root
    // and the additive Main scene go, and only the object marked with DontDestroyOnLoad stays.
    app.Scenes().LoadScene("Loading");
    EXPECT_FALSE(old->IsDestroyed()) << "a whole-scene load waits for the end of the frame";
    app.Step();
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Loading");
    EXPECT_EQ(app.Scenes().GetScene("Main"), nullptr);

    LogCapture log;
    // A name that was not registered gives a null operation and an error that names it, so callers
    // have to check the result.
    EXPECT_EQ(app.Scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(log.Has(LogType::Error, "Nowhere"));
}

TEST(Randomness, SeededRangesKeepTheirBounds)
{
    Random::InitState(42);
    int first = Random::Range(0, 1000);
    // Seeding again with the same number restarts the sequence, so the first draw repeats.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), first);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so only 3, 4 and 5 may come; the float
        // range below may return its upper bound.
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        float f = Random::Range(1.f, 1.5f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range is allowed and returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(BuiltInResources, TextAssetsStripTheByteOrderMarkAndStayInsideTheFolder)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zr_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadText reads it. Binary mode keeps the three mark bytes as written.
    std::ofstream(dir / "Json" / "version.json", std::ios::binary) << "\xEF\xBB\xBF{\"v\":1}";
    // The root is shared by the whole process, so it is saved here and restored before the folder
    // is deleted.
    auto old = Resources::Root();
    Resources::SetRoot(dir);
    EXPECT_EQ(Resources::LoadText("Json/version"), std::optional<std::string>("{\"v\":1}"));
    EXPECT_EQ(Resources::LoadText("Json/none"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("../etc/passwd"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("/etc/passwd"), std::nullopt);
    Resources::SetRoot(old);
    std::filesystem::remove_all(dir);
}

TEST(LayerTable, NamesAndNumbers)
{
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(11), "UI2");
    // An unknown name gives -1 and not a usable layer number, so check the result before shifting
    // by it.
    EXPECT_EQ(Layers::NameToLayer("nope"), -1);
}

TEST_F(SceneTest, DumpShowsLabelTexts)
{
    auto root = SceneObject::Create("dialog");
    auto title = SceneObject::Create("title", root);
    title->SetLocalPosition({ 0, 120, 0 });
    title->AddComponent<UILabel>()->SetText("Welcome");
    SceneObject::Create("hidden", root)->SetActive(false);
    // The whole text is compared, so it fixes the format: two spaces of indent per level, children
    // in creation order, the inactive mark before the position, and component text last.
    EXPECT_EQ(DumpObject(*root), "dialog (0, 0, 0)\n  title (0, 120, 0) UILabel=\"Welcome\"\n  hidden [inactive] (0, 0, 0)\n");
}

TEST_F(SceneTest, InstantiatedCopiesPointIntoThemselves)
{
    auto outside = SceneObject::Create("outside");
    auto outsideSprite = outside->AddComponent<UIWidget>();
    auto row = SceneObject::Create("row");
    auto bg = SceneObject::Create("bg", row);
    auto button = row->AddComponent<UIButton>();
    // The three references differ on purpose: the tween target and the click delegate point inside
    // the row's tree, while the toggle's sprite points outside it. Copying has to redirect the
    // first two and leave the third.
    button->TweenTarget = Weak<SceneObject>(bg);
    auto toggle = row->AddComponent<UIToggle>();
    toggle->ActiveSprite = Weak<UIWidget>(outsideSprite);
    auto label = bg->AddComponent<UILabel>();
    // The delegate is not invoked in this test; only the object it targets is compared.
    EventDelegate::Add(button->OnClick, EventDelegate(label, "Missing"));

    auto copy = SceneObject::Instantiate(*row);
    auto copyButton = copy->GetComponent<UIButton>();
    ASSERT_NE(copyButton, nullptr);
    EXPECT_EQ(copyButton->TweenTarget.Get(), copy->Find("bg")) << "inside the copy: the copy's own child";
    EXPECT_EQ(button->TweenTarget.Get(), bg) << "the original keeps its own";
    EXPECT_EQ(copy->GetComponent<UIToggle>()->ActiveSprite.Get(), outsideSprite) << "outside the copy: unchanged";
    ASSERT_EQ(copyButton->OnClick.size(), 1u);
    EXPECT_EQ(copyButton->OnClick[0].Target(), copy->Find("bg")->GetComponent<UILabel>());
}

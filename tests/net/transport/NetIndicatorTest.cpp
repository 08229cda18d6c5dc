/*
 * Checks the busy indicators that block a button, list, dialog or the whole screen while a request
 * runs. The manager registers one indicator for each mutex name; showing blocks touches at once
 * and makes the spinner visible after a delay, and hiding by the same name undoes both.
 * ScreenIndicatorCounter sits on top for the full screen and counts shows against hides. Time
 * moves only through app.Step, StepFor and StepFrames, so delays and rotation come out exactly.
 */
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "core/services/IContentLayout.h"
#include "net/transport/Indicator.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/ScreenIndicatorCounter.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include <gtest/gtest.h>
#include <cmath>

using engine::SceneObject;

namespace {

// The transport sees only the layout's interface; the mail pages' real one is tested above it.
class FakeReportLayout final : public IContentLayout {
public:
    // 500 by 300 are the numbers the DIALOG case of the placement test expects back as mask and
    // collider size.
    int32_t LayoutWidth() const override { return 500; }
    int32_t LayoutHeight() const override { return 300; }
};

struct NetIndicatorTest : ::testing::Test {
    // Declared before the screen, so it is destroyed after it and the scene objects never outlive
    // the application.
    engine::Application app { engine::Clock::Mode::Manual };
    NetIndicatorManager& manager = NetIndicatorManager::Instance();
    std::shared_ptr<SceneObject> screen = SceneObject::Create("screen");

    // At 0.025 s a frame, 0.45 s are 18 steps and 0.1 s are 4, which is fine enough to look just
    // before and just after the delay.
    void SetUp() override { app.GetClock().SetFrameLength(0.025); }
    // The manager is a singleton, so entries left in its list would meet the next test's shows
    // under the same name.
    void TearDown() override { manager.IndicatorList.clear(); }

    // A button: a sprite, a button and its collider, placed in the screen.
    std::shared_ptr<SceneObject> Button(const std::string& name, engine::Vector3 at = {})
    {
        auto b = SceneObject::Create(name, screen);
        b->SetLocalPosition(at);
        b->AddComponent<engine::UISprite>()->SetDimensions(120, 40);
        b->AddComponent<engine::BoxCollider>();
        b->AddComponent<engine::UIButton>();
        return b;
    }

    // Sets only the trigger and the kind; everything else, such as delay, mask and collider, keeps
    // the defaults that the tests rely on.
    static std::shared_ptr<NetIndicatorVO> Vo(const std::shared_ptr<SceneObject>& trigger, INDICATOR_POS pos = INDICATOR_POS::BUTTON)
    {
        auto vo = std::make_shared<NetIndicatorVO>();
        vo->trigger = trigger;
        vo->POS = pos;
        return vo;
    }

    // An object takes touches when its collider is on and its button, if it has one, is not
    // disabled. The object must have a collider, since that is used without a check.
    static bool Touchable(const std::shared_ptr<SceneObject>& o)
    {
        auto collider = o->GetComponent<engine::BoxCollider>();
        auto button = o->GetComponent<engine::UIButton>();
        return collider->Enabled() && (!button || button->GetState() != engine::UIButton::State::Disabled);
    }

    // Null when nothing was ever shown for the trigger or its indicator is not made yet, so
    // Visible can ask at any time.
    static std::shared_ptr<Indicator> Made(const std::shared_ptr<SceneObject>& trigger)
    {
        auto ni = trigger->GetComponent<NetIndicator>();
        return ni ? ni->indicator.Get() : nullptr;
    }
    static bool Visible(const std::shared_ptr<SceneObject>& trigger)
    {
        auto made = Made(trigger);
        // Looks at the indicator's own switch and not at its parents, so it works below an
        // inactive object too.
        return made && made->Object()->ActiveSelf();
    }
};
}

TEST_F(NetIndicatorTest, RequestCodesShareMutexNamesByTable)
{
    struct Case {
        int32_t cmd;
        // 16083 and 16084 share a name in the table; a code that is not listed, such as 16082,
        // gets its own number as its name.
        const char* name;
    } cases[] = { { 13080, "FULL_SCREEN" }, { 16083, "ALLIANCE_STORE_HISTORY" }, { 16084, "ALLIANCE_STORE_HISTORY" }, { 13001, "13001" }, { 16082, "16082" } };
    for (const auto& c : cases)
        EXPECT_EQ(NetIndicatorManager::getMutexName(c.cmd), c.name) << c.cmd;

    auto a = Button("point list");
    manager.ShowIndicator(16083, Vo(a));
    // Hides with the other code of the pair. It finds the entry only because both codes lead to
    // the same key.
    manager.HideIndicator(16084);
    EXPECT_TRUE(manager.IndicatorList.empty()) << "either reply hides the other's indicator";
    EXPECT_TRUE(Touchable(a));
}

TEST_F(NetIndicatorTest, ASecondButtonOfTheSameCodeTakesTheIndicatorOver)
{
    auto first = Button("first");
    auto second = Button("second");
    manager.ShowIndicator(13041, Vo(first));
    EXPECT_FALSE(Touchable(first));
    // The name 13041 has room for one entry. The first button has to be released here, because the
    // later hide reaches only the second.
    manager.ShowIndicator(13041, Vo(second));
    EXPECT_TRUE(Touchable(first)) << "the first button's touches are back";
    EXPECT_FALSE(Touchable(second));
    manager.HideIndicator(13041);
    EXPECT_TRUE(Touchable(second));
    EXPECT_TRUE(manager.IndicatorList.empty());
}

TEST_F(NetIndicatorTest, AQuickReplyNeverShowsTheSpinnerButStillRestoresTouches)
{
    auto button = Button("buy");
    auto other = Button("tab");
    auto plain = SceneObject::Create("plain", screen);
    // An object without a button, to show that blocking and restoring work through the collider
    // alone.
    plain->AddComponent<engine::BoxCollider>();
    auto vo = Vo(button);
    // Objects in mutexArray are blocked and released together with the trigger.
    vo->mutexArray = { other, plain };
    manager.ShowIndicator(13040, vo);
    // Touches are blocked at once, before the spinner shows, so a second tap cannot send the
    // request again.
    EXPECT_EQ(button->GetComponent<engine::UIButton>()->GetState(), engine::UIButton::State::Disabled);
    EXPECT_FALSE(Touchable(other));
    EXPECT_FALSE(Touchable(plain));
    app.StepFor(0.45);
    EXPECT_FALSE(Visible(button));
    manager.HideIndicator(13040);
    // Runs well past the delay, so a show that was still pending would have appeared by now.
    app.StepFor(1);
    EXPECT_FALSE(Visible(button)) << "the pending show was cancelled";
    EXPECT_TRUE(Touchable(button));
    EXPECT_TRUE(Touchable(other));
    EXPECT_TRUE(Touchable(plain));
}

TEST_F(NetIndicatorTest, AfterTheDelayTheSpinnerTurnsHalfATurnASecond)
{
    auto button = Button("send");
    manager.ShowIndicator(13001, Vo(button));
    app.StepFor(0.45);
    EXPECT_FALSE(Visible(button));
    // 0.45 + 0.1 = 0.55 s have passed, so the delay must lie between the two checks.
    app.StepFor(0.1);
    ASSERT_TRUE(Visible(button));
    auto made = Made(button);
    EXPECT_TRUE(made->circle.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(made->net.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(made->mask.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(made->indiCollider.Get()->Enabled());
    // Lets the rotation get going, so that the measurement below covers only steps in which the
    // spinner turns.
    app.StepFor(0.2); // the spinner started
    auto* circle = made->circle.Get()->Object();
    const auto before = circle->LocalRotation();
    app.StepFor(0.25); // ten steps of 0.025 s
    const auto turn = circle->LocalRotation() * engine::Quaternion::Euler(0, 0, 0);
    // The angle falls as the spinner turns, and may wrap below 0. From 10 to 325 degrees gives 360
    // + (10 - 325) = 45, so the result does not depend on where it started. Half a turn a second
    // for 0.25 s is 180 * 0.25 = 45 degrees.
    float turned = std::fmod(360.f + (before.EulerAngles().z - turn.EulerAngles().z), 360.f);
    EXPECT_NEAR(turned, 45.f, 0.01f);

    auto net = Button("net");
    auto vo = Vo(net);
    // Swaps the circle for the network picture and leaves out mask and collider; each of the three
    // options is checked below.
    vo->isNet = true;
    vo->Mask = false;
    vo->isCollider = false;
    manager.ShowIndicator("custom", vo);
    app.StepFor(0.6);
    auto netMade = Made(net);
    ASSERT_TRUE(Visible(net));
    EXPECT_FALSE(netMade->circle.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(netMade->net.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(netMade->mask.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(netMade->indiCollider.Get()->Enabled());
    // Only the circle turns, so the network look must not keep the animation timer running.
    EXPECT_FALSE(net->GetComponent<NetIndicator>()->IsInvoking("LoopAnimation"));
}

TEST_F(NetIndicatorTest, PlacementSizeAndDepthByKind)
{
    auto custom = SceneObject::Create("custom", screen);
    custom->AddComponent<engine::UISprite>()->SetDimensions(200, 100);
    auto list = SceneObject::Create("list", screen);
    list->AddComponent<engine::BoxCollider>();
    auto listPanel = SceneObject::Create("scroll", list)->AddComponent<engine::UIPanel>();
    // The list is measured by the clip region of the panel below it, 300 by 400, and not by a
    // sprite.
    listPanel->SetBaseClipRegion({ 0, 0, 300, 400 });
    listPanel->SetDepth(5);
    auto report = SceneObject::Create("report", screen);
    report->AddComponent<FakeReportLayout>();
    auto bare = SceneObject::Create("bare dialog", screen);
    auto whole = SceneObject::Create("whole", screen);
    whole->AddComponent<engine::UISprite>()->SetDimensions(1334, 750);
    auto button = Button("button");

    struct Case {
        std::shared_ptr<SceneObject> trigger;
        INDICATOR_POS pos;
        engine::Vector3 position;
        int maskW, maskH;
        float colliderW, colliderH;
        int depth;
    } cases[] = {
        { custom, INDICATOR_POS::CUSTOM, { 110, -30, 0 }, 200, 100, 200, 100, 42 },
        { list, INDICATOR_POS::LIST, { 160, -180, 0 }, 300, 400, 300, 400, 6 },
        { report, INDICATOR_POS::DIALOG, { 260, -130, 0 }, 500, 300, 500, 300, 42 },
        { bare, INDICATOR_POS::DIALOG, { 10, 20, 0 }, 0, 0, Indicator::TEMPLATE_SIZE, Indicator::TEMPLATE_SIZE, 42 },
        { whole, INDICATOR_POS::SCREEN, { 677, -355, 0 }, 2000, 2000, 2000, 2000, 42 },
        { button, INDICATOR_POS::BUTTON, { 10, 20, 0 }, 0, 0, Indicator::TEMPLATE_SIZE, Indicator::TEMPLATE_SIZE, 1 },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger->Name());
        c.trigger->SetLocalPosition({ 10, 20, 0 });
        auto vo = Vo(c.trigger, c.pos);
        vo->Depth = 42;
        // Each case gets its own name, so none takes over the indicator of the one before.
        manager.ShowIndicator("kind" + std::to_string(n++), vo);
        auto made = Made(c.trigger);
        ASSERT_TRUE(made);
        auto* object = made->Object();
        // The indicator is a sibling of its trigger and not a child, so the positions in the table
        // are in the trigger's parent's space.
        EXPECT_EQ(object->Parent(), c.trigger->Parent());
        EXPECT_EQ(object->LocalPosition(), c.position);
        EXPECT_EQ(object->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
        EXPECT_EQ(made->mask.Get()->Width(), c.maskW);
        EXPECT_EQ(made->mask.Get()->Height(), c.maskH);
        auto collider = made->indiCollider.Get();
        EXPECT_EQ(collider->Size().x, c.colliderW);
        EXPECT_EQ(collider->Size().y, c.colliderH);
        EXPECT_EQ(collider->Center().x, 0);
        EXPECT_EQ(object->GetComponent<engine::UIPanel>()->Depth(), c.depth);
    }
    EXPECT_FALSE(list->GetComponent<engine::BoxCollider>()->Enabled()) << "a list takes no touches meanwhile";
}

TEST_F(NetIndicatorTest, ClearHidesEverythingAndKeepsTheRegistrations)
{
    auto a = Button("a");
    auto b = Button("b");
    manager.ShowIndicator(13001, Vo(a));
    manager.ShowIndicator(13002, Vo(b));
    app.StepFor(0.6);
    ASSERT_TRUE(Visible(a) && Visible(b));
    manager.Clear();
    EXPECT_FALSE(Visible(a));
    EXPECT_FALSE(Visible(b));
    EXPECT_TRUE(Touchable(a) && Touchable(b));
    // Clear hides and gives touches back but leaves both entries in the list, unlike
    // HideIndicator, which removes its entry.
    EXPECT_EQ(manager.IndicatorList.size(), 2u);
    auto c = Button("c");
    manager.ShowIndicator(13001, Vo(c));
    // The entry that was left behind does no harm: a new show under the same name replaces it.
    EXPECT_EQ(manager.IndicatorList.at("13001").Get(), c->GetComponent<NetIndicator>());
}

TEST_F(NetIndicatorTest, OneIndicatorPerTriggerGoesWithIt)
{
    auto button = Button("once");
    manager.ShowIndicator(13001, Vo(button));
    auto made = Made(button);
    manager.HideIndicator(13001);
    manager.ShowIndicator(13001, Vo(button));
    // Comparing with the first pointer proves that hiding switched the indicator off without
    // destroying it.
    EXPECT_EQ(Made(button), made) << "made once, then reused";
    SceneObject::Destroy(button);
    // Destroy does not take effect at once; the frames let the removal run.
    app.StepFrames(2);
    EXPECT_FALSE(manager.IndicatorList.contains("13001"));
    // The indicator is not a child of the button, so it has to be destroyed along with it
    // explicitly. The shared pointer keeps the object readable for this question.
    EXPECT_TRUE(made->IsDestroyed());
    manager.HideIndicator(13001); // nothing left to hide
    // A show without a description must register nothing.
    manager.ShowIndicator(13001, nullptr);
    EXPECT_TRUE(manager.IndicatorList.empty());
}

namespace {
// Adds a full-screen mask and its counter to the fixture. The mask needs the screen from the base
// and the counter needs the mask, so the order of the members matters.
struct ScreenIndicatorTest : NetIndicatorTest {
    std::shared_ptr<SceneObject> mask = [this] {
        auto m = SceneObject::Create("indicatorMask", screen);
        m->AddComponent<engine::UISprite>()->SetDimensions(1334, 750);
        // Starts hidden, so that a visible mask can only come from the counter.
        m->SetActive(false);
        return m;
    }();
    ScreenIndicatorCounter counter { mask };

    // Hands the notification straight to the counter, without a facade.
    void Send(std::string_view name, bool isCount, bool isNet) { counter.Handle(ScreenIndicatorNotification(name, isCount, isNet)); }
};
}

TEST_F(ScreenIndicatorTest, CountedShowsAndHidesPairUp)
{
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    EXPECT_TRUE(counter.isShowFullIndicator());
    // A single step of 0.025 s is enough, far less than the delay of a button.
    app.Step();
    EXPECT_TRUE(Visible(mask)) << "no delay for the full screen";
    EXPECT_EQ(Made(mask)->mask.Get()->Width(), 2000);
    EXPECT_EQ(Made(mask)->Object()->GetComponent<engine::UIPanel>()->Depth(), 999);
    Send(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false);
    // Two shows and one hide leave a count of 1, so the screen stays blocked for the request that
    // is still running.
    EXPECT_TRUE(counter.isShowFullIndicator());
    EXPECT_EQ(counter.Count(), 1);
    Send(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false);
    EXPECT_FALSE(counter.isShowFullIndicator());
    // The mask object itself is switched off again, not just the indicator made for it.
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(ScreenIndicatorTest, AnUncountedNetworkShowAlwaysShowsAndResets)
{
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, false, true);
    // The network show drops the count from 2 to 0, so the hides that belonged to the two earlier
    // shows are no longer waited for.
    EXPECT_EQ(counter.Count(), 0);
    app.Step();
    ASSERT_TRUE(Visible(mask));
    EXPECT_TRUE(Made(mask)->net.Get()->Object()->ActiveSelf());
    Send(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, false, false);
    EXPECT_FALSE(counter.isShowFullIndicator()) << "an uncounted hide at 0 hides";

    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    Send(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, false, false);
    EXPECT_TRUE(counter.isShowFullIndicator()) << "an uncounted hide waits for the count";
    // A counted hide takes the count from 1 back to 0, so the next two shows start clean.
    counter.Hide(true);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, false, false);
    EXPECT_EQ(counter.Count(), 1) << "an uncounted plain show is ignored while counted ones are up";
}

TEST_F(ScreenIndicatorTest, RestartingWithMinus999BlocksShowsUntilACountedHide)
{
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, false, true);
    // BLOCKED is -999, the value that a failed reconnect in game sends with its restart. It hides
    // the indicator that is up, so it does not cover the alert.
    counter.Handle(ScreenIndicatorNotification(ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR, ScreenIndicatorCounter::BLOCKED));
    EXPECT_FALSE(counter.isShowFullIndicator());
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, false, true);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    EXPECT_FALSE(counter.isShowFullIndicator());
    // Neither show moved the count: the counted one did not make it -998, and the uncounted
    // network show did not reset it to 0.
    EXPECT_EQ(counter.Count(), ScreenIndicatorCounter::BLOCKED);
    Send(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false);
    // The counted hide goes from -999 straight to 0 and not to -1000, which ends the block; the
    // next counted show works again.
    EXPECT_EQ(counter.Count(), 0);
    Send(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false);
    EXPECT_TRUE(counter.isShowFullIndicator());
}

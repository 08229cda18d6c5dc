// The lair's taps and hatching show, and the hatched dragon at its perch: the random
// animations, the take-off after the 23rd and a new default dragon waiting for landing.
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "game/city/City.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonPoint.h"
#include "game/dragon/DragonProxy.h"
#include "game/hud/effects/PathMoving3D.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
// A fixed server time in seconds: an egg ending at NOW - 1 is over, one ending at NOW + 60 is
// still counting.
constexpr int32_t NOW = 1'800'000'000;

// Gives each clip a state of the same name, so CurrentStateName() tells which clip the dragon is
// playing.
std::shared_ptr<engine::AnimatorController> Clips()
{
    auto controller = std::make_shared<engine::AnimatorController>("dragon");
    // Clip names with their lengths in seconds. The tests' timing rests on them: a clip of 1 s is
    // over long before the next random animation, which comes 8 s after the last.
    for (const auto& [name, length] : std::vector<std::pair<const char*, float>> {
             { "Idle", 2 }, { "Casual_1", 1 }, { "Shake_Hands", 1 }, { "Casual_2", 1 }, { "Head_Pat", 1 }, { "Fly_start", 1 }, { "Fly_Around", 2 }, { "Fly_down", 1 } }) {
        controller->AddClip({ name, length, true });
        controller->AddState({ name, name, {} });
    }
    return controller;
}

// The id follows the type, 73 for type 3 and 72 for type 2, so dragons of different types also
// differ in id.
std::shared_ptr<DragonVO> Dragon(DragonStatus status, int32_t endTime, int32_t type = 3)
{
    ZRServer::DragonInfoApi info;
    info.dragon_type = type;
    info.dragon_id = 70 + type;
    info.state = static_cast<int32_t>(status);
    info.job_end_time = endTime;
    info.level = 5;
    auto dragon = std::make_shared<DragonVO>();
    dragon->Seed(info);
    return dragon;
}

// A city whose lair and perch are driven by the clock. Showing a hatched dragon in the lair puts
// its model on the perch, which plays random animations and after the 23rd hands over to
// PathMoving3D for the flight.
class DragonPerchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        // The model made from this template gets an animator with the clips above. Without it
        // State() would have nothing to report.
        engine::Resources::RegisterTemplate(std::string(DragonProxy::DEFAULT_DRAGON_MODEL), [](const std::shared_ptr<SceneObject>& root) {
            root->AddComponent<engine::Animator>()->SetController(Clips());
            root->AddComponent<engine::TweenRotation>()->SetEnabled(false);
        });
        Settings::SetServerTime(NOW - 1);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PlayerProxy>());
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<DragonProxy>());

        cityObject = SceneObject::Create("City");
        cityObject->SetActive(false);
        city = cityObject->AddComponent<City>();
        auto lairObject = SceneObject::Create("lair", cityObject);
        lair = lairObject->AddComponent<DragonBuilding>();
        auto egg = SceneObject::Create("egg", lairObject);
        egg->AddComponent<engine::BoxCollider>();
        // Starts disabled, so finding it enabled in the hatching test proves that the show started
        // the fade.
        egg->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
        lair->mesh = egg;
        lair->countDownGroup = SceneObject::Create("countDownGroup", lairObject);
        lair->lblCountDown = SceneObject::Create("countDown", lair->countDownGroup.Get())->AddComponent<engine::UILabel>();
        lair->lblLevel = SceneObject::Create("level", lairObject)->AddComponent<engine::UILabel>();
        lair->hand = SceneObject::Create("hand", lairObject);
        lair->eggGlowEffect = SceneObject::Create("glow", lairObject);
        lair->eggGlowEffect.Get()->SetActive(false);
        lair->dragonBirthEffect = SceneObject::Create("birth", lairObject);
        lair->dragonBirthEffect.Get()->SetActive(false);
        // Both handlers only write down that they were called, so a test can tell hatching from
        // opening the dialog.
        lair->ClickHandler = [this](const auto&) { taps.push_back("dialog"); };
        lair->OpenDragonEggHandler = [this](const auto&) { taps.push_back("hatch"); };

        pointObject = SceneObject::Create("dragonPoint", cityObject);
        auto grow = pointObject->AddComponent<engine::TweenScale>();
        // The hatching test expects this tenth of the full size on the perch as soon as the show
        // begins, before the perch is visible.
        grow->From = { 0.1f, 0.1f, 0.1f };
        grow->SetEnabled(false);
        // Created by hand and attached only at the end, so its slot, shadow and mover are set
        // before the object gets it.
        point = std::make_shared<DragonPoint>();
        auto slot = SceneObject::Create("Slot", pointObject);
        slot->AddComponent<engine::BoxCollider>();
        point->dragonSlot = slot;
        point->dragonShadow = SceneObject::Create("shadow", pointObject);
        auto path = SceneObject::Create("path", cityObject);
        // Puts four path points on the corners of a square with side 10: i % 2 gives x and i / 2
        // gives z, so points 0 to 3 are at (0, 0), (10, 0), (0, 10) and (10, 10).
        for (int i = 0; i < 4; ++i)
            SceneObject::Create(std::to_string(i), path)->SetLocalPosition({ 10.f * static_cast<float>(i % 2), 0, 10.f * static_cast<float>(i / 2) });
        walker = SceneObject::Create("dragonMoving", pointObject);
        walker->AddComponent<engine::TweenRotation>()->SetEnabled(false);
        mover = pointObject->AddComponent<PathMoving3D>();
        mover->path = path;
        mover->moveObject = walker;
        mover->moveType = PathMoveType::ONCE;
        mover->isSendUpdateMessage = true;
        // Without auto play, a playing mover means that the perch or the test itself started the
        // flight.
        mover->isEnableAutoPlay = false;
        point->dragonMoving = mover;
        pointObject->Attach(point);

        city->dragonBuilding = lair;
        city->dragonPoint = pointObject;
        cityObject->SetActive(true);
        // Frames of 0.1 s. The odd 0.05 or 0.1 s in the waits below carries a test just past a
        // timer instead of stopping right on it.
        app.GetClock().SetFrameLength(0.1);
        app.Step();
    }
    void TearDown() override
    {
        SceneObject::DestroyImmediate(cityObject);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // Gives "none" while the perch has no animator, so a missing model fails a comparison instead
    // of crashing the test.
    std::string State() const
    {
        auto animator = point->dragonAni.Get();
        return animator ? animator->CurrentStateName() : "none";
    }
    // A null object counts as off. An existing one must carry a collider, as the egg and the slot
    // do.
    static bool On(const std::shared_ptr<SceneObject>& o) { return o && o->GetComponent<engine::Collider>()->Enabled(); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<std::string> taps;
    std::shared_ptr<SceneObject> cityObject, pointObject, walker;
    std::shared_ptr<City> city;
    std::shared_ptr<DragonBuilding> lair;
    std::shared_ptr<DragonPoint> point;
    std::shared_ptr<PathMoving3D> mover;
};

// The end time counts as well as the status: an EGG whose end has passed hatches like a PREPARE
// one. The dragon is set directly and not through Show, so only OpenDialog acts on it.
TEST_F(DragonPerchTest, ATapHatchesAReadyEggOpensTheDialogOtherwiseAndNothingForASlotNotOpened)
{
    struct Case {
        const char* name;
        DragonStatus status;
        int32_t end;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        { "an egg whose countdown ended", DragonStatus::EGG, NOW - 1, { "hatch" } },
        { "a ready egg", DragonStatus::PREPARE, NOW - 1, { "hatch" } },
        { "an egg still counting", DragonStatus::EGG, NOW + 60, { "dialog" } },
        { "a hatched dragon", DragonStatus::IDLE, 0, { "dialog" } },
        { "a slot not opened", DragonStatus::NONE, 0, {} },
    };
    for (const Case& c : cases) {
        taps.clear();
        lair->dragon = Dragon(c.status, c.end);
        lair->OpenDialog();
        EXPECT_EQ(taps, c.taps) << c.name;
    }
    taps.clear();
    // Only ClickHandler is emptied. The egg is ready and OpenDragonEggHandler is still set, yet
    // the tap reaches neither, so ClickHandler gates both.
    lair->ClickHandler = {};
    lair->dragon = Dragon(DragonStatus::PREPARE, NOW - 1);
    lair->OpenDialog();
    EXPECT_TRUE(taps.empty()) << "no subscriber, no tap";
}

// Samples one show at about 3, 4.3, 6, 8 and 9 s. The glow gives way to the fading egg, then the
// birth effect starts, the perch replaces the egg, the birth effect ends while the perch grows,
// and last the slot takes taps again.
TEST_F(DragonPerchTest, TheHatchingShowRunsOnTheClock)
{
    lair->Show(Dragon(DragonStatus::PREPARE, NOW - 1));
    auto egg = lair->mesh.Get();
    // The server has hatched it by now.
    lair->dragon->status = DragonStatus::IDLE;
    lair->ShowTransforming();
    app.Step();
    EXPECT_FALSE(lair->hand.Get()->ActiveSelf());
    EXPECT_FALSE(On(point->dragonSlot.Get()));
    EXPECT_FALSE(On(egg));
    EXPECT_TRUE(lair->eggGlowEffect.Get()->ActiveSelf());
    EXPECT_FALSE(pointObject->ActiveSelf());
    EXPECT_FLOAT_EQ(pointObject->LocalScale().x, 0.1f);
    app.StepFor(3.05);
    EXPECT_FALSE(lair->eggGlowEffect.Get()->ActiveSelf());
    EXPECT_TRUE(egg->GetComponent<engine::TweenAlpha>()->Enabled());
    EXPECT_FALSE(lair->dragonBirthEffect.Get()->ActiveSelf());
    app.StepFor(1.2);
    EXPECT_TRUE(lair->dragonBirthEffect.Get()->ActiveSelf());
    app.StepFor(1.8);
    EXPECT_FALSE(egg->ActiveSelf()) << "hatched at 6 s";
    EXPECT_TRUE(pointObject->ActiveSelf());
    app.StepFor(2);
    EXPECT_FALSE(lair->dragonBirthEffect.Get()->ActiveSelf());
    EXPECT_TRUE(pointObject->GetComponent<engine::TweenScale>()->Enabled());
    // The perch is visible but still growing, so its slot must not take taps yet.
    EXPECT_FALSE(On(point->dragonSlot.Get()));
    app.StepFor(1);
    EXPECT_TRUE(On(point->dragonSlot.Get())) << "tappable again at 9 s";
}

TEST_F(DragonPerchTest, TheTwentyThirdAnimationIsFollowedByTakeOffFourSecondsLater)
{
    lair->Show(Dragon(DragonStatus::IDLE, 0));
    app.Step();
    ASSERT_EQ(State(), "Idle");
    EXPECT_EQ(lair->preDragonType, 3);
    // The first random animation comes 8 s after the start, so this stops while its clip of 1 s is
    // still playing.
    app.StepFor(8.05);
    EXPECT_EQ(point->randomAniRepeatCount, 1);
    EXPECT_NE(State(), "Idle");
    app.StepFor(1);
    EXPECT_EQ(State(), "Idle") << "back to idle after 0.88 of the clip";
    // Twenty-two more rounds of 8 s on top of the first make 23, after which the repeating call
    // must be gone.
    app.StepFor(8 * 22);
    EXPECT_EQ(point->randomAniRepeatCount, 23);
    EXPECT_FALSE(point->IsInvoking("RandomPlayDragonAnimation"));
    EXPECT_FALSE(mover->isPlaying());
    // The 23rd animation came at about 184 s and the clock stands about 1 s later, so 4 s more
    // carry it past the take-off at about 188 s.
    app.StepFor(4);
    EXPECT_TRUE(mover->isPlaying());
    app.StepFor(1.5);
    EXPECT_EQ(State(), "Fly_start");
    EXPECT_FALSE(point->dragonShadow.Get()->ActiveSelf());
    app.StepFor(0.5);
    EXPECT_EQ(State(), "Fly_Around");
}

TEST_F(DragonPerchTest, DisablingThePerchCancelsThePendingTakeOff)
{
    lair->Show(Dragon(DragonStatus::IDLE, 0));
    app.Step();
    // 8 * 23 = 184 s brings the 23rd animation, and the extra 0.1 s leaves the take-off scheduled
    // but not yet due.
    app.StepFor(8 * 23 + 0.1);
    ASSERT_TRUE(point->IsInvoking("PlayDragonMoving"));
    pointObject->SetActive(false);
    EXPECT_FALSE(point->IsInvoking("PlayDragonMoving"));
    // Longer than the delay of 4 s, so a take-off that had survived would show here.
    app.StepFor(5);
    EXPECT_FALSE(mover->isPlaying());
}

// preDragonType is the type now on the perch and isShowDragon marks a new one as waiting. While
// the mover plays, type 3 stays and type 2 waits.
TEST_F(DragonPerchTest, ANewDefaultDragonTakesThePerchOnlyAfterLanding)
{
    lair->Show(Dragon(DragonStatus::IDLE, 0));
    app.Step();
    ASSERT_EQ(lair->preDragonType, 3);
    // Starts the flight by hand, which saves waiting through 23 animations.
    mover->Play();
    lair->Show(Dragon(DragonStatus::IDLE, 0, 2));
    app.StepFor(1);
    EXPECT_TRUE(lair->isShowDragon) << "waits while flying";
    EXPECT_EQ(lair->preDragonType, 3);
    // Cuts the flight short by cancelling the mover's calls instead of flying the whole path.
    mover->CancelInvoke();
    // Two steps give the swap time to happen and the old model time to go before the children are
    // counted.
    app.Step();
    app.Step();
    EXPECT_FALSE(lair->isShowDragon);
    EXPECT_EQ(lair->preDragonType, 2);
    EXPECT_EQ(walker->ChildCount(), 1) << "the old model is gone";
}

}

/*
 * Runs the dragon at its perch as a loop of named delayed calls. StartPlayAnimation starts a
 * repeating random clip; when enough have played, PlayDragonMoving sets the path mover going and
 * the take-off clips follow by delay. Path nodes come in through PathMovingChanged, which rolls
 * the model in turns, times the landing clip and at node 1 starts the perch loop again. OnDisable
 * cancels the pending calls, and OnEnable puts the dragon back to rest and starts over.
 */
#include "game/city/DragonPoint.h"
#include "core/widgets/SceneUtilities.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenRotation.h"
#include "game/dragon/DragonProxy.h"
#include "game/hud/effects/PathMoving3D.h"
#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 4> RANDOM_ANIMATIONS { "Casual_1", "Shake_Hands", "Casual_2", "Head_Pat" };
constexpr float TURN_BACK_SECONDS = 0.1f;
constexpr float ROLL_FACTOR = 0.6f;
constexpr float ROLL_TIME_SHARE = 0.7f;

// The tween runs anew from its From to its To over its Duration.
void Restart(engine::UITweener& tween)
{
    tween.SetEnabled(true);
    tween.ResetToBeginning();
    tween.PlayForward();
}

}

const engine::MethodTable& DragonPoint::Methods() const
{
    // Delayed calls find their method by these names; a renamed method needs its string changed
    // here and at each Invoke.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonPoint>(SpecialBuilding::Methods(),
        { { "RandomPlayDragonAnimation", &DragonPoint::RandomPlayDragonAnimation }, { "PlayDragonIdle", &DragonPoint::PlayDragonIdle },
            { "PlayDragonMoving", &DragonPoint::PlayDragonMoving }, { "PlayFlyStart", &DragonPoint::PlayFlyStart },
            { "PlayFlyAround", &DragonPoint::PlayFlyAround }, { "PlayFlyDown", &DragonPoint::PlayFlyDown },
            { "PathMovingChanged", &DragonPoint::PathMovingChanged } });
    return table;
}

void DragonPoint::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(dragonSlot);
    map.Remap(dragonAni);
    map.Remap(dragonMoving);
    map.Remap(dragonShadow);
    map.Remap(revolution);
}

void DragonPoint::SetUp()
{
    SpecialBuilding::SetUp();
    resSelfRotation = { 0, 180, 0 };
    auto mover = dragonMoving.Get();
    if (!mover)
        return;
    if (auto walker = mover->moveObject.Get())
        revolution = walker->GetComponent<engine::TweenRotation>();
    mover->Init();
}

// Looked up on each call, because the lair can replace the model and with it the animator.
std::shared_ptr<engine::TweenRotation> DragonPoint::ModelTween() const
{
    const auto animator = dragonAni.Get();
    auto* model = animator ? animator->Object() : nullptr;
    return model ? model->GetComponent<engine::TweenRotation>() : nullptr;
}

void DragonPoint::OnEnable()
{
    SpecialBuilding::OnEnable();
    auto mover = dragonMoving.Get();
    if (auto walker = mover ? mover->moveObject.Get() : nullptr) {
        // Identity stands for not yet recorded: the first enable takes the walker's rotation as
        // the rest pose, and later ones restore it.
        if (dragonRotation == engine::Quaternion::Identity())
            dragonRotation = walker->LocalRotation();
        walker->SetLocalRotation(dragonRotation);
        walker->SetLocalPosition({});
        mover->InitMoveObject();
    }
    // Undoes a roll left from an interrupted flight: the model turns back to its rest angles in a
    // tenth of a second.
    if (auto turn = ModelTween()) {
        turn->To = resSelfRotation;
        turn->Duration = TURN_BACK_SECONDS;
        Restart(*turn);
    }
    StartPlayAnimation(true);
}

void DragonPoint::OnDisable()
{
    CancelInvoke();
    SpecialBuilding::OnDisable();
}

bool DragonPoint::IsFlying() const
{
    const auto mover = dragonMoving.Get();
    return mover && mover->isPlaying();
}

void DragonPoint::CrossFade(const std::string& state)
{
    if (auto animator = dragonAni.Get())
        animator->CrossFade(state, CROSS_FADE_DURATION);
}

float DragonPoint::ClipLength(std::string_view clip) const { return Utils::GetClipLength(dragonAni.Get().get(), clip); }

void DragonPoint::StartPlayAnimation(bool isPlayIdle)
{
    if (IsFlying())
        return;
    auto mover = dragonMoving.Get();
    if (auto walker = mover ? mover->moveObject.Get() : nullptr)
        if (walker->LocalRotation() != dragonRotation)
            if (auto turn = revolution.Get()) {
                turn->From = walker->LocalEulerAngles();
                turn->To = dragonRotation.EulerAngles();
                Restart(*turn);
            }
    if (auto shadow = dragonShadow.Get())
        shadow->SetActive(true);
    if (isPlayIdle)
        CrossFade("Idle");
    randomAniRepeatCount = 0;
    // A repeat already running is kept, with its count back at zero, so two never overlap.
    if (!IsInvoking("RandomPlayDragonAnimation"))
        InvokeRepeating("RandomPlayDragonAnimation", RANDOM_ANI_REPEAT_SPACE, RANDOM_ANI_REPEAT_SPACE);
}

void DragonPoint::RandomPlayDragonAnimation()
{
    const std::string clip = RANDOM_ANIMATIONS[static_cast<size_t>(std::clamp(engine::Random::Range(0, 4), 0, 3))];
    CrossFade(clip);
    // Idle fades in before the clip ends: a 2.5 second clip hands over after 2.2.
    Invoke("PlayDragonIdle", ANI_TIME_PERCENT * ClipLength(clip));
    // One clip every 8 seconds makes the 23rd fall 184 seconds after the start; the mover sets off
    // 4 seconds later and the take-off clip 2 after that.
    if (++randomAniRepeatCount >= RANDOM_ANI_TIMES) {
        CancelInvoke("RandomPlayDragonAnimation");
        Invoke("PlayDragonMoving", TAKE_OFF_DELAY);
    }
}

void DragonPoint::PlayDragonIdle() { CrossFade("Idle"); }

void DragonPoint::PlayDragonMoving()
{
    if (auto mover = dragonMoving.Get())
        mover->Play();
    Invoke("PlayFlyStart", FLY_START_DELAY);
}

void DragonPoint::PlayFlyStart()
{
    CrossFade("Fly_start");
    if (auto shadow = dragonShadow.Get())
        shadow->SetActive(false);
    Invoke("PlayFlyAround", ANI_TIME_PERCENT * ClipLength("Fly_start"));
}

void DragonPoint::PlayFlyAround() { CrossFade("Fly_Around"); }

void DragonPoint::PlayFlyDown()
{
    CrossFade("Fly_down");
    Invoke("PlayDragonIdle", ANI_TIME_PERCENT * ClipLength("Fly_down"));
}

void DragonPoint::PathMovingChanged(int32_t node)
{
    const auto mover = dragonMoving.Get();
    const auto animator = dragonAni.Get();
    auto* model = animator ? animator->Object() : nullptr;
    if (!mover)
        return;
    const float segment = mover->toTargetTime();
    float roll = 0;
    if (node == 1) {
        StartPlayAnimation(false);
    } else if (mover->isLastNote()) {
        // The landing clip is timed so that 0.88 of it fits the last segment: 5 seconds of path
        // and a 2 second clip give a wait of 3.24. If that share is longer than the segment, the
        // wait is 0.
        Invoke("PlayFlyDown", std::max(segment - ANI_TIME_PERCENT * ClipLength("Fly_down"), 0.f));
    } else {
        // The bank follows the turn: 30 degrees give a roll of -18 anticlockwise and 18 otherwise.
        // Node 1 and the last node leave roll at 0, which levels the model.
        const float turn = mover->getRotateAngle();
        roll = mover->isAnticlockwise() ? -ROLL_FACTOR * turn : ROLL_FACTOR * turn;
    }
    auto tween = ModelTween();
    if (!model || !tween)
        return;
    auto euler = model->LocalEulerAngles();
    // Brings the angle into the range up to 180, so a roll of 350 counts as -10 and the tween
    // takes the short way to its target.
    if (euler.z > 180)
        euler.z -= 360;
    tween->From = euler;
    tween->To = { euler.x, euler.y, roll };
    tween->Duration = ROLL_TIME_SHARE * segment;
    Restart(*tween);
}

void DragonPoint::OpenDialog()
{
    if (auto proxy = DragonProxy::Instance())
        DragonProxy::OpenDragonDialog(proxy->getDefaultDragon());
}

// One flight: its time by length, the sideways bend and the spin by index, the stagger,
// the start size by camera, the mirrored texture and the icon's end.
#include "engine/render/Texture.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"
#include <cmath>

namespace {

using fxtest::ExpectNear;

// Builds on the fixture's HUD and template; each test launches through Fly() or calls
// collectResTween() itself, then reads the tweens off the returned icon. Values such as To, Delay
// and Duration can be read at once, while positions change only as Wait() lets time pass.
class FlyEffectTest : public fxtest::FlyEffectFixture {
protected:
    // Launches one unstaggered flight with a fixed time of 1 second, so the waits in the tests can
    // be read against that second. The two last arguments turn the stagger off; index i then
    // matters only for the side of the bend and the spin.
    std::shared_ptr<FlyIcon> Fly(int32_t i, bool rotation, bool bezier, float size = 10, const std::string& sprite = "ico_food",
        const std::shared_ptr<engine::Texture>& texture = nullptr)
    {
        return Collection().collectResTween(FROM, TO, 1.0f, sprite, texture, size, i, rotation, bezier, false, 0);
    }
    static constexpr engine::Vector3 FROM { 0, 0, 0 };
    // At (3, 4) from the origin the path is 5 long, which keeps its unit perpendicular at the
    // round values 0.8 and -0.6.
    static constexpr engine::Vector3 TO { 3, 4, 0 };
};

TEST(FlyEffectDurationTest, TheLengthGivesTheTimeWithinItsLimits)
{
    // The middle cases lie on one straight line: length 1.6 is halfway between 0.2 and 3.0, and
    // 1.1 is halfway between 0.6 and 1.6. Lengths 0 and 30 show the time held at the lower and
    // upper limit.
    const std::pair<float, float> cases[] = { { 0, 0.6f }, { 0.2f, 0.6f }, { 1.6f, 1.1f }, { 3.0f, 1.6f }, { 30, 1.6f } };
    for (const auto& [length, seconds] : cases)
        EXPECT_NEAR(FlyEffect::getDuration({ 1, 2, 3 }, { 1, 2 + length, 3 }), seconds, 1e-5f) << length;
}

TEST_F(FlyEffectTest, TheIconStartsUnderTheHudAboveItAndGoesWhenItLands)
{
    const auto icon = Fly(0, false, false);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Object()->Parent(), hud.get());
    EXPECT_EQ(icon->panel.Get()->Depth(), FlyEffect::DEPTH);
    EXPECT_TRUE(icon->tweenPositionMain.Get()->WorldSpace);
    ExpectNear(icon->Object()->Position(), FROM);
    EXPECT_TRUE(icon->sprite.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(icon->texture.Get()->Object()->ActiveSelf());
    EXPECT_EQ(icon->sprite.Get()->SpriteName(), "ico_food");
    Wait(0.5f);
    // Halfway in time a steady flight would be at x = 1.5; the low bound checks that the icon
    // moves without fixing its easing.
    EXPECT_GT(icon->Object()->Position().x, 0.5f);
    // Brings the total to 1.05 seconds, just past the 1 second flight.
    Wait(0.55f);
    EXPECT_TRUE(Icons().empty()) << "it destroyed itself at the end of its flight";
}

TEST_F(FlyEffectTest, EvenAndOddIconsSpinAndBendToOppositeSides)
{
    // The draws the two flights make, in order.
    engine::Random::InitState(SEED);
    // These draws predict the two bends. They match only while a flight with bend and spin takes
    // one number from the shared generator before the next flight takes its own, so another draw
    // inside the flight would break the test.
    const int first = engine::Random::Range(FlyEffect::PERPENDICULAR_MIN, FlyEffect::PERPENDICULAR_MAX);
    const int second = engine::Random::Range(FlyEffect::PERPENDICULAR_MIN, FlyEffect::PERPENDICULAR_MAX);
    // Rewinds the generator so that the flights get the same two numbers; the even icon must be
    // launched first to receive the first one.
    engine::Random::InitState(SEED);
    const auto even = Fly(0, true, true);
    const auto odd = Fly(1, true, true);
    // Perpendicular to (3, 4) in the screen plane.
    const engine::Vector3 n { 0.8f, -0.6f, 0 };
    ExpectNear(even->tweenPositionPerpendicular.Get()->To, n * static_cast<float>(first));
    // The draw is the same kind as for the even icon and only its sign is turned, which sends
    // index 1 to the other side.
    ExpectNear(odd->tweenPositionPerpendicular.Get()->To, n * static_cast<float>(-second));
    // The sideways tween works in local space and the main one in world space, so the bend adds to
    // the flight and does not overwrite it.
    EXPECT_FALSE(even->tweenPositionPerpendicular.Get()->WorldSpace);
    // Half of the 1 second that Fly() passes as flight time.
    EXPECT_FLOAT_EQ(even->tweenPositionPerpendicular.Get()->Duration, 0.5f);
    // The rotation tween sits on the picture below the icon, not on the icon's own object, whose
    // position the main tween drives.
    const auto spin = [](const std::shared_ptr<FlyIcon>& icon) { return icon->sprite.Get()->Object()->GetComponent<engine::TweenRotation>(); };
    EXPECT_FLOAT_EQ(spin(even)->To.z, 360);
    EXPECT_FLOAT_EQ(spin(odd)->To.z, -360);
    EXPECT_TRUE(spin(even)->Enabled());
}

TEST_F(FlyEffectTest, WithoutBendOrSpinTheIconFliesStraight)
{
    const auto icon = Fly(0, false, false);
    const auto side = icon->tweenPositionPerpendicular.Get();
    // Equal ends mean no offset even if the tween were to run; the next check shows that it is
    // switched off as well.
    ExpectNear(side->To, side->From);
    EXPECT_FALSE(side->Enabled());
    EXPECT_FALSE(icon->sprite.Get()->Object()->GetComponent<engine::TweenRotation>()->Enabled());
}

TEST_F(FlyEffectTest, AFlightUpAlongZHasNoSidewaysMotion)
{
    // Start and target share x and y, so the direction has length 0 in the screen plane and no
    // perpendicular there. Bend is asked for, and still the offset must come out as zero.
    const auto icon = Collection().collectResTween({ 1, 1, 0 }, { 1, 1, 5 }, 1, "ico_food", nullptr, 10, 0, true, true, false, 0);
    const auto to = icon->tweenPositionPerpendicular.Get()->To;
    // Normalising that zero direction by a plain division would give 0 / 0, which is not a number
    // and would spread into the icon's position.
    EXPECT_FALSE(std::isnan(to.x) || std::isnan(to.y) || std::isnan(to.z));
    ExpectNear(to, {});
}

TEST_F(FlyEffectTest, StaggeredIconsWaitTheirTurn)
{
    const auto first = Collection().collectResTween(FROM, TO, 1, "ico_food", nullptr, 10, 0, false, false, true, 0.1f);
    // Index 2 is launched without an index 1. Its delay is (2 + 1) × 0.1 = 0.3 seconds, so the
    // wait follows from the index and not from how many icons are in the air.
    const auto third = Collection().collectResTween(FROM, TO, 1, "ico_food", nullptr, 10, 2, false, false, true, 0.1f);
    EXPECT_FLOAT_EQ(first->tweenPositionMain.Get()->Delay, 0.1f);
    EXPECT_FLOAT_EQ(third->tweenPositionMain.Get()->Delay, 0.3f);
    // The waits add up to 0.08, 0.18 and 0.38 seconds, which fall before the first delay of 0.1,
    // between the two delays, and after the third icon's 0.3.
    Wait(0.08f);
    ExpectNear(first->Object()->Position(), FROM);
    Wait(0.1f);
    EXPECT_GT(first->Object()->Position().x, 0);
    ExpectNear(third->Object()->Position(), FROM);
    Wait(0.2f);
    EXPECT_GT(third->Object()->Position().x, 0);
}

TEST_F(FlyEffectTest, TheCameraSizeSetsTheStartSize)
{
    // The start scale is 10 / size: 5 gives 2 and 20 gives 0.5. Size 0 cannot be divided by and
    // gives 1.
    const std::pair<float, float> cases[] = { { 10, 1 }, { 5, 2 }, { 20, 0.5f }, { 0, 1 } };
    for (const auto& [size, scale] : cases) {
        const auto icon = Fly(0, false, false, size);
        const auto shrink = icon->sprite.Get()->Object()->GetComponent<engine::TweenScale>();
        ExpectNear(shrink->From, { scale, scale, scale });
        ExpectNear(shrink->To, engine::Vector3::One());
        // No time has passed since the launch, so the start scale must be set on the object
        // directly and not wait for the tween's first frame.
        ExpectNear(icon->sprite.Get()->Object()->LocalScale(), { scale, scale, scale });
    }
}

TEST_F(FlyEffectTest, InARightToLeftLanguageATextureStaysMirroredAndASpriteDoesNot)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    const auto picture = std::static_pointer_cast<engine::Texture>(std::make_shared<engine::Texture2D>(64, 64));
    const auto texture = Fly(0, false, false, 5, "", picture);
    const auto object = texture->texture.Get()->Object();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(texture->sprite.Get()->Object()->ActiveSelf());
    EXPECT_EQ(texture->texture.Get()->MainTexture(), picture);
    const auto shrink = object->GetComponent<engine::TweenScale>();
    // Size 5 gives a scale of 2, and the mirror turns the sign of x alone. Both ends need the
    // minus: from -2 to 1 the picture would shrink to nothing and turn over in flight.
    ExpectNear(shrink->From, { -2, 2, 2 });
    ExpectNear(shrink->To, { -1, 1, 1 });
    Wait(1.0f);
    EXPECT_LT(object->LocalScale().x, 0) << "mirrored for the whole flight";

    // Same language and size, but shown by the sprite widget, so x stays positive.
    const auto sprite = Fly(0, false, false, 5);
    ExpectNear(sprite->sprite.Get()->Object()->GetComponent<engine::TweenScale>()->From, { 2, 2, 2 });
}

TEST_F(FlyEffectTest, NoTemplateOrNoHudFliesNothing)
{
    Collection().flyIcon = nullptr;
    // Bend and spin are both on, so a missing template must be noticed before the tweens of the
    // icon are touched.
    EXPECT_FALSE(Fly(0, true, true));
    Collection().flyIcon = FlyEffectTemplates::FlyIconTemplate();
    engine::SceneObject::DestroyImmediate(hud);
    EXPECT_FALSE(FlyEffect::HUD());
}

}

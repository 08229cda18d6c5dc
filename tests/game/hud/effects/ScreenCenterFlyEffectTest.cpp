// The centre display of experience and power changes: which lines show where, their
// values' places and colours, the particle bursts to the avatar and the power counter,
// and the flash their arrival asks for; the HUD mediator starts it with the player status.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/effects/ExpPowerFlyIcon.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"

namespace {

using fxtest::ExpectNear;

// Each test calls the effect on the HUD and then looks at what hangs directly under hud: the icon
// with the text lines and the particle objects. The base fixture supplies uiRoot, hud, chrome, app
// and Wait; this class adds the item proxy, the texts and a listener for the two arrival
// notifications.
class ScreenCenterFlyEffectTest : public fxtest::FlyEffectFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use the uiRoot it sets up.
        FlyEffectFixture::SetUp();
        // A phone's HUD scale: the particles cross the screen within a second.
        uiRoot->SetLocalScale({ 0.005f, 0.005f, 0.005f });
        // With the echoing texts a caption equals its key, so the tests can compare with
        // "common.xp" and "common.power".
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        items = std::make_shared<ItemProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(items);
        // The listener collects these two notification names in the order they are sent; the tests
        // read them back from seen.
        arrivals = std::make_shared<gametest::Names>(std::vector<std::string> { "collect_xp_effect", "collect_power_effect" });
        ZR::MVC::Facade::Instance().RegisterMediator(arrivals);
    }
    void TearDown() override
    {
        // The service is installed globally, so it is taken out again before the base goes down
        // and does not reach the next test.
        Service<II18n>::Install(nullptr);
        FlyEffectFixture::TearDown();
    }
    ScreenCenterFlyEffect& Centre() const { return *chrome->expPowerFly.Get(); }
    // Looks only at the direct children of hud and takes the first icon found. One that is already
    // marked for destruction counts as gone; without an icon the result is null.
    std::shared_ptr<ExpPowerFlyIcon> CentreIcon() const
    {
        for (const auto& child : hud->Children())
            if (auto icon = child->GetComponent<ExpPowerFlyIcon>(); icon && !child->IsDestroyPending())
                return icon;
        return nullptr;
    }
    // The names come in child order, so a comparison also checks which burst was created first.
    std::vector<std::string> Particles() const
    {
        std::vector<std::string> names;
        for (const auto& child : hud->Children())
            if (child->GetComponent<engine::ParticleSystem>() && !child->IsDestroyPending())
                names.push_back(child->Name());
        return names;
    }
    // Reads the line's own active flag, whatever the state of its parents.
    static bool Shown(const engine::Weak<engine::SceneObject>& line) { return line.Get()->ActiveSelf(); }
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get()->Text(); }

    std::shared_ptr<ItemProxy> items;
    std::shared_ptr<gametest::Names> arrivals;
};

TEST_F(ScreenCenterFlyEffectTest, NoChangeShowsNothing)
{
    Centre().expPowerFly(0, 0);
    // Four seconds lie well past the 2.2 s of the lines and the 3.2 s of the particles, so nothing
    // found means nothing started, not that it is late.
    Wait(4);
    EXPECT_FALSE(CentreIcon());
    EXPECT_TRUE(Particles().empty());
}

TEST_F(ScreenCenterFlyEffectTest, TheLinesOfTheChangesShowInTheMiddleAfterAWhile)
{
    struct Case {
        const char* name;
        int64_t exp, power;
        bool expShown, powerShown;
        engine::Vector3 expAt, powerAt;
        const char *expValue, *powerValue;
    };
    // A single change takes the middle, while two changes take a place each. The empty vectors and
    // texts belong to hidden lines and are not compared.
    const Case cases[] = {
        { "experience only", 120, 0, true, false, ScreenCenterFlyEffect::MIDDLE_LOCAL_POS, {}, "+120", "" },
        { "both", 120, 30, true, true, ScreenCenterFlyEffect::EXP_LOCAL_POS, ScreenCenterFlyEffect::POWER_LOCAL_POS, "+120", "+30" },
        { "a power loss", 0, -30, false, true, {}, ScreenCenterFlyEffect::MIDDLE_LOCAL_POS, "", "-30" },
    };
    for (const auto& c : cases) {
        Centre().expPowerFly(c.exp, c.power);
        // The two waits bracket the start: no icon at 2.18 s, one at 2.22 s, so the delay is about
        // 2.2 s.
        Wait(2.18f);
        EXPECT_FALSE(CentreIcon()) << c.name;
        Wait(0.04f);
        const auto icon = CentreIcon();
        ASSERT_TRUE(icon) << c.name;
        ExpectNear(icon->Object()->Position(), {});
        // The icon object also has a sprite and a texture; the centre display hides both and shows
        // text only.
        EXPECT_FALSE(icon->sprite.Get()->Object()->ActiveSelf());
        EXPECT_FALSE(icon->texture.Get()->Object()->ActiveSelf());
        EXPECT_EQ(Shown(icon->exp), c.expShown) << c.name;
        EXPECT_EQ(Shown(icon->power), c.powerShown) << c.name;
        if (c.expShown) {
            ExpectNear(icon->exp.Get()->LocalPosition(), c.expAt);
            EXPECT_EQ(Text(icon->expLabel), "common.xp");
            EXPECT_EQ(Text(icon->expValue), c.expValue);
        }
        if (c.powerShown) {
            ExpectNear(icon->power.Get()->LocalPosition(), c.powerAt);
            EXPECT_EQ(Text(icon->powerLabel), "common.power");
            EXPECT_EQ(Text(icon->powerValue), c.powerValue);
        }
        EXPECT_TRUE(icon->alpha.Get()->Enabled());
        EXPECT_FLOAT_EQ(icon->alpha.Get()->Duration, 1.5f);
        // All cases share one effect. The old icon has to be gone by then, or the next case would
        // find it at its 2.18 s check.
        Wait(3);
    }
}

TEST_F(ScreenCenterFlyEffectTest, AValueStandsRightOfItsCaptionInTheGainOrLossColour)
{
    // One gain and one loss in the same call bring up both colours at once.
    Centre().expPowerFly(120, -30);
    Wait(2.25f);
    const auto icon = CentreIcon();
    ASSERT_TRUE(icon);
    for (const auto& [label, value] : { std::pair { icon->expLabel, icon->expValue }, std::pair { icon->powerLabel, icon->powerValue } }) {
        const auto caption = label.Get();
        const auto amount = value.Get();
        // The gap is 8 from edge to edge, in whole numbers: the caption's x is cut to an integer
        // and each half width rounds down. For a caption at -20 with width 61 and a value of width
        // 45: -20 + 30 + 22 + 8 = 40.
        const int x = static_cast<int>(caption->Object()->LocalPosition().x) + caption->Width() / 2 + amount->Width() / 2 + 8;
        EXPECT_FLOAT_EQ(amount->Object()->LocalPosition().x, static_cast<float>(x));
        EXPECT_FLOAT_EQ(amount->Object()->LocalPosition().z, 0);
    }
    // Two spare labels receive the colours from the item proxy, so the test compares with whatever
    // the proxy sets instead of repeating the numbers.
    auto gain = engine::SceneObject::Create("gain", hud)->AddComponent<engine::UILabel>();
    auto loss = engine::SceneObject::Create("loss", hud)->AddComponent<engine::UILabel>();
    items->setAddTextColor(*gain);
    items->setSubTextColor(*loss);
    EXPECT_EQ(icon->expValue.Get()->GetColor(), gain->GetColor());
    EXPECT_EQ(icon->powerValue.Get()->GetColor(), loss->GetColor());
}

TEST_F(ScreenCenterFlyEffectTest, GainsSendParticlesThatFlashWhatTheyReach)
{
    struct Case {
        const char* name;
        int64_t exp, power;
        std::vector<std::string> at32, at33;
        std::vector<std::string> arrived;
    };
    // With both gains the power burst comes first and the experience burst about 0.1 s later, and
    // they arrive in that order. A loss sends no burst and so no notification.
    const Case cases[] = {
        { "experience", 120, 0, { "collect_xp_particles" }, { "collect_xp_particles" }, { "collect_xp_effect" } },
        { "both", 120, 30, { "collect_power_particles" }, { "collect_power_particles", "collect_xp_particles" },
            { "collect_power_effect", "collect_xp_effect" } },
        { "a loss", 0, -30, {}, {}, {} },
    };
    for (const auto& c : cases) {
        // The listener lives through all the cases, so names from the case before must be dropped.
        arrivals->seen.clear();
        Centre().expPowerFly(c.exp, c.power);
        // Checks at 3.18 s, 3.22 s and 3.32 s: nothing yet, then the first burst, then the second
        // one as well. The lists at32 and at33 belong to the last two.
        Wait(3.18f);
        EXPECT_TRUE(Particles().empty()) << c.name;
        Wait(0.04f);
        EXPECT_EQ(Particles(), c.at32) << c.name;
        Wait(0.1f);
        EXPECT_EQ(Particles(), c.at33) << c.name;
        Wait(3);
        EXPECT_TRUE(Particles().empty()) << c.name;
        EXPECT_EQ(arrivals->seen, c.arrived) << c.name;
    }
}

TEST_F(ScreenCenterFlyEffectTest, ParticlesTakeTheirColourAndFlyToTheirElement)
{
    Centre().expPowerFly(120, 30);
    // At 3.35 s both bursts exist and neither has been removed yet.
    Wait(3.35f);
    for (const auto& child : hud->Children()) {
        const auto emitters = child->GetComponentsInChildren<engine::ParticleSystem>(true);
        if (emitters.empty())
            continue;
        const bool xp = child->Name() == "collect_xp_particles";
        // Red, green and blue out of 255: 164, 134, 255 for experience and 0, 199, 255 for power.
        const engine::Color tint = xp ? engine::Color { 164 / 255.0f, 134 / 255.0f, 1, 1 } : engine::Color { 0, 199 / 255.0f, 1, 1 };
        // A hard stop, because the second emitter is read by index below.
        ASSERT_EQ(emitters.size(), 2u);
        for (const auto& emitter : emitters) {
            EXPECT_FLOAT_EQ(emitter->StartColor().r, tint.r);
            EXPECT_FLOAT_EQ(emitter->StartColor().g, tint.g);
            EXPECT_FLOAT_EQ(emitter->StartColor().b, tint.b);
        }
        EXPECT_FLOAT_EQ(emitters[1]->StartColor().a, 0.5f) << "each keeps its own alpha";
        const auto move = child->GetComponent<engine::TweenPosition>();
        // Experience flies to the avatar picture, power to the power number. Both are world
        // positions, which is why the tween must run in world space.
        const auto target = xp ? chrome->avatar.Get()->avatarIco.Get()->Object()->Position() : chrome->resource.Get()->lblPower.Get()->Object()->Position();
        ExpectNear(move->To, target);
        EXPECT_TRUE(move->WorldSpace);
        // Half a second for each world unit: a distance of 1.2 takes 0.6 s. At the root scale of
        // 0.005, 200 local units make one world unit.
        EXPECT_FLOAT_EQ(move->Duration, 0.5f * (target - move->From).Magnitude());
        EXPECT_EQ(move->AnimationCurve.Keys().size(), 3u);
    }
}

TEST_F(ScreenCenterFlyEffectTest, ThePlayerStatusChangeStartsTheDisplay)
{
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    // The static keeps the registration to once per process, even when the test is repeated.
    static const bool registered = ZR::MVC::RegisterAttribute::Register<Chrome, ChromeMediator>();
    (void)registered;
    hud->AddComponent<__RegisterMediator>();
    app.Step();
    // The notification carries no amounts, so the differences must be on the player proxy before
    // it is sent.
    player->diffExp = 50;
    player->diffPower = 0;
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    // Just past the 2.2 s delay, so the icon is there and still showing.
    Wait(2.25f);
    const auto icon = CentreIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(Text(icon->expValue), "+50");
}

}

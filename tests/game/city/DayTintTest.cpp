// The day tint by local hour and season, and the background taking it and following
// the camera.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/BGLayer.h"
#include "game/city/NightModeUtils.h"
#include "tests/game/city/CityCameraFixture.h"
#include <gtest/gtest.h>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono;

void SetLocal(engine::Application& app, year_month_day date, int hour)
{
    // Local time two hours ahead of UTC: the tint reads the local clock.
    app.GetClock().SetLocalOffset(hours(2));
    // Hour 19 is set as 17:30 UTC, which reads as 19:30 locally. The half hour keeps the time away
    // from the edges of the hour, and the offset shows whether UTC was used by mistake.
    app.GetClock().SetUtcNow(sys_days(date) + hours(hour) - hours(2) + minutes(30));
}

engine::Color Toward(engine::Color from, engine::Color to, float t)
{
    // A straight mix per channel, with t = 0 giving from and t = 1 giving to. Alpha is fixed at 1,
    // as the tints are opaque.
    return { from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b), 1 };
}

constexpr engine::Color WHITE { 1, 1, 1, 1 };
// Taken from the tested code, so the cases check when and how far the colours mix, not the
// constant itself.
constexpr engine::Color NIGHT = NightModeUtils::COLOR_NIGHT;

void ExpectColor(engine::Color actual, engine::Color expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    // Alpha is compared with 1 and not with the expected colour's.
    EXPECT_FLOAT_EQ(actual.a, 1);
}

TEST(NightModeUtilsTest, TheTintAndTheLightsFollowTheHourAndTheSeason)
{
    engine::Application app { engine::Clock::Mode::Manual };
    // Tint and lights are separate expectations because they do not switch together: in July at 8
    // the tint is already white while the lights are still on.
    struct Case {
        year_month_day date;
        int hour;
        engine::Color tint;
        bool night;
    };
    const year_month_day july { year(2026), month(7), day(1) }, december { year(2026), month(12), day(1) };
    // In July the evening runs from white at 18 to night at 21, so 19 is a third of the way. In
    // December it runs from 17 to 19, so 18 is halfway. The last four cases pin the change of
    // season: 1 May and 30 September follow July, 1 October and 30 April follow December.
    const std::vector<Case> cases {
        { july, 19, Toward(WHITE, NIGHT, 1.f / 3), true },
        { july, 20, Toward(WHITE, NIGHT, 2.f / 3), true },
        { december, 18, Toward(WHITE, NIGHT, 0.5f), true },
        { july, 8, WHITE, true },
        { july, 9, WHITE, false },
        { july, 18, WHITE, false },
        { july, 5, NightModeUtils::COLOR_DAWN, true },
        { july, 4, NIGHT, true },
        { july, 6, Toward(NightModeUtils::COLOR_DAWN, WHITE, 1.f / 3), true },
        { july, 21, NIGHT, true },
        { december, 7, NightModeUtils::COLOR_DAWN, true },
        { december, 9, Toward(NightModeUtils::COLOR_DAWN, WHITE, 2.f / 3), true },
        { december, 10, WHITE, true },
        { december, 11, WHITE, false },
        { december, 17, WHITE, false },
        { december, 19, NIGHT, true },
        { year_month_day { year(2026), month(5), day(1) }, 19, Toward(WHITE, NIGHT, 1.f / 3), true },
        { year_month_day { year(2026), month(9), day(30) }, 7, Toward(NightModeUtils::COLOR_DAWN, WHITE, 2.f / 3), true },
        { year_month_day { year(2026), month(10), day(1) }, 7, NightModeUtils::COLOR_DAWN, true },
        { year_month_day { year(2026), month(4), day(30) }, 18, Toward(WHITE, NIGHT, 0.5f), true },
    };
    for (const auto& c : cases) {
        SetLocal(app, c.date, c.hour);
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.date.month())) + " at " + std::to_string(c.hour));
        // The hour is passed to the two calls below, but the month is not, so the clock has to be
        // set for the season to be right.
        EXPECT_EQ(NightModeUtils::LocalHour(), c.hour);
        ExpectColor(NightModeUtils::GetNightModeColorByHour(c.hour), c.tint);
        EXPECT_EQ(NightModeUtils::IsNightMode(c.hour), c.night);
    }
    SetLocal(app, july, 12);
    // Hour 24 still counts as night, while 25 falls outside the night range and gives white.
    ExpectColor(NightModeUtils::GetNightModeColorByHour(24), NIGHT);
    ExpectColor(NightModeUtils::GetNightModeColorByHour(25), WHITE);
}

TEST(NightModeUtilsTest, TheBrightnessReferenceIsTheLargestChannelButAtLeastAHalf)
{
    // Black has 0 as its largest channel, so the lower limit of 0.5 applies.
    EXPECT_FLOAT_EQ(NightModeUtils::GetSpriteColorMax(engine::Color::Black()), 0.5f);
    EXPECT_FLOAT_EQ(NightModeUtils::GetSpriteColorMax(NightModeUtils::COLOR_DAWN), 0.75686276f);
    EXPECT_FLOAT_EQ(NightModeUtils::GetSpriteColorMax({ 0.2f, 0.9f, 0.1f, 0 }), 0.9f);
}

// Adds a background with two scenery layers to the camera fixture.
class BGLayerTest : public citytest::CityCameraFixture {
protected:
    void SetUp() override
    {
        CityCameraFixture::SetUp();
        bgObject = engine::SceneObject::Create("BG");
        // The background stays inactive until its camera and layers are assigned, because it hears
        // camera moves just while enabled and would otherwise be enabled without them.
        bgObject->SetActive(false);
        bg = bgObject->AddComponent<BGLayer>();
        bg->touchCamera = touch;
        far = engine::SceneObject::Create("layer0", bgObject);
        near = engine::SceneObject::Create("layer1", bgObject);
        bg->layer0 = far;
        bg->layer1 = near;
        bgObject->SetActive(true);
    }
    template <typename R>
    std::shared_ptr<R> Renderer(const char* name, engine::Color color)
    {
        // Each renderer gets a material of its own, so a tint given to one cannot show on another
        // and hide a picture that was left out.
        auto r = engine::SceneObject::Create(name, bgObject)->AddComponent<R>();
        auto material = engine::Material::Create("Unlit/Transparent Colored");
        material->SetColor(color);
        r->SetSharedMaterial(material);
        return r;
    }
    std::shared_ptr<engine::SceneObject> bgObject, far, near;
    std::shared_ptr<BGLayer> bg;
};

TEST_F(BGLayerTest, EveryPictureTakesTheTintAndCloudsKeepTheirAlpha)
{
    // Starting at half alpha shows that the pictures take the whole tint, alpha included, while
    // the cloud below keeps its 0.3.
    const engine::Color half { 1, 1, 1, 0.5f };
    auto ground = Renderer<engine::MeshRenderer>("ground", half);
    auto fall = Renderer<engine::MeshRenderer>("pubu", half);
    auto river = Renderer<engine::MeshRenderer>("hean", half);
    auto bank = Renderer<engine::SpriteRenderer>("hedi", half);
    auto nearbg = Renderer<engine::SpriteRenderer>("near", half);
    auto farbg = Renderer<engine::MeshRenderer>("far", half);
    auto sea = Renderer<engine::MeshRenderer>("sea", half);
    auto cloud = Renderer<engine::MeshRenderer>("cloud", { 1, 1, 1, 0.3f });
    auto block = Renderer<engine::SpriteRenderer>("block", half);
    bg->bgRenders = { ground };
    bg->pubu = fall;
    bg->hean = river;
    bg->hediRenders = { bank };
    bg->nearbgs = { nearbg };
    bg->farbgs = { farbg };
    bg->sees = { sea };
    bg->cloudMeshRenderers = { cloud };
    bg->blockRender = { block };
    bg->SetColor(NIGHT);
    // Plain base pointers let mesh and sprite renderers share one loop; the local shared pointers
    // keep them alive.
    for (engine::Renderer* r : std::vector<engine::Renderer*> { ground.get(), fall.get(), river.get(), bank.get(), nearbg.get(), farbg.get(), sea.get(),
                                                                block.get() }) {
        SCOPED_TRACE(r->Name());
        EXPECT_EQ(r->Material()->GetColor(), NIGHT);
    }
    EXPECT_EQ(cloud->Material()->GetColor(), (engine::Color { NIGHT.r, NIGHT.g, NIGHT.b, 0.3f }));
}

TEST_F(BGLayerTest, TheSceneryFollowsTheCameraSidewaysWithinItsLimits)
{
    // 100 pixels of 0.03 units a frame, sideways and up.
    touch->speedX = 3;
    touch->speedY = 3;
    touch->UpdateCameraPosition({ 3, 3, 0 });
    // With a speed of 3 the far layer moves 3 * 0.0625 * 0.03 = 0.005625, and the near one, with
    // half the factor, 0.0028125.
    EXPECT_FLOAT_EQ(far->LocalPosition().x, 3 * 0.0625f * 0.03f);
    EXPECT_FLOAT_EQ(near->LocalPosition().x, 3 * 0.03125f * 0.03f);
    EXPECT_EQ(far->LocalPosition().z, 0) << "the vertical speed is not used";
    // By the same factors one such move is 1.875 for the far layer, so 200 of them run far past
    // the limit and the position has to stop at it.
    for (int i = 0; i < 200; ++i)
        bg->onCameraMoveHandler(1000, 0);
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(far->LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(near->LocalPosition().x, 1);
    for (int i = 0; i < 400; ++i)
        bg->onCameraMoveHandler(-1000, 0);
    app.StepFrames(1);
    // The limits are not symmetric: to the right the layers stop at 4 and 1, to the left both stop
    // at -1.
    EXPECT_FLOAT_EQ(far->LocalPosition().x, -1);
    EXPECT_FLOAT_EQ(near->LocalPosition().x, -1);

    bgObject->SetActive(false);
    // The same move as at the start would shift the far layer by 0.005625 if it were still heard.
    touch->UpdateCameraPosition({ 3, 3, 0 });
    EXPECT_FLOAT_EQ(far->LocalPosition().x, -1) << "a disabled background hears no moves";
}

}

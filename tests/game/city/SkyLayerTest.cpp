// The weather: one draw per day of the month kept in the preferences, the storm's bolts
// and flashes, and the snow and rain tinted by the city's hour.
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "game/city/SkyLayer.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using engine::PlayerPrefs;
using engine::SceneObject;
constexpr float EPS = 1e-4f;

class SkyLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto root = SceneObject::Create("sky");
        // The root stays inactive until the fields are wired. Turning it on at the end lets the
        // component's start-up code find the particle systems and hide them.
        root->SetActive(false);
        sky = root->AddComponent<SkyLayer>();
        sky->snow = System("snow", root);
        sky->rain = System("rain", root);
        auto storm = SceneObject::Create("electricity", root);
        sky->electricity = storm;
        for (int i = 0; i < 7; ++i)
            sky->electricityBolts.emplace_back(System("bolt" + std::to_string(i), storm, false));
        for (int i = 0; i < 3; ++i)
            sky->electricityMeshs.emplace_back(System("flash" + std::to_string(i), storm, false));
        root->SetActive(true);
        Day(2026, 7, 17);
    }
    void TearDown() override { SceneObject::DestroyImmediate(sky->ObjectPtr()); }
    static std::shared_ptr<engine::ParticleSystem> System(const std::string& name, const std::shared_ptr<SceneObject>& parent, bool shown = true)
    {
        auto o = SceneObject::Create(name, parent);
        o->SetActive(shown);
        return o->AddComponent<engine::ParticleSystem>();
    }
    void Day(int y, unsigned m, unsigned d)
    {
        // Sets nine o'clock UTC on the given date. The day of the month is what matters, since it
        // goes into the preference keys.
        app.GetClock().SetUtcNow(sys_days(year_month_day { year(y), month(m), day(d) }) + hours(9));
    }
    // "snow", "rain", "storm" or "" for what is shown.
    std::string Shown() const
    {
        // The names are joined, so two weathers shown at once read as "snowrain", for example, and
        // match no expected value.
        std::string s;
        if (sky->snow.Get()->Object()->ActiveSelf())
            s += "snow";
        if (sky->rain.Get()->Object()->ActiveSelf())
            s += "rain";
        if (sky->electricity.Get()->ActiveSelf())
            s += "storm";
        return s;
    }
    static std::string Name(int32_t weather)
    {
        // The index is the stored weather: 0 snow, 1 rain, 2 storm, 3 clear. Numbers outside the
        // table show nothing, just like 3.
        static const char* names[] = { "snow", "rain", "storm", "" };
        return weather >= 0 && weather < 4 ? names[weather] : "";
    }

    // Declared before the application, so the folder is there when the application is built and is
    // still there when it is destroyed.
    PlatformTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SkyLayer> sky;
};

// Snow and rain are created active in SetUp, so an empty result shows that activating the root hid
// them.
TEST_F(SkyLayerTest, EveryWeatherIsHiddenOnCreation) { EXPECT_EQ(Shown(), ""); }

TEST_F(SkyLayerTest, ADayKeepsTheWeatherItDrewFirst)
{
    // The seed only makes the run repeatable. What is shown is compared with what was stored, so
    // any draw passes.
    engine::Random::InitState(5);
    sky->playWeather();
    // Two keys are kept: the day last drawn, and that day's weather under a key ending in the day
    // number.
    EXPECT_EQ(PlayerPrefs::GetInt("ZRGame_Weather_Day"), 17);
    ASSERT_TRUE(PlayerPrefs::HasKey("ZRGame_Weather_Day17"));
    const int32_t drawn = PlayerPrefs::GetInt("ZRGame_Weather_Day17");
    EXPECT_EQ(Shown(), Name(drawn));

    // A restart the same day draws nothing: the weather of another seed would differ.
    for (uint64_t seed = 0; seed < 8; ++seed) {
        engine::Random::InitState(seed);
        sky->playWeather();
        EXPECT_EQ(Shown(), Name(drawn));
    }
    // The next day draws again and keeps it under its own key.
    Day(2026, 7, 18);
    sky->playWeather();
    EXPECT_EQ(PlayerPrefs::GetInt("ZRGame_Weather_Day"), 18);
    EXPECT_EQ(Shown(), Name(PlayerPrefs::GetInt("ZRGame_Weather_Day18")));
}

TEST_F(SkyLayerTest, AStoredDayAppliesItsStoredWeather)
{
    struct Case {
        bool stored;
        int32_t weather;
        std::string shown;
    };
    // The 17th of the next month with the day still 17 reuses that day's weather.
    Day(2026, 8, 17);
    // A missing weather key gives snow, the same as 0, and 7 lies outside the known weathers. The
    // storm comes first, so the rain after it also proves that the previous weather is switched
    // off.
    for (const Case& c : { Case { true, 2, "storm" }, Case { true, 1, "rain" }, Case { false, 0, "snow" }, Case { true, 3, "" }, Case { true, 7, "" } }) {
        SCOPED_TRACE(c.weather);
        PlayerPrefs::SetInt("ZRGame_Weather_Day", 17);
        if (c.stored)
            PlayerPrefs::SetInt("ZRGame_Weather_Day17", c.weather);
        else
            PlayerPrefs::DeleteKey("ZRGame_Weather_Day17");
        sky->playWeather();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(SkyLayerTest, EnteringAgainKeepsOneDrawAndOneLightningTimer)
{
    // A stored storm for the current day removes chance from the test.
    PlayerPrefs::SetInt("ZRGame_Weather_Day", 17);
    PlayerPrefs::SetInt("ZRGame_Weather_Day17", 2);
    sky->playParticles();
    app.StepFor(1.3);
    EXPECT_EQ(Shown(), "");
    // The second call restarts the wait. After another 1.3 seconds the first call is 2.6 seconds
    // old and would have shown the storm, yet nothing is visible. The storm appears by 1.4 seconds
    // after the second call, so the delay lies between 1.3 and 1.4 seconds.
    sky->playParticles();
    app.StepFor(1.3);
    EXPECT_EQ(Shown(), "") << "the first draw was cancelled";
    app.StepFor(0.1);
    EXPECT_EQ(Shown(), "storm");
    EXPECT_TRUE(sky->IsInvoking("updateElectricity"));
}

TEST_F(SkyLayerTest, BoltsFanOutFromTheMiddleAndFlashesAreDrawnApart)
{
    // The storm must be showing first, because updateElectricity changes nothing without it.
    sky->playElectricity();
    // Draws well above the bolt chance place every bolt.
    bool placedAll = false;
    // Looks for a seed whose first seven values all exceed the bolt chance, then seeds again so
    // that updateElectricity meets the same values. This relies on it taking one value per bolt
    // before it draws anything else.
    for (uint64_t seed = 0; seed < 4000 && !placedAll; ++seed) {
        engine::Random::InitState(seed);
        std::vector<float> draws;
        for (size_t i = 0; i < sky->electricityBolts.size(); ++i)
            draws.push_back(engine::Random::Value());
        placedAll = std::all_of(draws.begin(), draws.end(), [](float v) { return v > SkyLayer::BOLT_CHANCE; });
        if (placedAll)
            engine::Random::InitState(seed);
    }
    ASSERT_TRUE(placedAll);
    sky->updateElectricity();
    struct Expect {
        float delay, yaw, x, z, size;
    };
    // Bolt g has rank (g + 1) / 2, with odd bolts on one side and even ones on the other. Each
    // rank turns the yaw by 20 degrees from 45, moves x by 0.37 and z by 0.3, and takes 0.5 off
    // the size. Bolt 5 has rank 3: yaw 45 - 60 = -15, x 1.11, z -0.9, size 1.8 - 1.5 = 0.3. The
    // delay grows by 0.1 per bolt.
    const std::vector<Expect> expected { { 0, 45, 0, 0, 1.8f },        { 0.1f, 25, 0.37f, -0.3f, 1.3f },  { 0.2f, 65, -0.37f, 0.3f, 1.3f },
                                         { 0.3f, 5, 0.74f, -0.6f, 0.8f }, { 0.4f, 85, -0.74f, 0.6f, 0.8f }, { 0.5f, -15, 1.11f, -0.9f, 0.3f },
                                         { 0.6f, 105, -1.11f, 0.9f, 0.3f } };
    for (size_t g = 0; g < expected.size(); ++g) {
        SCOPED_TRACE(g);
        auto bolt = sky->electricityBolts[g].Get();
        const auto* o = bolt->Object();
        EXPECT_NEAR(bolt->StartDelay(), expected[g].delay, EPS);
        EXPECT_NEAR(bolt->StartSize(), expected[g].size, EPS);
        // Rank 3 is the last with a positive size; an eighth bolt would come to 1.8 - 2.0 = -0.2.
        EXPECT_GT(bolt->StartSize(), 0);
        // Angles are compared modulo 360, so -15 and 345 count as equal.
        EXPECT_NEAR(std::remainder(o->LocalEulerAngles().y - expected[g].yaw, 360.f), 0, 0.01f);
        EXPECT_NEAR(o->LocalPosition().x, expected[g].x, EPS);
        EXPECT_NEAR(o->LocalPosition().y, 0.6f, EPS);
        EXPECT_NEAR(o->LocalPosition().z, expected[g].z, EPS);
        EXPECT_TRUE(o->ActiveSelf());
    }
    for (const auto& weak : sky->electricityMeshs) {
        auto flash = weak.Get();
        // Flashes appear by chance, so only the shown ones are checked, and against the range of
        // their placement rather than exact values.
        if (!flash->Object()->ActiveSelf())
            continue;
        EXPECT_LE(flash->StartDelay(), 0.7f);
        EXPECT_NEAR(flash->Object()->LocalPosition().y, 1, EPS);
        EXPECT_GE(flash->Object()->LocalPosition().x, -4.2f);
        EXPECT_LE(flash->Object()->LocalPosition().x, 6.0f);
    }
    // The offset behind the fan: zero for the middle, then the step times the rank, negative for
    // odd indices and positive for even ones.
    EXPECT_FLOAT_EQ(SkyLayer::countJC(0, 2), 0);
    EXPECT_FLOAT_EQ(SkyLayer::countJC(1, 2), -2);
    EXPECT_FLOAT_EQ(SkyLayer::countJC(2, 2), 2);
    EXPECT_FLOAT_EQ(SkyLayer::countJC(3, 2), -4);
    EXPECT_FLOAT_EQ(SkyLayer::countJC(4, 2), 4);
}

TEST_F(SkyLayerTest, WithoutTheStormTheLightningTimerChangesNothing)
{
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        sky->updateElectricity();
    }
    for (const auto& bolt : sky->electricityBolts) {
        EXPECT_FALSE(bolt.Get()->Object()->ActiveSelf());
        // Still the size the system was created with. A placed bolt would have 1.8, 1.3, 0.8 or
        // 0.3, so 1 proves it was not touched.
        EXPECT_FLOAT_EQ(bolt.Get()->StartSize(), 1);
    }
}

TEST_F(SkyLayerTest, SnowAndRainTakeTheColourOverTheMaximumAndKeepTheirAlpha)
{
    // An alpha different from both the default and the one passed below shows which of them
    // survives.
    sky->snow.Get()->SetStartColor({ 1, 1, 1, 0.7f });
    // Each colour channel is divided by the maximum: 0.2 / 0.5 = 0.4, 0.3 / 0.5 = 0.6 and 0.4 /
    // 0.5 = 0.8. The alpha of 0.1 is ignored.
    sky->setColor(0.5f, { 0.2f, 0.3f, 0.4f, 0.1f });
    const auto c = sky->snow.Get()->StartColor();
    EXPECT_NEAR(c.r, 0.4f, EPS);
    EXPECT_NEAR(c.g, 0.6f, EPS);
    EXPECT_NEAR(c.b, 0.8f, EPS);
    EXPECT_NEAR(c.a, 0.7f, EPS);
    EXPECT_NEAR(sky->rain.Get()->StartColor().b, 0.8f, EPS);
}

}

/*
 * Loads the loading scene into an application stepped by hand and checks what the player sees and
 * hears. The bar works in two phases: StartDummyPercent begins a timed sweep to 0.62, then a
 * follower shows the latest SetProgress value on the remaining 0.38. Expectations are read after
 * explicit steps, because the follower and the version corner are updated by frames. Screen size
 * and random seed are inputs of the load and are set before it, while the language is passed to
 * Load itself.
 */
#include "app/startup/LoadingBG.h"
#include "content/sound/SoundManager.h"
#include "core/constants/ZRVersion.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/SystemServices.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "tests/app/LoadingSceneFixture.h"
#include <cmath>
#include <set>

using apptest::LoadingSceneFixture;

namespace {

class LoadingScreen : public LoadingSceneFixture {
protected:
    void TearDown() override
    {
        LoadingSceneFixture::TearDown();
        engine::Device::ResetForTests(); // the screen size some cases set
    }
    // Frames until the opening sweep has finished.
    void FinishSweep()
    {
        // The cap turns a sweep that never ends into a failed assertion instead of an endless
        // loop. A failing ASSERT returns from this helper only, not from the test that called it.
        for (int i = 0; i < 40 && !Bar()->dummyComplete; ++i)
            app.Step();
        ASSERT_TRUE(Bar()->dummyComplete);
    }
};

TEST_F(LoadingScreen, TheSweepFillsSixtyTwoPercentInOneAndAHalfSeconds)
{
    Load();
    Bar()->StartDummyPercent();
    app.StepFor(1.0);
    EXPECT_FALSE(Bar()->dummyComplete);
    // At 1.0 of 1.5 seconds a circular ease-out stands at sqrt(1 - (1/3)^2), about 0.943, so the
    // bar shows about 0.943 * 0.62 = 0.585, between the two bounds.
    EXPECT_GT(Slider(), 0.5f) << "circular ease-out is well past half at two thirds of the time";
    EXPECT_LT(Slider(), 0.62f);
    // 1.6 seconds in all, just past the end of the sweep.
    app.StepFor(0.6);
    EXPECT_TRUE(Bar()->dummyComplete);
    EXPECT_FLOAT_EQ(Slider(), 0.62f);
}

TEST_F(LoadingScreen, RealProgressFillsTheLastThirtyEightPercent)
{
    struct Case {
        int32_t percent;
        bool duringSweep;
        float shown;
    };
    // The value shown is 0.62 + 0.38 * percent / 100, rounded to two decimals: 50 gives 0.62 +
    // 0.19 = 0.81.
    const Case cases[] = {
        { 50, true, 0.81f },
        { 0, false, 0.62f },
        { 100, false, 1.0f },
        { 5, false, 0.64f },   // 0.639 rounds to two decimals
        { 100, true, 1.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << (c.duringSweep ? " during the sweep" : " after it"));
        Load();
        Bar()->StartDummyPercent();
        if (c.duringSweep) {
            Bar()->SetProgress(c.percent);
            app.Step();
            EXPECT_LT(Slider(), 0.62f) << "only remembered while sweeping";
            FinishSweep();
        } else {
            FinishSweep();
            Bar()->SetProgress(c.percent);
        }
        // SetProgress only stores the value; the follower needs a frame to move the slider.
        app.Step();
        EXPECT_FLOAT_EQ(Slider(), c.shown);
        // A later value is shown on the next frame by the same follower.
        Bar()->SetProgress(20);
        app.Step();
        // 0.62 + 0.076 = 0.696, rounded to 0.70. After the cases that reached 1.0 this is a step
        // back, so the bar follows lower values too.
        EXPECT_FLOAT_EQ(Slider(), 0.70f);
    }
}

TEST_F(LoadingScreen, CompleteOnlyAboveNinetyNineAndThenTheBarStops)
{
    Load();
    Bar()->StartDummyPercent();
    FinishSweep();
    auto slider = Bar()->slider.Get();
    Bar()->SetProgress(99);
    Bar()->OnComplete();
    // The follower is a tween bound to the slider, so its being alive shows that OnComplete at 99
    // changed nothing.
    EXPECT_TRUE(engine::TweenManager::Instance().IsTweening(slider.get())) << "99 is not complete";
    Bar()->SetProgress(100);
    Bar()->OnComplete();
    EXPECT_FLOAT_EQ(Slider(), 1.0f) << "set at once, not on the next frame";
    EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(slider.get()));
    // Moved by hand to a value that a live follower would overwrite with 1.0 on the next step.
    slider->SetValue(0.5f);
    app.Step();
    EXPECT_FLOAT_EQ(Slider(), 0.5f) << "nothing follows any more";
}

TEST_F(LoadingScreen, BackgroundAndLogoFollowTheAspectAndTheLanguage)
{
    struct Case {
        int width, height;
        const char* language;
        bool wide;
        int bottom, top;
        float logoY;
    };
    // The limit is width / height of 1.6 and belongs to the wide side: 1280 / 800 is exactly 1.6,
    // while 1279 / 800 is about 1.599 and gets the narrow layout. The wide layout moves both
    // anchors down by 30, so their distance stays 1000.
    const Case cases[] = {
        { 1280, 800, "en", true, -30, 970, 0.6777f }, // exactly 16:10
        { 1334, 750, "zh_cn", true, -30, 970, 0.2861f },
        { 1279, 800, "en", false, 0, 1000, 0.6777f },
        { 1024, 768, "zh_tw", false, 0, 1000, 0.2861f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.language);
        engine::Device::SetScreenSize(c.width, c.height);
        Load(c.language);
        auto bg = Screen().loadingBG.Get();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->logo.Get()->ActiveSelf(), c.wide);
        EXPECT_EQ(bg->logo1.Get()->ActiveSelf(), !c.wide);
        auto texture = bg->bg.Get();
        EXPECT_EQ(texture->BottomAnchor.absolute, c.bottom);
        EXPECT_EQ(texture->TopAnchor.absolute, c.top);
        EXPECT_EQ(texture->BottomAnchor.relative, 0);
        auto logo = (c.wide ? bg->logo : bg->logo1).Get()->GetComponent<engine::UITexture>();
        // The language selects the logo only by the vertical start of its region. The English one
        // reaches the top of the texture, 0.6777 + 0.3223 = 1.0, and the Chinese one starts lower
        // at 0.2861.
        EXPECT_FLOAT_EQ(logo->UVRect().y, c.logoY);
        EXPECT_FLOAT_EQ(logo->UVRect().x, 0);
        EXPECT_FLOAT_EQ(logo->UVRect().height, 0.3223f) << "the region keeps its size";
        // The rfind from position 0 is a prefix test, so zh_cn and zh_tw both count.
        EXPECT_EQ(Bar()->zhip.Get()->ActiveSelf(), std::string(c.language).rfind("zh", 0) == 0) << "the Chinese mark";
    }
}

TEST_F(LoadingScreen, EachBannerPartShowsItsRegionOfTheTexture)
{
    struct Case {
        const char* part;
        engine::Vector2 scale, offset;
    };
    // Scale is the region's size as a fraction of the texture and offset is its corner: red_cloak
    // starts at 0.76074 and is 0.23828 wide, ending at 0.99902, just inside the right edge.
    const Case cases[] = {
        { "red_cloak", { 0.23828f, 0.53223f }, { 0.76074f, 0 } },
        { "war_flag4", { 0.12012f, 1 }, { 0.27441f, 0 } },
        { "hero_hair", { 0.06055f, 0.0975f }, { 0.6875f, 0.16699f } },
        { "sword_glow", { 0.1709f, 0.16895f }, { 0.39453f, 0.69336f } },
    };
    Load();
    auto banner = Screen().Object()->Find("LoadingAnimation");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Children().size(), 14u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        auto part = banner->Find(c.part);
        ASSERT_NE(part, nullptr);
        auto material = part->GetComponent<engine::MeshRenderer>()->Material();
        EXPECT_EQ(material->MainTextureScale(), c.scale);
        EXPECT_EQ(material->MainTextureOffset(), c.offset);
    }
}

TEST_F(LoadingScreen, TheScreenStaysAwakeAndTheEngineLogsOnlyInDevelopmentBuilds)
{
    // Both switches start opposite to what is expected, so only the load can have set them right.
    engine::SystemServices::SetNeverSleep(false);
    engine::Log::SetEnabled(!ZRVersion::IsDev());
    Load();
    EXPECT_TRUE(engine::SystemServices::NeverSleep());
    EXPECT_EQ(engine::Log::Enabled(), ZRVersion::IsDev());
    // The switch is process-wide; later tests get their log output back.
    engine::Log::SetEnabled(true);
}

TEST_F(LoadingScreen, OneOfTheNineBuiltInTipsIsDrawnPerStartUp)
{
    // Sets, so two tips with the same text would count once on both sides of the size comparison
    // below.
    std::set<std::string> tips;
    for (int i = 1; i <= StartUp::TIP_COUNT; ++i) {
        auto text = HardCodeSystem::instance().GetTranslation("en", "loading.tips." + std::to_string(i));
        // A text that starts with "@@" is taken as a missing translation.
        ASSERT_EQ(text.rfind("@@", 0), std::string::npos) << "built-in tip " << i;
        tips.insert(text);
    }
    std::set<std::string> drawn;
    // Fixed seeds make the draws the same on each run. With nine equally likely tips, the chance
    // of missing a given one in 120 draws is (8/9)^120, less than one in a million.
    for (uint64_t seed = 0; seed < 120; ++seed) {
        engine::Random::InitState(seed);
        Load();
        auto text = Screen().loadingTip.Get()->Text();
        EXPECT_TRUE(tips.count(text)) << text;
        drawn.insert(text);
    }
    EXPECT_EQ(drawn.size(), tips.size()) << "every tip, the first and the ninth too, can be drawn";
    Load("de");
    EXPECT_EQ(Screen().loadingTip.Get()->Text().rfind("@@", 0), std::string::npos) << "a built-in text of the game language";
    EXPECT_FALSE(tips.count(Screen().loadingTip.Get()->Text())) << "not the English one";
}

TEST_F(LoadingScreen, BarAndTipSitAboveTheBottomEdge)
{
    Load();
    // Positions count from the middle of the screen, so the bottom edge is at -half. With an
    // active height of 1000 the bar would be at 53 - 500 = -447, which is 53 above the edge.
    const int half = Screen().uiRoot.Get()->ActiveHeight() / 2;
    EXPECT_EQ(Bar()->slider.Get()->Object()->LocalPosition(), (engine::Vector3 { 0, static_cast<float>(53 - half), 0 }));
    EXPECT_EQ(Screen().loadingTip.Get()->Object()->LocalPosition(), (engine::Vector3 { 0, static_cast<float>(70 - half), 0 }));
}

TEST_F(LoadingScreen, RightToLeftLanguagesMirrorTheBarAndThePanel)
{
    for (const char* language : { "ar", "fa", "en" }) {
        SCOPED_TRACE(language);
        const bool rtl = std::string(language) != "en";
        Load(language);
        EXPECT_EQ(Bar()->Object()->LocalScale().x, rtl ? -1 : 1);
        EXPECT_EQ(Login()->Object()->LocalScale().x, rtl ? -1 : 1);
        EXPECT_EQ(Login()->Object()->LocalPosition().x, rtl ? -72 : 0);
        // The panel has to be active and get a frame before its start code runs; its scale is not
        // meaningful earlier.
        Panel()->Object()->SetActive(true);
        app.Step();
        EXPECT_EQ(Panel()->Object()->LocalScale().x, rtl ? -1 : 1) << "the error panel mirrors itself when it starts";
    }
}

TEST_F(LoadingScreen, VersionCornerEveryFrameFrameRateAndMusic)
{
    // A rate other than the expected 30, so the load itself must have changed it.
    app.GetClock().SetTargetFrameRate(60);
    Load();
    EXPECT_EQ(app.GetClock().TargetFrameRate(), 30);
    // Immediate drawing lasts one frame. The second pass shows that the text is drawn again and
    // does not pile up: there is still exactly one entry.
    for (int frame = 0; frame < 2; ++frame) {
        app.Step();
        auto drawn = engine::ImmediateGui::DrawnThisFrame();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].text, "3.2.1(202)");
        EXPECT_EQ(drawn[0].screenRect, (engine::Rect { 2, 2, 70, 20 }));
    }
    auto music = Screen().LoadingSound();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->soundName, "mx_loading");
    EXPECT_EQ(music->channelName, "bgm");
    EXPECT_EQ(music->priority, 0);
    EXPECT_TRUE(music->loop);
}

}

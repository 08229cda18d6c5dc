// Picture-by-picture animations: the sprite chain, the scene-clock frames, numbered
// textures back and forth with their turns, and the construction animation's sizes.
#include "engine/Application.h"
#include "engine/LevelTime.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/city/AnimElement.h"
#include "game/hud/effects/Animation2D.h"
#include "game/hud/effects/SpriteAnimator.h"
#include "game/hud/effects/ZRAnimation.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// Names count from 0, so "s2" is the sprite at index 2 of the list; the textures made in SetUp()
// count from 1.
std::vector<std::shared_ptr<engine::Sprite>> Sprites(int n)
{
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int i = 0; i < n; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "s" + std::to_string(i);
        out.push_back(sprite);
    }
    return out;
}

// Drives the animations frame by frame on a manual clock and reads the result by name, from the
// sprite or from the material's main texture. Textures() prepares an animation that is still
// switched off, and Run() records what it shows once the test has activated it.
class FrameAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.GetClock().SetFrameLength(0.05);
        app.Step(); // the first frame has no frame time
        root = SceneObject::Create("scene");
        // "run1" to "run8"; "run9" is not a texture.
        for (int i = 1; i <= 8; ++i) {
            auto texture = std::make_shared<engine::Texture2D>(1, 1);
            // The name repeats the end of the resource key, so a test can tell from the material
            // which numbered texture was found.
            texture->SetName("run" + std::to_string(i));
            engine::Resources::Register<engine::Texture>("Textures/City/Animation/run" + std::to_string(i), texture);
        }
    }
    // The registered textures belong to no fixture object and would still be found by the tests
    // that run after this one.
    void TearDown() override { engine::Resources::Clear(); }
    std::string SpriteName(const std::shared_ptr<engine::SpriteRenderer>& r) const { return r->Sprite() ? r->Sprite()->name : ""; }
    // Returns the animation on an inactive object. The test can still change fields such as
    // frameRate, and activating the object is what starts it with the final values.
    std::shared_ptr<Animation2D> Textures(int frames, int loops, bool backward = true)
    {
        auto o = SceneObject::Create("anim", root);
        // Switched off before the component is added, so it does not start with its default name
        // and counts.
        o->SetActive(false);
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent")));
        auto anim = o->AddComponent<Animation2D>();
        anim->imgName = "run";
        anim->frameCnt = frames;
        anim->loopCnt = loops;
        anim->backward = backward;
        anim->frameRate = 20; // a frame each 0.05 s step
        return anim;
    }
    std::string Shown(const Animation2D& anim) const
    {
        auto texture = anim.Object()->GetComponent<engine::MeshRenderer>()->Material()->MainTexture();
        return texture ? texture->Name() : "";
    }
    // The texture names over the next frames.
    std::vector<std::string> Run(const Animation2D& anim, int frames)
    {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            app.Step();
            // Cuts off "run" and keeps the number. A texture must be showing: substr(3) throws on
            // an empty name, so tests of a cleared texture call Shown() instead.
            out.push_back(Shown(anim).substr(3));
        }
        return out;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root;
};

TEST_F(FrameAnimationTest, TheSpriteChainStepsAtItsRateWrapsAndRestarts)
{
    auto o = SceneObject::Create("sprite", root);
    o->SetActive(false);
    auto renderer = o->AddComponent<engine::SpriteRenderer>();
    auto animator = o->AddComponent<ZR::Anim::SpriteAnimator>();
    animator->animList = Sprites(3);
    animator->fps = 10;
    // The list has three sprites, so index 5 lies outside it and must not be used to read from the
    // list.
    animator->iPlayOnStartIndex = 5;
    o->SetActive(true);
    app.Step();
    EXPECT_EQ(SpriteName(renderer), "s0") << "past the end starts at 0";
    EXPECT_EQ(animator->iLastAnimation, 0);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        // At 10 pictures a second, 0.1 seconds is one picture, or two frames of 0.05. Six rounds
        // go through the chain of three twice.
        app.StepFor(0.1);
        seen.push_back(SpriteName(renderer));
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "s1", "s2", "s0", "s1", "s2", "s0" }));
    // No frame passes before the check, so Play() has to set the sprite itself.
    animator->Play(2);
    EXPECT_EQ(SpriteName(renderer), "s2");
    animator->Stop();
    app.StepFor(0.5);
    EXPECT_EQ(SpriteName(renderer), "s2") << "stopped, the sprite stays";
    // Stop() keeps the current picture; Playing() tells which sprite was last set and not whether
    // the chain is running.
    EXPECT_EQ(animator->Playing()->name, "s2");
}

TEST_F(FrameAnimationTest, SceneClockFramesMatchAcrossInstancesAndStayInRange)
{
    struct Instance {
        std::shared_ptr<ZRAnimation> anim;
        std::shared_ptr<engine::SpriteRenderer> renderer;
    };
    const auto frames = Sprites(4);
    std::vector<Instance> all;
    for (int i = 0; i < 2; ++i) {
        auto o = SceneObject::Create("a" + std::to_string(i), root);
        Instance in { o->AddComponent<ZRAnimation>(), o->AddComponent<engine::SpriteRenderer>() };
        in.anim->frames = frames;
        in.anim->framesPerSecond = 7;
        in.anim->spriteRender = in.renderer;
        all.push_back(in);
        // At 7 pictures a second, 0.35 seconds is 2.45 pictures. Instances that counted from their
        // own start would show different sprites, so equal names prove that both read the one
        // scene clock.
        app.StepFor(0.35); // the second starts later
    }
    for (int i = 0; i < 40; ++i) {
        app.Step();
        EXPECT_EQ(SpriteName(all[0].renderer), SpriteName(all[1].renderer));
        EXPECT_GE(all[0].anim->index, 0);
        EXPECT_LT(all[0].anim->index, 4);
        // The index comes straight from the clock and not from adding up steps: at 1.0 second,
        // floor(7.0) = 7 and 7 % 4 = 3.
        const int expected = static_cast<int>(std::floor(static_cast<double>(engine::Time::TimeSinceLevelLoad()) * 7)) % 4;
        EXPECT_EQ(all[0].anim->index, expected);
    }

    all[0].anim->framesPerSecond = 0;
    // A count above the length of the list must not lead to an index past its four sprites.
    all[0].anim->frameCount = 99; // more than there are
    app.StepFrames(3);
    EXPECT_EQ(SpriteName(all[0].renderer), "s0") << "rate 0 stays on the first frame";
}

TEST_F(FrameAnimationTest, TheSceneClockStartsAgainWithAWholeSceneLoad)
{
    // The scene builds nothing; only its loading matters, as that is what moves the start of the
    // level clock.
    engine::SceneManager::Register("Level", [](engine::Scene&) { });
    app.StepFor(3);
    EXPECT_FLOAT_EQ(engine::Time::TimeSinceLevelLoad(), engine::Time::TimeSinceStart()) << "no scene loaded yet";
    app.Scenes().LoadScene("Level");
    app.Step();
    // Leaves room for two frames of 0.05 seconds after the load, but not for the 3 seconds that
    // ran before it.
    EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 0.11f);
}

TEST_F(FrameAnimationTest, ATapReachesListenersOnly)
{
    auto o = SceneObject::Create("tap", root);
    auto anim = o->AddComponent<ZRAnimation>();
    // A click without listeners must pass without an error, and the count of 1 at the end shows
    // that it is not kept for a later listener.
    anim->OnClick(); // nobody listens
    int taps = 0;
    anim->clickHandler.Add([&](ZRAnimation& sender, const std::any& args) {
        ++taps;
        EXPECT_EQ(&sender, anim.get());
        EXPECT_FALSE(args.has_value());
    });
    // Calls the method by its name as text, which has to reach the same handler as the direct
    // call.
    EXPECT_TRUE(anim->CallByName("OnClick"));
    EXPECT_EQ(taps, 1);
}

TEST_F(FrameAnimationTest, NumberedTexturesRunBackAndForthForTheirTurns)
{
    // The field loops is the number of turns the animation may still make: 0 ends it at its first
    // end, and -1 never ends it.
    struct Case {
        const char* name;
        int frames, loops;
        bool backward;
        std::vector<std::string> seen;
        bool over;
    };
    // With three frames and one turn it shows 2, 3, then turns and shows 2, 1. At frame 1 no turn
    // is left, so it takes one more step to 2 and stays. The eight-frame case ends the same way,
    // one step back from its end on 7. Forward only, 3 is followed by 1.
    const std::vector<Case> cases {
        { "no turns: stops at the first end, on frame 7", 8, 0, true,
          { "2", "3", "4", "5", "6", "7", "8", "7", "7", "7" }, true },
        { "one frame", 1, -1, true, { "1", "1", "1", "1" }, false },
        { "two turns of three frames", 3, 1, true, { "2", "3", "2", "1", "2", "2", "2" }, true },
        { "forward only, endless", 3, -1, false, { "2", "3", "1", "2", "3", "1", "2" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto anim = Textures(c.frames, c.loops, c.backward);
        anim->Object()->SetActive(true);
        EXPECT_EQ(Run(*anim, static_cast<int>(c.seen.size())), c.seen);
        EXPECT_EQ(anim->IsEnd(), c.over);
        // Each case makes its own object, and the old one would otherwise go on stepping beside
        // it.
        SceneObject::DestroyImmediate(anim->ObjectPtr());
    }
}

TEST_F(FrameAnimationTest, ARestartKeepsTheTurnsLeftAndBadFramesClearTheTexture)
{
    // Turning at frame 3 uses up one of the two turns, so loopCnt itself is counted down and no
    // copy of it remains for Restart() to take back.
    auto anim = Textures(3, 2);
    anim->Object()->SetActive(true);
    Run(*anim, 3); // 2, 3 and back to 2: one turn used
    EXPECT_EQ(anim->loopCnt, 1);
    anim->Restart();
    EXPECT_EQ(anim->curFrameIndex, 1);
    EXPECT_EQ(anim->loopCnt, 1) << "the count left is kept";
    EXPECT_FALSE(anim->IsEnd());

    // The name and the number make "run9", which is not registered. The texture shown before has
    // to be cleared and not left standing.
    anim->LoadAnimation("run", 9);
    EXPECT_EQ(Shown(*anim), "") << "no such texture";
    // Frame 1 exists for "run", so the empty result comes from the name, whose key matches no
    // registered texture.
    anim->LoadAnimation("../run", 1);
    EXPECT_EQ(Shown(*anim), "");

    auto still = Textures(8, -1);
    // A frame time of 1 / rate cannot be worked out for 0, so this rate has to be treated as
    // standing still.
    still->frameRate = 0;
    still->Object()->SetActive(true);
    EXPECT_EQ(Run(*still, 3), (std::vector<std::string> { "1", "1", "1" })) << "rate 0 never steps";
}

TEST_F(FrameAnimationTest, TheConstructionAnimationTakesTheSizeOfItsBuilding)
{
    struct Case {
        int32_t type;
        const char* shown;
        engine::Vector3 position;
    };
    const std::vector<Case> cases {
        { 1, "big", { 1.62f, 0, 0.32f } },
        { 2, "middle", { 0, 0, 0.81f } },
        { 16, "normal", { 5, 5, 5 } },
    };
    for (const auto& c : cases) {
        auto o = SceneObject::Create("BuildingAni", root);
        // A place that no size uses, so it shows which types move the object: type 16 leaves it at
        // 5, 5, 5, while types 1 and 2 replace all three coordinates.
        o->SetLocalPosition({ 5, 5, 5 });
        auto element = o->AddComponent<AnimElement>();
        element->normal = SceneObject::Create("normal", o);
        element->middle = SceneObject::Create("middle", o);
        element->big = SceneObject::Create("big", o);
        element->init(c.type);
        // Checks all three children, since init() has to hide the other two as well as show the
        // right one.
        for (const char* name : { "normal", "middle", "big" })
            EXPECT_EQ(o->Find(name)->ActiveSelf(), std::string(name) == c.shown) << c.type << " " << name;
        EXPECT_EQ(o->LocalPosition(), c.position) << c.type;
        EXPECT_EQ(element->typeId, c.type);
    }
}

}

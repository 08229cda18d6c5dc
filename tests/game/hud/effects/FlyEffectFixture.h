/*
 * Builds the HUD on which the fly effect tests run, with counters and buttons at known places and
 * a clock that moves one fixed frame at a time. A test starts an effect, steps the clock with Wait
 * or Flown, and then reads the icons still in flight and the sounds playing. Resources, the
 * facade, the language and the random state are shared by the whole process, so SetUp puts them
 * into a known state before building anything. Derived fixtures must call SetUp here before their
 * own and TearDown after it, because they build on the chrome made here.
 */
#pragma once
// A small HUD on the manual clock: the counters, the store, bookmark list and bookmark
// buttons by their names, the fly effects with their templates, and a sound player that
// finds a clip for every sound the effects play.
#include "content/LanguageManager.h"
#include "content/sound/SoundManager.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/Bottom.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/effects/FlyEffectTemplates.h"
#include "game/hud/effects/FlyIcon.h"
#include "game/hud/effects/MapFlyEffect.h"
#include "game/hud/effects/ScreenCenterFlyEffect.h"
#include "ui/frame/TemplateParts.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace fxtest {

// Clips are registered for just these names, so a test of an effect with another sound has to add
// its name here.
inline constexpr const char* SOUNDS[] = { "sfx_food", "sfx_wood", "sfx_stone", "sfx_ore", "building_levelup" };

class FlyEffectFixture : public ::testing::Test {
protected:
    // One frame lasts a hundredth of a second, so Wait(0.02f) is two steps.
    static constexpr float FRAME = 0.01f;

    // Whatever an earlier test left behind is cleared first. The clips are registered before the
    // sound player is created, and the last step gives all components a first frame before the
    // test body begins.
    void SetUp() override
    {
        engine::Resources::Clear();
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        app.GetClock().SetFrameLength(FRAME);
        // A fixed seed makes random choices in the effects come out the same on every run.
        engine::Random::InitState(SEED);
        for (const char* name : SOUNDS)
            engine::Resources::Register<engine::AudioClip>(std::string("Audio/") + name, std::make_shared<engine::AudioClip>(name, 60));
        soundObject = engine::SceneObject::Create("SoundManager");
        sounds = soundObject->AddComponent<SoundManager>();
        // The player's root path must match the prefix under which the clips were registered
        // above.
        sounds->SoundLocationRootPath = "Audio/";

        uiRoot = engine::SceneObject::Create("UI Root");
        hud = engine::SceneObject::Create("Chrome", uiRoot);
        chrome = hud->AddComponent<Chrome>();
        FlyEffectTemplates::Attach(*chrome);
        chrome->resource = HudTemplates::BuildResourceBar(hud);
        chrome->gold = HudTemplates::BuildGold(hud);
        chrome->avatar = HudTemplates::BuildAvatar(hud);
        auto bottomRight = TemplateParts::Child(hud, "bottomRight", { 500, -300, 0 });
        store = TemplateParts::Child(bottomRight, "Store", { 20, 10, 0 });
        chrome->bottomRight = bottomRight->AddComponent<BottomRight>();
        auto bottomLeft = TemplateParts::Child(hud, "bottomLeft", { -500, -300, 0 });
        gpsList = TemplateParts::Child(bottomLeft, "btnGpsList", { 30, 0, 0 });
        // The component is filled in before it is attached, so its button reference is already set
        // when it joins the object. The bottom bar below is built the same way.
        auto left = std::make_shared<BottomLeft>();
        left->btnGpsList = gpsList;
        bottomLeft->Attach(left);
        chrome->bottomLeft = left;
        auto bottom = TemplateParts::Child(hud, "bottom", { 0, -300, 0 });
        auto bookmark = TemplateParts::Child(bottom, "bookmark", { 100, 0, 0 });
        bookmarkButton = TemplateParts::Button(bookmark, "btnBookmark", { 10, 5, 0 }, chrome, "ShowLoginDialog")->ObjectPtr();
        auto bottomBar = std::make_shared<Bottom>();
        bottomBar->bookmark = bookmark;
        bottom->Attach(bottomBar);
        chrome->bottom = bottomBar;
        app.Step();
    }

    // The objects go first, while the resources and the facade they may use are still there; the
    // shared state is cleared after them.
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(uiRoot);
        engine::SceneObject::DestroyImmediate(soundObject);
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        engine::Resources::Clear();
    }

    void Wait(float seconds)
    {
        // Rounding is needed because a float quotient can fall just below a whole number, and
        // cutting it off would lose a frame. A wait shorter than half a frame steps nothing.
        const int frames = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < frames; ++i)
            app.Step();
    }

    // Waits, counting every icon that flew meanwhile.
    size_t Flown(float seconds)
    {
        // Held, so that a new icon never reuses a landed one's address.
        std::vector<std::shared_ptr<FlyIcon>> seen;
        // The icons are looked at after every frame, so one is counted however short its flight,
        // as long as it is still there at the end of a frame.
        const int frames = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < frames; ++i) {
            app.Step();
            for (const auto& icon : Icons())
                if (std::find(seen.begin(), seen.end(), icon) == seen.end())
                    seen.push_back(icon);
        }
        return seen.size();
    }
    // The icons in flight, oldest first.
    std::vector<std::shared_ptr<FlyIcon>> Icons() const
    {
        // Icons are direct children of the HUD object. One that has landed may stay in the list
        // until its destruction is carried out, so those waiting for it are left out.
        std::vector<std::shared_ptr<FlyIcon>> icons;
        for (const auto& child : hud->Children())
            if (auto icon = child->GetComponent<FlyIcon>(); icon && !child->IsDestroyPending())
                icons.push_back(icon);
        return icons;
    }
    std::vector<std::string> Playing() const
    {
        std::vector<std::string> names;
        for (const auto& sound : sounds->Sounds())
            names.push_back(sound->soundName);
        return names;
    }
    static engine::Vector3 Target(const std::shared_ptr<FlyIcon>& icon) { return icon->tweenPositionMain.Get()->To; }
    static engine::Vector3 Start(const std::shared_ptr<FlyIcon>& icon) { return icon->tweenPositionMain.Get()->From; }
    // The label is named by a pointer to member of the resource bar. From the label the path goes
    // up to its parent and down to the sibling called "ico", whose position is the flight's
    // target.
    engine::Vector3 CounterIcon(engine::Weak<engine::UILabel> ZRResource::*label) const
    {
        return (chrome->resource.Get().get()->*label).Get()->Object()->Parent()->Find("ico")->Position();
    }
    // Both effects are held weakly by the chrome, so these references are good only while the HUD
    // stands.
    CollectionEffect& Collection() const { return *chrome->resourceCollectEffect.Get(); }
    LevelUpCollectEffect& Items() const { return *chrome->levelUpCollectEffect.Get(); }

    static constexpr uint64_t SEED = 11;
    // Members are destroyed in reverse order, so the application, declared before the objects and
    // components, outlives the pointers to them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> soundObject, uiRoot, hud, store, gpsList, bookmarkButton;
    std::shared_ptr<SoundManager> sounds;
    std::shared_ptr<Chrome> chrome;
};

// Each axis is checked separately, so a failure shows which coordinate is off.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}

// The effects of a wish on the manual clock: the icons flying from the dialog's anchors
// to the HUD's resource bar (or fading for silver), and the yield text with its rate.
#include "content/LanguageManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/events/wishtree/WishTreeTemplates.h"
#include "game/events/wishtree/WishingFlyEffect.h"
#include "game/events/wishtree/WishingTreeTextEffect.h"
#include "game/hud/Chrome.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/ZRResource.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the wish effects by stepping a manual clock and reading positions, alpha and text between
// steps, so a result depends on stepped time and not on real time. SetUp builds a HUD with a
// resource bar and attaches the wish tree parts to it; the tests then launch icons from anchors
// under a separate dialog object. Icons appear as children of the HUD, which is where Icons()
// looks for them, while the yield text is instantiated under the dialog. TearDown puts the
// language back to English because the yield test ends in Arabic.
class WishingTreeEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        chrome = hud->AddComponent<Chrome>();
        // The bar has to exist before a test asks for FoodEntry(), which walks from the food label
        // to its sibling "ico" through chrome->resource.
        chrome->resource = HudTemplates::BuildResourceBar(hud);
        WishTreeTemplates::Attach(*chrome);
        app.Step();
    }
    void TearDown() override
    {
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        engine::SceneObject::DestroyImmediate(hud);
        engine::SceneObject::DestroyImmediate(dialog);
        testsupport::EmptyFacade();
    }
    // The returned references are weak; the dialog, as parent, is what the anchors hang on. The x
    // positions differ by 10 per index, so anchor 2 sits at x 20.
    std::vector<engine::Weak<engine::SceneObject>> Anchors(int count)
    {
        std::vector<engine::Weak<engine::SceneObject>> out;
        for (int i = 0; i < count; ++i) {
            auto anchor = engine::SceneObject::Create(std::to_string(i), dialog);
            anchor->SetLocalPosition({ 10.f * static_cast<float>(i), 300, 0 });
            out.emplace_back(anchor);
        }
        return out;
    }
    // Skips children already marked destroyed, so an icon whose effect has ended does not count
    // even if it is still listed under the HUD.
    std::vector<std::shared_ptr<WishingFlyIcon>> Icons() const
    {
        std::vector<std::shared_ptr<WishingFlyIcon>> out;
        for (const auto& child : hud->Children())
            if (auto icon = child->GetComponent<WishingFlyIcon>(); icon && !child->IsDestroyed())
                out.push_back(icon);
        return out;
    }
    WishingFlyEffect& Fly() { return *chrome->wishingIconEffect.Get(); }
    engine::Vector3 FoodEntry() const { return chrome->resource.Get()->lblFood.Get()->Object()->Parent()->Find("ico")->Position(); }

    // Declared before hud and dialog, so it is constructed before their initialisers create scene
    // objects and destroyed after those members.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> hud { engine::SceneObject::Create("Chrome") };
    std::shared_ptr<engine::SceneObject> dialog { engine::SceneObject::Create("dialog") };
    std::shared_ptr<Chrome> chrome;
};

TEST_F(WishingTreeEffectsTest, ThreeIconsFlyForEachUnitOfTheRateWhileAnchorsLast)
{
    struct Case {
        int anchors, rate;
        size_t icons;
    };
    // The icon count is three per unit of the rate, capped by the complete groups of three among
    // the anchors. Rate 9 asks for 27: 15 anchors give 15 and 7 anchors give 6, the seventh
    // staying unused. Two anchors make no group, so nothing flies at any rate.
    for (const auto& c : std::vector<Case> { { 15, 0, 0 }, { 2, 5, 0 }, { 15, 1, 3 }, { 15, 2, 6 }, { 15, 9, 15 }, { 7, 9, 6 } }) {
        SCOPED_TRACE(std::to_string(c.anchors) + " anchors, rate " + std::to_string(c.rate));
        Fly().collectionWish(Anchors(c.anchors), 1, c.rate);
        const auto icons = Icons();
        EXPECT_EQ(icons.size(), c.icons);
        for (const auto& icon : icons) {
            EXPECT_EQ(icon->icon.Get()->SpriteName(), "ico_food");
            EXPECT_EQ(icon->panel.Get()->Depth(), WishingFlyEffect::ICON_DEPTH);
            EXPECT_TRUE(icon->isFly);
        }
        // Each case must end with no icons left under the HUD, or the next case would count them
        // too.
        app.StepFor(1.1);
        EXPECT_TRUE(Icons().empty());
        for (const auto& child : dialog->Children())
            engine::SceneObject::DestroyImmediate(child);
    }
}

TEST_F(WishingTreeEffectsTest, AnIconDropsFiftyThenFliesToItsBarEntry)
{
    Fly().collectionWish(Anchors(3), 1, 1);
    auto icon = Icons().at(0);
    const auto start = icon->Object()->LocalPosition();
    // The drop changes only y within the parent's space, with z set to 1, whereas endpos below is
    // checked against a world position.
    EXPECT_EQ(icon->movepos, (engine::Vector3 { start.x, start.y - WishingFlyIcon::DROP, 1 }));
    EXPECT_EQ(icon->endpos, FoodEntry());
    app.StepFor(0.3);
    EXPECT_LT(icon->Object()->LocalPosition().y, start.y - WishingFlyIcon::DROP * 0.8f) << "circular ease-out: most of the drop early";
    EXPECT_FLOAT_EQ(icon->Object()->LocalPosition().x, start.x);
    // The total is now 0.95 seconds: the icon is still alive but less than one unit from its
    // target. The next step reaches 1.15, past its end.
    app.StepFor(0.65);
    EXPECT_LT((icon->Object()->Position() - FoodEntry()).Magnitude(), 1.f) << "near its bar entry";
    app.StepFor(0.2);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(WishingTreeEffectsTest, SilverDropsAndFadesWhereItIs)
{
    Fly().collectionWish(Anchors(3), 5, 1);
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->icon.Get()->SpriteName(), "ico_sliver");
    EXPECT_FALSE(icons[0]->isFly);
    // The drop is over by now, so this position must still hold at 0.85 seconds, when only the
    // alpha has moved on.
    app.StepFor(0.55);
    const auto dropped = icons[0]->Object()->Position();
    app.StepFor(0.3);
    EXPECT_EQ(icons[0]->Object()->Position(), dropped);
    EXPECT_LT(icons[0]->panel.Get()->Alpha(), 0.6f);
    app.StepFor(0.3);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(WishingTreeEffectsTest, TheYieldGrowsThenARateOfTwoOrMoreFliesAsideBeforeTheFade)
{
    struct Case {
        int32_t crit;
        bool rtl;
        const char* critText;
        float fadeStartsAt, gone;
    };
    // A rate of 1 skips the fly-aside stage, so its text is gone 0.4 seconds sooner than for rates
    // 2 and 3.
    for (const auto& c : std::vector<Case> { { 1, false, "", 0.4f, 0.9f }, { 2, false, "x2", 0.8f, 1.3f }, { 3, true, "x3", 0.8f, 1.3f } }) {
        SCOPED_TRACE(c.crit);
        LanguageManager::SetCurrentLanguage(c.rtl ? LanguageConstants::ar : LanguageConstants::en);
        auto object = engine::SceneObject::Instantiate(*WishTreeTemplates::TextEffect(), dialog);
        auto effect = object->GetComponent<WishingTreeTextEffect>();
        effect->Play(12345, c.crit);
        EXPECT_EQ(effect->lblObtain.Get()->Text(), "12,345");
        EXPECT_TRUE(effect->lblObtain.Get()->Object()->ActiveSelf());
        app.StepFor(0.45);
        // In a right-to-left language the x scale is negative, so the expected size is the same
        // with its sign flipped.
        const float sign = c.rtl ? -1.f : 1.f;
        EXPECT_NEAR(effect->lblObtain.Get()->Object()->LocalScale().x, sign * WishingTreeTextEffect::OBTAIN_SCALE, 0.01);
        if (c.crit >= 2) {
            app.StepFor(0.4);
            auto crit = effect->lblCrit.Get();
            EXPECT_EQ(crit->Text(), c.critText);
            EXPECT_TRUE(crit->Object()->ActiveSelf());
            EXPECT_NEAR(crit->Object()->LocalPosition().x, WishingTreeTextEffect::CRIT_AT.x, 0.01);
            EXPECT_NEAR(crit->Object()->LocalScale().x, sign * WishingTreeTextEffect::CRIT_SCALE, 0.01);
        } else {
            EXPECT_FALSE(effect->lblCrit.Get()->Object()->ActiveSelf());
        }
        EXPECT_FALSE(object->IsDestroyed());
        // Steps to 0.1 seconds past the end, less what has been stepped already. Rate 1: 0.9 -
        // 0.45 + 0.1 = 0.55, a total of 1.0; rate 2: 1.3 - 0.85 + 0.1 = 0.55, a total of 1.4.
        app.StepFor(c.gone - (c.crit >= 2 ? 0.85 : 0.45) + 0.1);
        EXPECT_TRUE(object->IsDestroyed());
    }
}

}

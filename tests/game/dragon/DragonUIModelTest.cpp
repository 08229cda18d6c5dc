// A dragon model shown in a dialog sits under its holder on the UI layer at the dialogs'
// scale, and its depth adjuster, off in the model, runs for the dialog's panel.
#include "game/dragon/DragonUIModel.h"
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "ui/widgets/DepthAdjust.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

// The application is declared ahead of the holder, so it exists before the first scene object is
// made and is destroyed after the holder; swapping the two members would reverse that.
class DragonUIModelTest : public ::testing::Test {
protected:
    engine::Application app { engine::Clock::Mode::Manual };
    Obj holder { engine::SceneObject::Create("dragonTarget") };
};

TEST_F(DragonUIModelTest, TheCopyStandsUnderItsHolderOnTheUILayerAtFiftyTimesItsSizeWithItsDepthAdjusterOn)
{
    // The builder leaves the root inactive and away from the origin, with the adjuster disabled on
    // a child. Each of these differs from what the assertions expect, so a pass shows that Show
    // changed it on the copy.
    const engine::Template model { "dragon", [](const Obj& root) {
        root->SetActive(false);
        root->SetLocalPosition({ 3, 4, 5 });
        auto body = engine::SceneObject::Create("body", root);
        body->AddComponent<DepthAdjust>()->SetEnabled(false);
    } };
    const auto shown = DragonUIModel::Show(model, holder);
    ASSERT_TRUE(shown.copy);
    EXPECT_EQ(shown.copy->Parent(), holder.get());
    EXPECT_TRUE(shown.copy->ActiveSelf());
    const int ui = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(shown.copy->Layer(), ui);
    ASSERT_EQ(shown.copy->Children().size(), 1u);
    EXPECT_EQ(shown.copy->Children().front()->Layer(), ui) << "the whole model";
    EXPECT_FLOAT_EQ(shown.copy->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(shown.copy->LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(shown.copy->LocalScale().x, 50);
    EXPECT_FLOAT_EQ(shown.copy->LocalScale().y, 50);
    EXPECT_FLOAT_EQ(shown.copy->LocalScale().z, 50);
    ASSERT_TRUE(shown.depth);
    // The adjuster sits on the body, one level below the root, so a lookup on the root alone would
    // miss it.
    EXPECT_EQ(shown.depth->Object(), shown.copy->Children().front().get());
    EXPECT_TRUE(shown.depth->Enabled());
}

TEST_F(DragonUIModelTest, AModelWithoutADepthAdjusterIsShownWithoutOne)
{
    // An empty builder gives a bare root: the copy is still scaled, and depth comes back null.
    const engine::Template model { "egg", [](const Obj&) {} };
    const auto shown = DragonUIModel::Show(model, holder);
    ASSERT_TRUE(shown.copy);
    EXPECT_FLOAT_EQ(shown.copy->LocalScale().x, 50);
    EXPECT_FALSE(shown.depth);
}

}

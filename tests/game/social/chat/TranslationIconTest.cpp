/*
 * Checks the translation icon against the state of its chat record, on a clock that moves only
 * when a test steps it. SetData binds a record and RefreshUI draws it, so each test changes the
 * record first and then refreshes. Test and icon share the same record: the icon reads its flags,
 * and on a time-out it clears the translating flag there. The ring is turned by a repeating timed
 * call, observed through its name and the ring's angle.
 */
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/ChatVO.h"
#include "game/social/chat/TranslationIcon.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class TranslationIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->id = 1001;
        // At 0.025 s a frame, the half second before the ring turns is 20 frames, and one step of
        // 4.5 degrees a frame makes 180 degrees a second.
        app.GetClock().SetFrameLength(0.025f);
        root = engine::SceneObject::Create("icon");
        icon = root->AddComponent<TranslationIcon>();
        // The icon is added to a bare object, so its two sprites are made and assigned by hand
        // before anything draws.
        icon->circle = engine::SceneObject::Create("circle", root)->AddComponent<engine::UISprite>();
        icon->ico_state = engine::SceneObject::Create("ico_state", root)->AddComponent<engine::UISprite>();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(root);
        testsupport::EmptyFacade();
    }
    // The text is tagged de, so the sender decides: 1001 is the player's own line and has no icon,
    // while another id can be translated.
    static std::shared_ptr<ZRView::ChatVO> Line(int32_t player) { return std::make_shared<ZRView::ChatVO>(player, "p", "hallo&lang=de", 1, 0, 0, 1, ""); }
    float RingAngle() const { return icon->circle.Get()->Object()->LocalEulerAngles().z; }
    bool Spinning() const { return icon->IsInvoking("LoopAnimation"); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<TranslationIcon> icon;
};

constexpr engine::Color PINK { 1, 173 / 255.0f, 178 / 255.0f, 1 };

TEST_F(TranslationIconTest, TheIconFollowsItsRecordsFiveStates)
{
    icon->RefreshUI();
    EXPECT_FALSE(root->ActiveSelf()) << "no record";

    icon->SetData(Line(1001));
    EXPECT_FALSE(root->ActiveSelf()) << "binding draws nothing";
    icon->RefreshUI();
    EXPECT_FALSE(root->ActiveSelf()) << "own lines cannot be translated";

    auto line = Line(7);
    icon->SetData(line);
    // The object is inactive from the earlier refreshes, so this one also has to switch it back
    // on.
    icon->RefreshUI();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(icon->ico_state.Get()->GetColor(), engine::Color::White());
    EXPECT_FALSE(Spinning());

    line->isTranslating(true);
    icon->RefreshUI();
    EXPECT_TRUE(Spinning());
    app.StepFor(0.45);
    EXPECT_FLOAT_EQ(RingAngle(), 0) << "the ring waits half a second";
    // 0.45 and 0.2 make 0.65 s, past the wait of 0.5 s.
    app.StepFor(0.2);
    EXPECT_NE(RingAngle(), 0);

    line->translation_msg("hello");
    icon->RefreshUI();
    EXPECT_FALSE(Spinning());
    EXPECT_FLOAT_EQ(RingAngle(), 0) << "reset to the identity";
    EXPECT_EQ(icon->ico_state.Get()->GetColor(), PINK);

    line->isShowTranslation(false);
    icon->RefreshUI();
    EXPECT_EQ(icon->ico_state.Get()->GetColor(), engine::Color::White());
}

TEST_F(TranslationIconTest, PlayingTwiceKeepsOneSpinOfHalfATurnASecond)
{
    icon->PlayAnimation();
    icon->PlayAnimation();
    // The extra millisecond keeps rounding from dropping the last frame.
    app.StepFor(0.5 + 0.025 * 20 + 0.001);
    // 0.5 s wait, then 20 or 21 steps of -4.5 degrees: one timer, not two.
    const float angle = std::fmod(RingAngle() + 360.0f, 360.0f);
    // 21 steps give 360 - 94.5 = 265.5 and 20 steps give 270; the tolerance of 4.6 takes in both.
    // Two timers would have turned the ring about 180 degrees, far outside it.
    EXPECT_NEAR(angle, 360 - 4.5f * 21, 4.6f);
}

TEST_F(TranslationIconTest, ATranslationThatNeverComesStopsTheRingAndCanBeAskedAgain)
{
    auto line = Line(7);
    line->isTranslating(true);
    icon->SetData(line);
    icon->RefreshUI();
    app.StepFor(TranslationIcon::TIME_OUT - 0.5);
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(line->isTranslating());
    // Half a second before the time-out plus one second ends half a second after it.
    app.StepFor(1);
    EXPECT_FALSE(Spinning()) << "refused or unanswered: the ring stops";
    EXPECT_FALSE(line->isTranslating()) << "a new tap may ask again";
    EXPECT_FLOAT_EQ(RingAngle(), 0);
    EXPECT_TRUE(root->ActiveSelf());

    // An answer in time cancels the time-out.
    line->isTranslating(true);
    icon->RefreshUI();
    app.StepFor(1);
    line->translation_msg("hello");
    icon->RefreshUI();
    EXPECT_FALSE(icon->IsInvoking("TranslationTimeOut"));
}

TEST_F(TranslationIconTest, ARecycledRowStopsTheRingAndResetsIt)
{
    auto translating = Line(7);
    translating->isTranslating(true);
    icon->SetData(translating);
    icon->RefreshUI();
    app.StepFor(1);
    ASSERT_NE(RingAngle(), 0);
    // The new record is not translating, and it is bound while the ring still turns for the old
    // one. Without the reset the recycled row would show a ring tilted by another line.
    icon->SetData(Line(8));
    icon->RefreshUI();
    EXPECT_FALSE(Spinning());
    EXPECT_FLOAT_EQ(RingAngle(), 0);
    icon->OnClickSelf();
    EXPECT_TRUE(root->ActiveSelf());
}

}

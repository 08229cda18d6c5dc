// The map's effects: the explore loop round the cell's markers and the hand-over of the
// gains a second later (the reward row, the icons at once, the amount texts half a
// second apart), and the amount text with its picture by kind.
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/hud/effects/MapExploreEffect.h"
#include "game/hud/effects/MapFlyText.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/RewardRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"

namespace {

using fxtest::ExpectNear;

// The fixture puts one cell at a known position and hangs the explore effect below it. Two
// mediators listen for the same reward notification: one keeps its name, the other the position it
// carries, so a test can check that the row was asked for and where it should start.
class MapEffectsTest : public fxtest::FlyEffectFixture {
protected:
    void SetUp() override
    {
        FlyEffectFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(std::make_shared<ItemProxy>());
        facade.RegisterProxy(std::make_shared<GameRewardsProxy>());
        facade.RegisterMediator(rewardRows);
        facade.RegisterMediator(rowPositions);
        cell = engine::SceneObject::Create("cell");
        cell->SetPosition({ 0.25f, 0.5f, 0 });
        explore = engine::SceneObject::Instantiate(*FlyEffectTemplates::ExploreEffectTemplate(), cell)->GetComponent<MapExploreEffect>();
        app.Step();
    }
    void TearDown() override
    {
        // The cell, with the effect below it, goes before the base tear-down, so the set-up is
        // undone in reverse order.
        engine::SceneObject::DestroyImmediate(cell);
        FlyEffectFixture::TearDown();
    }
    // The amount texts on the HUD, oldest first.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        // A text that has ended its tweens can still be a child of the HUD while its destruction
        // is pending, so such children are left out of the list.
        for (const auto& child : hud->Children())
            if (auto text = child->GetComponent<MapFlyText>(); text && !child->IsDestroyPending())
                texts.push_back(text->lblNum.Get()->Text());
        return texts;
    }
    std::shared_ptr<ZRServer::ApiReceiveRewardsVO> Inventory()
    {
        auto rewards = std::make_shared<ZRServer::ApiReceiveRewardsVO>();
        // Two of item 101 and no resources. The resource gains are set on the player's diff fields
        // instead, which lets a test combine or separate the two sources.
        rewards->inventory = ZR::IdCounts { { "101", 2 } };
        return rewards;
    }

    struct RowPositions final : ZR::MVC::Mediator {
        RowPositions() : Mediator("RowPositions") { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            // The cast drops a notification of another type without a failure of its own, so a
            // wrong type shows up as an empty list in the test.
            return { { OpenRewardsEffectNotication::PLAY_REWARDS_EFFECT, [this](const ZR::MVC::NotificationPtr& n) {
                          if (auto row = std::dynamic_pointer_cast<OpenRewardsEffectNotication>(n))
                              seen.push_back({ row->x, row->y, row->z });
                      } } };
        }
        std::vector<engine::Vector3> seen;
    };

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Names> rewardRows { std::make_shared<gametest::Names>(std::vector<std::string> { "playRewardsEffect" }) };
    std::shared_ptr<RowPositions> rowPositions { std::make_shared<RowPositions>() };
    std::shared_ptr<engine::SceneObject> cell;
    std::shared_ptr<MapExploreEffect> explore;
};

TEST_F(MapEffectsTest, TheEffectWalksRoundTheMarkersUntilCleared)
{
    // Each case pairs a marker count with the tags expected in order. The tag starts at 0, so the
    // first one seen is 1, and after the last marker it wraps: with 3 markers 2 is followed by 0.
    const std::pair<size_t, std::vector<int32_t>> cases[] = {
        { 8, { 1, 2, 3, 4, 5, 6, 7, 0, 1 } },
        { 3, { 1, 2, 0, 1, 2, 0, 1, 2, 0 } },
    };
    for (const auto& [markers, visits] : cases) {
        // The longer case has to come first. Shrinking to 3 keeps the template's first markers,
        // but growing back to 8 would add entries with no marker behind them.
        explore->watpoints.resize(markers);
        explore->loop_tag = 0;
        explore->Play(cell.get(), nullptr);
        EXPECT_TRUE(explore->exploreEffect.Get()->ActiveSelf());
        std::vector<int32_t> seen;
        // A marker can be held for several frames, so a tag is recorded only when it changes. The
        // limit of 200 frames turns a stuck loop into a failed comparison instead of an endless
        // test.
        for (int frame = 0; seen.size() < visits.size() && frame < 200; ++frame) {
            app.Step();
            if (seen.empty() || seen.back() != explore->loop_tag)
                seen.push_back(explore->loop_tag);
            // Checked on every frame, also between two changes of the tag: the effect jumps from
            // marker to marker and is never seen on the way.
            ExpectNear(explore->exploreEffect.Get()->LocalPosition(), explore->watpoints[static_cast<size_t>(explore->loop_tag)].Get()->LocalPosition());
        }
        EXPECT_EQ(seen, visits) << markers << " markers";
        explore->Clear();
        EXPECT_FALSE(explore->exploreEffect.Get()->ActiveSelf());
        const int32_t stopped = explore->loop_tag;
        Wait(0.3f);
        EXPECT_EQ(explore->loop_tag, stopped);
    }
}

TEST_F(MapEffectsTest, WithoutGainsOnlyTheCellAnimates)
{
    explore->Play(cell.get(), std::make_shared<ZRServer::ApiReceiveRewardsVO>());
    // This runs well past the one-second hand-over, so the empty lists mean that nothing was sent,
    // not that it was still to come.
    Wait(1.5f);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(rewardRows->seen.empty());
    EXPECT_FALSE(explore->IsInvoking("PlayFlyAnimation"));
}

TEST_F(MapEffectsTest, ASecondLaterTheGainsGoToTheHudTheirTextsHalfASecondApart)
{
    // Three resource gains and, from Inventory, one item. The resources give the three texts in
    // the order food, stone, gold; the item goes only into the row.
    player->diffFood = 900;
    player->diffStone = 300;
    player->diffGold = 5;
    explore->Play(cell.get(), Inventory());
    // Play has already stored the cell's world position and the items. The hand-over a second
    // later uses this position for the row.
    ExpectNear(explore->m_pos, { 0.25f, 0.5f, 0 });
    ASSERT_EQ(explore->m_diffItems.size(), 1u);
    EXPECT_EQ(explore->m_diffItems.begin()->second, 2);
    // A later Clear leaves the scheduled hand-over alone.
    explore->Clear();
    // The two waits bracket the delay: nothing at 0.98 s, the row at 1.01 s.
    Wait(0.98f);
    EXPECT_TRUE(rewardRows->seen.empty());
    Wait(0.03f);
    EXPECT_EQ(rewardRows->seen, std::vector<std::string> { "playRewardsEffect" });
    ASSERT_EQ(rowPositions->seen.size(), 1u);
    ExpectNear(rowPositions->seen[0], { 0.25f, 0.5f, 0 });
    Wait(0.02f);
    // Three resources give three icons; the item adds none here.
    EXPECT_EQ(Icons().size(), 3u) << "each gain's first icon at once";
    EXPECT_EQ(Texts(), std::vector<std::string> { "+900" });
    // The texts are queued half a second apart, so the second is up about 1.5 s after Play and the
    // third about 2 s after it.
    Wait(0.5f);
    EXPECT_EQ(Texts(), (std::vector<std::string> { "+900", "+300" }));
    Wait(0.5f);
    EXPECT_EQ(Texts(), (std::vector<std::string> { "+900", "+300", "+5" }));
    Wait(3);
    EXPECT_TRUE(Texts().empty()) << "each removed itself at the end of its tweens";
}

TEST_F(MapEffectsTest, ItemsAloneHandOverTheRowWithoutTexts)
{
    // The player's diff fields are left alone, so the item is the only gain. That is enough for
    // the row to be sent, unlike the empty rewards above.
    explore->Play(cell.get(), Inventory());
    Wait(1.05f);
    EXPECT_EQ(rewardRows->seen, std::vector<std::string> { "playRewardsEffect" });
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MapEffectsTest, TheTextShowsTheAmountWithThePictureOfItsKind)
{
    struct Case {
        int64_t kind, amount;
        std::string sprite, text;
    };
    // Kinds 5 and 9 have no sprite name and fall back to the item picture. The amount 5000000000
    // does not fit in 32 bits, so it has to stay 64 bits wide all the way to the label.
    const Case cases[] = {
        { 1, 10, "ico_food", "+10" }, { 2, 10, "ico_wood", "+10" }, { 3, 10, "ico_stone", "+10" }, { 4, 10, "ico_ore", "+10" },
        { 5, 10, "", "+10" }, { 6, 7, "ico_gold", "+7" }, { 9, 10, "", "+10" }, { 1, 5000000000, "ico_food", "+5000000000" },
    };
    auto& texts = *chrome->mapExploreEffect.Get();
    for (const auto& c : cases) {
        EXPECT_EQ(MapFlyEffect::GetSpriteName(c.kind), c.sprite);
        texts.PlayFlyText({ 0.1f, 0.1f, 0 }, { c.kind, c.amount }, 0);
        Wait(0.02f);
        const MapFlyText* shown = nullptr;
        // The last match wins, which is the newest text. Earlier cases leave none behind, because
        // each ends by waiting until its text is gone.
        for (const auto& child : hud->Children())
            if (auto text = child->GetComponent<MapFlyText>(); text && !child->IsDestroyPending())
                shown = text.get();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->lblNum.Get()->Text(), c.text);
        // The named sprite and the item picture exclude each other: whichever the kind does not
        // use is switched off.
        EXPECT_EQ(shown->sprite.Get()->Object()->ActiveSelf(), !c.sprite.empty()) << c.kind;
        EXPECT_EQ(shown->item.Get()->Object()->ActiveSelf(), c.sprite.empty()) << c.kind;
        if (!c.sprite.empty()) {
            EXPECT_EQ(shown->sprite.Get()->SpriteName(), c.sprite);
        }
        EXPECT_EQ(shown->panel.Get()->Depth(), MapFlyText::DEPTH);
        ExpectNear(shown->Object()->Position(), { 0.1f, 0.1f, 0 });
        EXPECT_TRUE(shown->lblNum.Get()->Object()->GetComponent<engine::TweenAlpha>()->Enabled());
        Wait(2);
        EXPECT_TRUE(Texts().empty());
        sounds->StopAllSound();
    }
}

TEST_F(MapEffectsTest, AQuestRewardShowsItsTextThenItsIcons)
{
    // The order is text, sound, icon: the text is up by 0.02 s, the sound is playing at 0.3 s and
    // the first icon is there at 0.32 s.
    chrome->mapExploreEffect.Get()->PlayCollectResAnim({ 0.1f, 0.1f, 0 }, { 2, 600 }, 7);
    Wait(0.02f);
    EXPECT_EQ(Texts(), std::vector<std::string> { "+600" });
    EXPECT_TRUE(Icons().empty());
    Wait(0.28f);
    EXPECT_EQ(Playing(), std::vector<std::string> { "sfx_wood" });
    Wait(0.02f);
    ASSERT_EQ(Icons().size(), 1u);
    // The last argument of PlayCollectResAnim, 7, sets the icon's starting scale: 10 / 7 is about
    // 1.43, the same on each axis.
    const float k = 10.0f / 7;
    ExpectNear(Icons()[0]->sprite.Get()->Object()->GetComponent<engine::TweenScale>()->From, { k, k, k });
}

}

// The HUD's counters: values shown only on change, the locked stone and ore, the power and
// gold counts, the gold padding and layout, the experience ring and the avatar's markers.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/services/II18n.h"
#include "engine/Random.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/city/CityProxy.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/ui/FrameFixture.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/TweenNumber.h"
#include <gtest/gtest.h>

namespace {

// Calls the resource bar, the gold counter and the avatar directly and reads labels, tweens and
// fill amounts back. The widgets take the text and the change as arguments but read totals from
// the player proxy, so a test sets playerVO first and calls the setter second. Running counts
// settle over several frames, so final values are read only after stepping past their duration.
// This table supplies the castle levels that open stone (10) and ore (15), and every test starts
// at castle 5, with both locked.
constexpr const char* RESOURCES = "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n"
                                  "1,Food,1,1,0\n2,Wood,1,1,0\n3,Stone,10,1,0\n4,Ore,15,1,0\n";

class HudCountersTest : public uitest::FrameFixture {
protected:
    // The content table, proxies and texts are all in place before the widgets are built, so a
    // widget may look them up as early as it likes.
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // A fixed seed gives the font jitter of the power count the same course in every run.
        engine::Random::InitState(7);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_resources, RESOURCES);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the five pointers have different types, from which
        // the braces alone could not deduce a common one.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, player, items, std::make_shared<ToasterProxy>() })
            facade.RegisterProxy(proxy);
        // Collects the toasts, which lets a test count them.
        facade.RegisterMediator(toasts);
        hud = engine::SceneObject::Create("hud");
        resource = HudTemplates::BuildResourceBar(hud);
        gold = HudTemplates::BuildGold(hud);
        avatar = HudTemplates::BuildAvatar(hud);
        SetCastle(5);
    }
    // The text service is global, so it is emptied again before the base fixture shuts down.
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(hud);
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // Seeds the city with the castle as its one building, type 1 in slot 0. Calling it again with
    // another level is how a test upgrades the castle.
    void SetCastle(int32_t level)
    {
        ZRServer::ApiBuildingVO castle;
        castle.building_id = 1;
        castle.type_id = 1;
        castle.level = level;
        castle.slot = 0;
        city->SeedBuildings({ castle });
    }
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get()->Text(); }
    static size_t Floats(const engine::Weak<engine::HUDText>& hud) { return hud.Get()->Labels().size(); }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<ZRResource> resource;
    std::shared_ptr<ZRGold> gold;
    std::shared_ptr<ZRAvatar> avatar;
};

// One second per whole hundred of the change, sign ignored, kept between 0.2 and 3. So 199 has one
// whole hundred and takes 1 s, 50 has none and takes 0.2 s, and 100000 would need 1000 s but stops
// at 3.
TEST(HudCounterRulesTest, CountersRunForTheWholeHundredsOfTheChangeWithinLimits)
{
    const std::pair<int64_t, float> cases[] = { { 0, 0.2f }, { 50, 0.2f }, { 150, 1 }, { -150, 1 }, { 199, 1 }, { 100000, 3 } };
    for (const auto& [change, seconds] : cases)
        EXPECT_FLOAT_EQ(CounterSeconds(change), seconds) << change;
    // Padding depends on the length: one character gets a space on both sides, two get one in
    // front, and longer text stays as it is.
    EXPECT_EQ(PadGoldText("7"), " 7 ");
    EXPECT_EQ(PadGoldText("42"), " 42");
    EXPECT_EQ(PadGoldText("1,234"), "1,234");
    EXPECT_EQ(Share(3, 0), 0) << "no total: an empty bar rather than NaN";
    EXPECT_FLOAT_EQ(Share(1, 4), 0.25f);
}

// The comparison uses the amount held by the player, not the arguments. In the second call food is
// still 1200, so neither "other" nor the change of 5 has any effect.
TEST_F(HudCountersTest, AResourceShowsAndFloatsOnlyAChangedValue)
{
    player->playerVO->food = 1200;
    resource->SetFood("1.2 K", 1200);
    EXPECT_EQ(Text(resource->lblFood), "1.2 K") << "the first value always shows";
    EXPECT_EQ(Floats(resource->hudFood), 1u);
    resource->SetFood("other", 5);
    EXPECT_EQ(Text(resource->lblFood), "1.2 K") << "the same amount changes nothing";
    EXPECT_EQ(Floats(resource->hudFood), 1u);
}

// While stone is locked the label shows dashes and preStone stays at -1. Because of that, the same
// 300 counts as a first value once the castle is high enough.
TEST_F(HudCountersTest, StoneStaysLockedUntilTheCastleReachesItsLevel)
{
    player->playerVO->stone = 300;
    // Refreshes the lock from the castle level: 5 is below the 10 that stone needs.
    resource->UpdateRes();
    resource->SetStone("300", 300);
    EXPECT_EQ(Text(resource->lblStone), "--");
    EXPECT_EQ(resource->lblStone.Get()->FontSize(), ZRResource::LOCKED_FONT_SIZE);
    EXPECT_EQ(resource->preStone, -1);
    EXPECT_TRUE(resource->storeLockIco.Get()->ActiveSelf());
    EXPECT_FALSE(resource->storeico.Get()->ActiveSelf());
    // A tap on the locked stone gives a toast and leaves its toggle off.
    resource->OnStone();
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_FALSE(resource->toggleStone.Get()->Value());

    // Exactly the required level, so reaching it is enough; ore still lacks five levels.
    SetCastle(10);
    resource->UpdateRes();
    EXPECT_FALSE(resource->storeLockIco.Get()->ActiveSelf());
    EXPECT_TRUE(resource->storebg.Get()->ActiveSelf());
    resource->SetStone("300", 300);
    EXPECT_EQ(Text(resource->lblStone), "300");
    EXPECT_EQ(resource->lblStone.Get()->FontSize(), ZRResource::UNLOCKED_FONT_SIZE);
    resource->OnStone();
    EXPECT_TRUE(resource->toggleStone.Get()->Value());
    EXPECT_EQ(toasts->shown.size(), 1u) << "unlocked: no toast";
    EXPECT_TRUE(resource->oreLockIco.Get()->ActiveSelf()) << "ore needs castle 15";
}

// The second argument is the change, so the count starts at 1150 - 150 = 1000. One whole hundred
// in the change makes it last 1 s.
TEST_F(HudCountersTest, ThePowerCountsToItsValueWithAJitteringFontThenRestoresIt)
{
    const int base = resource->powerFontSize;
    ASSERT_GT(base, 0);
    player->playerVO->power = 1150;
    resource->SetPower("1,150", 150);
    auto tween = resource->powerTweenNumber.Get();
    EXPECT_EQ(tween->from, 1000);
    EXPECT_EQ(tween->to, 1150);
    EXPECT_FLOAT_EQ(tween->duration, 1);
    // Halfway through the count, where the font size is still moving.
    app.StepFor(0.5);
    const int mid = resource->lblPower.Get()->FontSize();
    // The size may stray a tenth either way, and the upper bound allows one more for rounding.
    // With a base of 20 that accepts 18 to 23.
    EXPECT_GE(mid, static_cast<int>(base * 0.9f));
    EXPECT_LE(mid, static_cast<int>(base * 1.1f) + 1);
    // 0.5 + 0.7 = 1.2 s, past the end of the count, so text and size must both be final.
    app.StepFor(0.7);
    EXPECT_EQ(Text(resource->lblPower), "1,150");
    EXPECT_EQ(resource->lblPower.Get()->FontSize(), base);
    // The label sits right of the sword, the background spans both.
    auto sword = resource->imgSword.Get();
    auto label = resource->lblPower.Get();
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, sword->Object()->LocalPosition().x + sword->Width() / 2.0f + label->Width() / 2.0f + 5);
    // Both widths plus 30 for the margins: a sword of 40 and a label of 60 give 130.
    EXPECT_EQ(resource->powerbg.Get()->Width(), sword->Width() + label->Width() + 30);
    // A marker text that any restarted count would overwrite. Its survival proves that none ran.
    label->SetText("shown");
    resource->SetPower("1,150", 0);
    app.StepFor(0.1);
    EXPECT_EQ(label->Text(), "shown") << "the same power starts no count";
}

// The label holds the padded text, so a new value has to be compared with the padding removed.
// Otherwise "7" would never equal " 7 " and each call would restart the count.
TEST_F(HudCountersTest, GoldIsPaddedComparedWithoutPaddingAndLaidOutFromThePlusButton)
{
    player->playerVO->gold = 7;
    gold->SetGold("7", 7);
    EXPECT_EQ(Text(gold->lblGold), " 7 ");
    // A change of 7 has no whole hundred and lasts 0.2 s, so 0.3 s is enough to finish.
    app.StepFor(0.3);
    EXPECT_EQ(Text(gold->lblGold), " 7 ");
    const auto tweenFrom = gold->goldTweenNumber.Get()->from;
    // The text is the same but the change is not, so a restart would be visible in the tween's
    // start value.
    gold->SetGold("7", 99);
    EXPECT_EQ(gold->goldTweenNumber.Get()->from, tweenFrom) << "the shown text: nothing restarts";
    player->playerVO->gold = 1234;
    gold->SetGold("1,234", 1227);
    // 1227 has twelve whole hundreds, which is cut to the limit of 3 s.
    app.StepFor(3.1);
    EXPECT_EQ(Text(gold->lblGold), "1,234");
    auto plus = gold->plus.Get();
    auto label = gold->lblGold.Get();
    auto icon = gold->goldico.Get();
    // The row is laid out from right to left: plus button, label, icon, with 5 between neighbours.
    // Positions are centres, which is why half widths are subtracted. A wider number therefore
    // pushes the icon left while the plus button stays put.
    const float labelX = plus->Object()->LocalPosition().x - plus->Width() / 2.0f - label->Width() / 2.0f - 5;
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, labelX);
    EXPECT_FLOAT_EQ(icon->Object()->LocalPosition().x, labelX - label->Width() / 2.0f - icon->Width() / 2.0f - 5);
    EXPECT_EQ(gold->bg.Get()->Width(), plus->Width() + label->Width() + icon->Width() + 50);
    EXPECT_EQ(label->FontSize(), gold->goldFontSize);
}

// A level up has two phases. The ring first fills from where it stands and drops to empty, which
// clears isRound, and then eases up to 1 / 4 = 0.25.
TEST_F(HudCountersTest, ALevelUpRunsTheRingFullOnceThenEasesToTheNewShare)
{
    auto ring = avatar->player_exp.Get();
    ring->SetFillAmount(0.5f);
    player->isLevelUping = true;
    avatar->SetExp(1, 4);
    // At once, then every 0.1 s: 0.6 ... 0.9, then full drops to empty.
    app.StepFor(0.45);
    EXPECT_NEAR(ring->FillAmount(), 0.0f, 1e-4f);
    EXPECT_FALSE(avatar->isRound);
    // Twenty calls at 0.1 s take 2 s; the extra tenth lets the repeat cancel itself.
    app.StepFor(2.1);
    EXPECT_NEAR(ring->FillAmount(), 0.25f, 1e-4f);
    EXPECT_FALSE(avatar->IsInvoking("updateEXP")) << "the ease stops after 20 calls";
    EXPECT_FLOAT_EQ(avatar->speed, 0);
}

TEST_F(HudCountersTest, SkillPointsPulseTheMarkerBetweenSeventyAndFullAlpha)
{
    player->playerVO->skillPointNormal = 1;
    avatar->SetSkillStatus();
    auto marker = avatar->skillStatus.Get();
    EXPECT_TRUE(marker->Object()->ActiveSelf());
    // Started at the opposite ends, so the first sample already replaces both.
    float low = 1, high = 0;
    // Samples the alpha every 0.05 s for 3 s. A sample can fall beside the lowest point, hence the
    // tolerance on the minimum.
    for (int i = 0; i < 60; ++i) {
        app.StepFor(0.05);
        low = std::min(low, marker->Alpha());
        high = std::max(high, marker->Alpha());
    }
    EXPECT_NEAR(low, ZRAvatar::SKILL_MIN_ALPHA, 0.05f);
    EXPECT_FLOAT_EQ(high, 1);
    // With no points left, the marker must go and its repeating call must end with it.
    player->playerVO->skillPointNormal = 0;
    avatar->SetSkillStatus();
    EXPECT_FALSE(marker->Object()->ActiveSelf());
    EXPECT_FALSE(avatar->IsInvoking("UpdateSkillStatus"));
}

TEST_F(HudCountersTest, TheAdvancedAshItemWinsAndHidingForgetsTheItem)
{
    // The plain item stands first in the list, so the advanced one wins by rank and not by order.
    player->playerVO->states = std::vector<int32_t> { static_cast<int32_t>(FIRST_ATTR::ASH_ITEM), static_cast<int32_t>(FIRST_ATTR::ADVANCED_ASH_ITEM) };
    avatar->SetAshStatus();
    auto picture = avatar->ashItem.Get();
    EXPECT_TRUE(picture->Object()->ActiveSelf());
    EXPECT_EQ(avatar->preItemID, ItemProxy::ID_ADVANCED_ASH_ITEM);
    // The list is emptied but still present, so this is the case of a player with states, none of
    // which is an ash item.
    player->playerVO->states->clear();
    avatar->SetAshStatus();
    EXPECT_FALSE(picture->Object()->ActiveSelf());
    // The texture is released along with hiding the picture, and the remembered id returns to 0,
    // which stands for no item.
    EXPECT_FALSE(picture->MainTexture());
    EXPECT_EQ(avatar->preItemID, 0);
}

// No VIP state is seeded, so the avatar is in its inactive look from the first update.
TEST_F(HudCountersTest, VipCaptionsAreGreyAndStillWhileVipIsInactive)
{
    avatar->updateVIPActive();
    auto caption = avatar->lblVIP.Get();
    EXPECT_EQ(caption->GetColor(), ZRAvatar::TEXT_COLOR_GRAY);
    EXPECT_EQ(caption->EffectColor(), ZRAvatar::TEXT_EFFECT_COLOR_GRAY);
    EXPECT_FALSE(avatar->objVIPFlag.Get()->ActiveSelf());
    EXPECT_EQ(caption->Text(), "common.vip");
}

}

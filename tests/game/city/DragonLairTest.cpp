// The dragon's lair and gift chest in the city: the egg with its hatch countdown or the
// hatched dragon's level, the chest shown while the seven-day gift has a day to claim,
// and what the city shows of them.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "game/city/City.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
// A fixed server time in seconds, so that ends can be written as offsets: NOW + 90 is still ahead
// and NOW - 5 has passed. It fits in int32_t, whose limit is 2,147,483,647.
constexpr int32_t NOW = 1'800'000'000;

// The gifts announced, as they come.
struct Gifts final : ZR::MVC::Mediator {
    Gifts() : Mediator("DragonLairTestGifts") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handler captures this, so the mediator must stay alive for as long as it is
        // registered. The fixture holds it in a shared_ptr member.
        return { { DragonUpgradeNotication::UPDATE_DRAGON_GIFT, [this](const ZR::MVC::NotificationPtr& n) {
                      auto gift = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                      // A notification of another class is recorded as null instead of being
                      // dropped, so it still counts in seen.size() and fails the comparison with
                      // the expected gift.
                      seen.push_back(gift ? gift->gift : nullptr);
                  } } };
    }
    std::vector<std::shared_ptr<DragonGiftVO>> seen;
};

// Fills the server's record and seeds a DragonVO from it, so a test names only what matters to it.
// Left alone, the defaults give level 1, no end time, no gift days and a pack not bought.
std::shared_ptr<DragonVO> Dragon(DragonStatus status, int32_t endTime = 0, int32_t level = 1, std::vector<int32_t> days = {}, int32_t bought = 0)
{
    ZRServer::DragonInfoApi info;
    info.dragon_type = 3;
    info.dragon_id = 77;
    info.state = static_cast<int32_t>(status);
    info.job_end_time = endTime;
    info.level = level;
    // One entry per gift day. In the chest cases 0 and 3 are days that can still be claimed, while
    // 1 and 2 are not: { 1, 0, 2 } shows the chest and { 1, 1, 2 } hides it.
    info.summon_rewards_status = std::move(days);
    info.have_summon_rewards = bought;
    auto dragon = std::make_shared<DragonVO>();
    dragon->Seed(info);
    return dragon;
}

// Builds a small city with a lair, a chest and a perch. Tests hand dragons either to the lair or
// chest directly or to the City, then read the visible parts, the labels and the gifts that the
// mediator has recorded.
class DragonLairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade and the resource registry are reached through statics and outlive a test, so
        // both are emptied before this one registers its own.
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->SetName("chest_close");
        engine::Resources::Register<engine::Texture>(std::string(DragonChest::TEXTURE), texture);
        // The clock reads a second past the time it is set to.
        Settings::SetServerTime(NOW - 1);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PlayerProxy>());
        // tutorialSkipped is a static hook, so the old value is kept for TearDown to put back. The
        // replacement reads fteDone at each call, which lets a test switch the tutorial state
        // between two calls of Show.
        savedSkip = PlayerProxy::tutorialSkipped;
        PlayerProxy::tutorialSkipped = [this] { return fteDone; };
        ZR::MVC::Facade::Instance().RegisterMediator(gifts);

        cityObject = SceneObject::Create("City");
        // The city stays inactive until the lair, chest and perch are wired up below, so that
        // activation finds the references in place.
        cityObject->SetActive(false);
        city = cityObject->AddComponent<City>();
        auto lairObject = SceneObject::Create("lair", cityObject);
        lair = lairObject->AddComponent<DragonBuilding>();
        lair->mesh = SceneObject::Create("egg", lairObject);
        lair->countDownGroup = SceneObject::Create("countDownGroup", lairObject);
        lair->lblCountDown = SceneObject::Create("countDown", lair->countDownGroup.Get())->AddComponent<engine::UILabel>();
        lair->lblLevel = SceneObject::Create("level", lairObject)->AddComponent<engine::UILabel>();
        lair->hand = SceneObject::Create("hand", lairObject);
        auto chestObject = SceneObject::Create("chest", cityObject);
        SceneObject::Create("Slot", chestObject)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Texture"));
        chest = chestObject->AddComponent<DragonChest>();
        point = SceneObject::Create("dragonPoint", cityObject);
        city->dragonBuilding = lair;
        city->dragonChest = chest;
        city->dragonPoint = point;
        cityObject->SetActive(true);
        // After activation and this first step the lair, its hand, the chest and the perch are
        // hidden, which the first test checks.
        app.Step();
    }
    void TearDown() override
    {
        // The city goes first, while the facade and the resources still exist. The hook must be
        // restored as well, because its lambda points into this fixture, which is about to be
        // destroyed.
        SceneObject::DestroyImmediate(cityObject);
        PlayerProxy::tutorialSkipped = savedSkip;
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // Reads the object's own flag, so a part can count as shown while its parent is hidden. The
    // reference must still be alive.
    static bool Shown(const engine::Weak<SceneObject>& o) { return o.Get()->ActiveSelf(); }
    std::string CountDown() const { return lair->lblCountDown.Get()->Text(); }
    std::string Level() const { return lair->lblLevel.Get()->Text(); }

    // Declared first, so it is constructed before the scene objects held below and destroyed after
    // them.
    engine::Application app { engine::Clock::Mode::Manual };
    bool fteDone { true };
    std::function<bool()> savedSkip;
    std::shared_ptr<Gifts> gifts { std::make_shared<Gifts>() };
    std::shared_ptr<SceneObject> cityObject, point;
    std::shared_ptr<City> city;
    std::shared_ptr<DragonBuilding> lair;
    std::shared_ptr<DragonChest> chest;
};

TEST_F(DragonLairTest, TheLairChestAndPerchStartHiddenAndTheChestWearsItsTexture)
{
    EXPECT_EQ(Settings::ServerTime(), NOW);
    EXPECT_FALSE(lair->Object()->ActiveSelf());
    EXPECT_FALSE(Shown(lair->hand));
    EXPECT_FALSE(chest->Object()->ActiveSelf());
    EXPECT_FALSE(point->ActiveSelf());
    // The chest is set up when it is first shown.
    chest->Show(Dragon(DragonStatus::EGG, NOW + 60, 1, { 0 }));
    ASSERT_TRUE(chest->renderMaterial() && chest->renderMaterial()->MainTexture());
    EXPECT_EQ(chest->renderMaterial()->MainTexture()->Name(), "chest_close");
}

// One lair goes through all the rows in turn, so each row also checks that Show undoes what the
// one before it left. The ready egg, for example, must end the countdown of the incubating egg.
TEST_F(DragonLairTest, TheLairShowsTheEggOrTheHatchedDragonsLevel)
{
    struct Case {
        const char* name;
        DragonStatus status;
        bool fteDone;
        // Expected visibility of the lair's mesh, hand and countdown group and of the city's
        // dragonPoint, in the order in which the rows give them.
        bool egg, hand, countDown, perch;
        const char* level;
    };
    const Case cases[] = {
        { "a slot not opened, after the tutorial", DragonStatus::NONE, true, true, true, false, false, "" },
        { "a slot not opened, during the tutorial", DragonStatus::NONE, false, true, false, false, false, "" },
        { "an egg incubating", DragonStatus::EGG, true, true, false, true, false, "" },
        { "an egg ready to hatch", DragonStatus::PREPARE, true, true, true, false, false, "" },
        { "a hatched dragon at home", DragonStatus::IDLE, true, false, false, false, true, "1,234" },
        { "a hatched dragon travelling", DragonStatus::TRAVALING, true, false, false, false, true, "1,234" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fteDone = c.fteDone;
        // The level label shows something to be emptied.
        lair->lblLevel.Get()->SetText("x");
        // Only the incubating egg gets an end ahead of the clock, 90 s away. The other states get
        // one that is 5 s in the past.
        const int32_t end = c.status == DragonStatus::EGG ? NOW + 90 : NOW - 5;
        lair->Show(Dragon(c.status, end, 1234));
        EXPECT_TRUE(lair->Object()->ActiveSelf());
        EXPECT_EQ(Shown(lair->mesh), c.egg);
        EXPECT_EQ(Shown(lair->hand), c.hand);
        EXPECT_EQ(Shown(lair->countDownGroup), c.countDown);
        EXPECT_EQ(point->ActiveSelf(), c.perch);
        EXPECT_EQ(Level(), c.level);
        // The repeating call behind the countdown must run exactly while the countdown is visible.
        EXPECT_EQ(lair->IsInvoking("updatetime"), c.countDown);
    }
    lair->Show(nullptr);
    EXPECT_FALSE(lair->Object()->ActiveSelf());
}

// Follows an egg with 2 s left past its end. The lair then swaps the countdown for the hand, the
// egg becomes PREPARE and the gift that belongs to it is announced.
TEST_F(DragonLairTest, AnEggWhoseCountdownEndsBecomesReadyAndAnnouncesItsGift)
{
    auto dragons = std::make_shared<DragonProxy>();
    // The last argument marks the pack as bought, so the false IsPaymentCall() expected below
    // cannot simply come from an egg that never had it.
    auto egg = Dragon(DragonStatus::EGG, NOW + 2, 1, { 0 }, 1);
    auto gift = std::make_shared<DragonGiftVO>();
    gift->dragon = egg;
    // A gift without a dragon comes first, so the search has to pass over it and find the right
    // one by its dragon.
    dragons->giftList = { std::make_shared<DragonGiftVO>(), gift };
    ZR::MVC::Facade::Instance().RegisterProxy(dragons);

    lair->Show(egg);
    EXPECT_EQ(CountDown(), "common.hatching: 00:00:02");
    EXPECT_FALSE(Shown(lair->hand));
    // With frames of 0.25 s, StepFor(1) takes about four of them, so the countdown is walked
    // through and not jumped over.
    app.GetClock().SetFrameLength(0.25);
    app.StepFor(1);
    EXPECT_EQ(CountDown(), "common.hatching: 00:00:01");
    EXPECT_TRUE(gifts->seen.empty());
    app.StepFor(1);
    EXPECT_FALSE(Shown(lair->countDownGroup));
    EXPECT_TRUE(Shown(lair->hand));
    EXPECT_EQ(egg->status, DragonStatus::PREPARE);
    EXPECT_FALSE(egg->IsPaymentCall()) << "the pack is offered again for the hatched dragon";
    ASSERT_EQ(gifts->seen.size(), 1u);
    EXPECT_EQ(gifts->seen.front(), gift);
    EXPECT_FALSE(lair->IsInvoking("updatetime"));

    // Three more seconds would bring out a timer that had been left running after the
    // announcement.
    app.StepFor(3);
    EXPECT_EQ(gifts->seen.size(), 1u) << "announced once";
    egg->changePrepare();
    EXPECT_EQ(gifts->seen.size(), 1u) << "a ready egg stays as it is";
}

TEST_F(DragonLairTest, TheChestShowsWhileTheGiftHasADayToClaim)
{
    struct Case {
        const char* name;
        std::shared_ptr<DragonVO> dragon;
        bool shown;
    };
    // An egg needs only a day left to claim, while a hatched dragon also needs its pack bought:
    // IDLE with { 0 } is hidden at bought 0 and shown at bought 1. A slot not opened hides the
    // chest even with a day pending.
    const Case cases[] = {
        { "no dragon", nullptr, false },
        { "a slot not opened", Dragon(DragonStatus::NONE, 0, 1, { 0 }), false },
        { "an egg with a day pending", Dragon(DragonStatus::EGG, NOW + 60, 1, { 1, 0, 2 }), true },
        { "an egg with a day waiting", Dragon(DragonStatus::EGG, NOW + 60, 1, { 1, 3 }), true },
        { "an egg with every day claimed", Dragon(DragonStatus::EGG, NOW + 60, 1, { 1, 1, 2 }), false },
        { "an egg without days", Dragon(DragonStatus::EGG, NOW + 60), false },
        { "a hatched dragon, its pack not bought", Dragon(DragonStatus::IDLE, 0, 1, { 0 }, 0), false },
        { "a hatched dragon, its pack bought", Dragon(DragonStatus::IDLE, 0, 1, { 0 }, 1), true },
        { "a hatched dragon, bought and all claimed", Dragon(DragonStatus::IDLE, 0, 1, { 1 }, 1), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->ShowDragonGift(c.dragon);
        EXPECT_EQ(chest->Object()->ActiveSelf(), c.shown);
        // The chest has to remember the dragon in hidden cases too, and forget the last one when
        // it is given null.
        EXPECT_EQ(chest->dragon, c.dragon);
    }
}

// City::ShowDragon ignores null, so the lair stays visible and keeps its dragon. Calling
// Show(nullptr) on the lair itself hides it.
TEST_F(DragonLairTest, TheCityLeavesTheLairAsItIsForNoDragon)
{
    auto dragon = Dragon(DragonStatus::IDLE, 0, 12);
    city->ShowDragon(dragon);
    EXPECT_TRUE(lair->Object()->ActiveSelf());
    EXPECT_EQ(Level(), "12");
    city->ShowDragon(nullptr);
    EXPECT_TRUE(lair->Object()->ActiveSelf());
    EXPECT_EQ(lair->dragon, dragon);
}

}

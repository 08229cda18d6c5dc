// The lair's and the chest's mediators against the devserver: the hatch request of a ready
// egg and its reply, the dialogs of the other taps, and a hatch reply after the lair is gone.
#include "core/mvc/Mediator.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/ui/UILabel.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/WindowID.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// The gifts announced, as they come.
struct GiftNotices final : ZR::MVC::Mediator {
    // The facade knows mediators by name, and TearDown removes this one by the same name.
    GiftNotices() : Mediator("DragonLairMediatorTestGifts") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DragonUpgradeNotication::UPDATE_DRAGON_GIFT, [this](const ZR::MVC::NotificationPtr&) { ++seen; } } };
    }
    int seen { 0 };
};

// Builds a lair and a chest by hand, each with its mediator, and lets their taps talk to the test
// server. A test prepares an egg and a reply, taps, waits with Settle and then looks at the
// request sent, the gifts announced and the windows open.
class DragonLairMediatorTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(notices);
        auto lairObject = engine::SceneObject::Create("dragonLair");
        // The object stays inactive while its parts are put together. Switching it on below, after
        // the mediator's registration component is added, means that whatever runs on activation
        // finds the fields filled.
        lairObject->SetActive(false);
        lair = lairObject->AddComponent<DragonBuilding>();
        lair->mesh = engine::SceneObject::Create("egg", lairObject);
        lair->countDownGroup = engine::SceneObject::Create("countDownGroup", lairObject);
        lair->lblCountDown = engine::SceneObject::Create("lblCountDown", lair->countDownGroup.Get())->AddComponent<engine::UILabel>();
        lair->lblLevel = engine::SceneObject::Create("lblLevel", lairObject)->AddComponent<engine::UILabel>();
        lair->hand = engine::SceneObject::Create("hand", lairObject);
        auto glow = engine::SceneObject::Create("eggGlowEffect", lairObject);
        // Starts switched off, so finding it active later proves that the hatching show turned it
        // on.
        glow->SetActive(false);
        lair->eggGlowEffect = glow;
        lairObject->AddComponent<__RegisterMediator>();
        lairObject->SetActive(true);
        objects.push_back(lairObject);
        auto chestObject = engine::SceneObject::Create("dragonChest");
        chestObject->SetActive(false);
        chest = chestObject->AddComponent<DragonChest>();
        chestObject->AddComponent<__RegisterMediator>();
        chestObject->SetActive(true);
        objects.push_back(chestObject);
        // One frame lets the new components start before a test uses them.
        app.Step();
    }
    void TearDown() override
    {
        // Taken out by name while the facade is still in place, before the base class clears up.
        ZR::MVC::Facade::Instance().RemoveMediator(notices->MediatorName());
        DragonViewsTest::TearDown();
    }
    std::shared_ptr<DragonVO> Egg(S status, int32_t end)
    {
        auto info = Info(1, status, 1);
        info.job_end_time = end;
        return Seed(info);
    }
    void ReplyHatched()
    {
        // The id matches the one Info gives to type 1, so the reply speaks of the same dragon that
        // was seeded as an egg.
        server.SetReply(13409, R"({"player_dragon":{"dragon_type":1,"dragon_id":9101,"level":1,"state":2}})");
    }
    std::string Action() const
    {
        // Without a recorded request the body is the word "none", which is not JSON and must be
        // returned before parsing. Otherwise the action comes back as its JSON text, so a number 7
        // reads "7".
        const auto body = Body(13409);
        return body == "none" ? body : boost::json::serialize(boost::json::parse(body).at("action"));
    }

    std::shared_ptr<GiftNotices> notices { std::make_shared<GiftNotices>() };
    std::shared_ptr<DragonBuilding> lair;
    std::shared_ptr<DragonChest> chest;
};

TEST_F(DragonLairMediatorTest, TappingAReadyEggHatchesItAndThenPlaysTheShow)
{
    // The egg is in the ready state and its time ended ten seconds ago, so a tap should hatch it
    // instead of opening the dialog.
    lair->Show(Egg(S::PREPARE, NOW - 10));
    ReplyHatched();
    // Requests and announcements caused by the setup are cleared here, so the counts below come
    // from the tap alone.
    server.ClearReceived();
    notices->seen = 0;
    lair->OpenDialog();
    Settle();
    app.Step();
    EXPECT_EQ(Action(), "7");
    EXPECT_EQ(notices->seen, 1) << "the gift of the hatched type";
    EXPECT_TRUE(lair->eggGlowEffect.Get()->ActiveSelf()) << "the hatching show began";
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_DIALOG));
}

TEST_F(DragonLairMediatorTest, TappingAnEggStillCountingOpensTheDragonDialog)
{
    // With about ten minutes left the tap must send no action and show the dialog instead.
    lair->Show(Egg(S::EGG, NOW + 600));
    server.ClearReceived();
    lair->OpenDialog();
    Settle();
    app.Step();
    EXPECT_EQ(Action(), "none");
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_DIALOG));
}

TEST_F(DragonLairMediatorTest, AHatchReplyAfterTheLairIsGoneOnlyAnnouncesTheGift)
{
    lair->Show(Egg(S::PREPARE, NOW - 10));
    ReplyHatched();
    server.ClearReceived();
    notices->seen = 0;
    lair->OpenDialog();
    auto* object = lair->Object();
    // The lair goes while its request is still unanswered. Dropping the test's own pointer next
    // means nothing here keeps the component alive, so the reply has to manage without it.
    engine::SceneObject::DestroyImmediate(object->shared_from_this());
    lair.reset();
    Settle();
    app.Step();
    // The request had already left, and its reply still announces the gift once; only the show has
    // no lair to play in.
    EXPECT_EQ(Action(), "7");
    EXPECT_EQ(notices->seen, 1);
}

TEST_F(DragonLairMediatorTest, TheChestFollowsTheGiftsAndOpensTheSevenDayPack)
{
    const auto egg = Egg(S::EGG, NOW + 600);
    egg->summon_rewards_status = { 1, 0, 2 };
    // The chest is expected to follow the default dragon, so the test makes sure that this is the
    // egg whose statuses it changes.
    ASSERT_EQ(dragons->getDefaultDragon(), egg);
    // The message carries a null gift on purpose: the chest has to take its state from the
    // dragon's statuses. With 1, 0, 2 the 0 is a day still pending and the chest shows; with 1, 1,
    // 2 none is left and it hides.
    const auto gift = std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, std::shared_ptr<DragonGiftVO>());
    dragons->SendNotification(gift);
    EXPECT_TRUE(chest->Object()->ActiveSelf()) << "a day pending";
    egg->summon_rewards_status = { 1, 1, 2 };
    dragons->SendNotification(gift);
    EXPECT_FALSE(chest->Object()->ActiveSelf()) << "every day claimed";
    // The pack asks for the egg's gift, whose answer (the world's type 1 is a grown dragon)
    // decides what it shows later: held back, so that the opening is what is seen.
    server.HoldReplies(13410);
    chest->OpenDialog();
    app.Step();
    EXPECT_TRUE(IsOpen(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG));
    // The held answer is let go and waited for, so that no reply is left outstanding when the test
    // ends.
    server.ReleaseHeld();
    Settle();
}

}
}

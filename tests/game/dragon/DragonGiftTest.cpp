// The dragons' seven-day gifts, the egg that becomes ready, and the stage and step dialogs.
#include "tests/game/dragon/DragonFixture.h"
#include "core/mvc/Mediator.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"

namespace dragontest {
namespace {

// Writes down three kinds of messages in the order they arrive, as text lines that a test can
// compare in one go. The gifts are also kept as pointers, to check that the very object held by
// the model was announced.
class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("DragonGiftHeard") { }
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<DragonGiftVO>> gifts;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { DragonUpgradeNotication::UPDATE_DRAGON_GIFT,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // A message of another class, or one that carries no gift, is recorded as a
                    // null gift, so both lists grow by one for each announcement.
                    auto g = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                    gifts.push_back(g ? g->gift : nullptr);
                    lines.push_back(std::string(n->Name()) + (g && g->gift ? "" : " without a gift"));
                } },
            { ShowFrameNotication::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                    lines.push_back("show " + f->ID + " " + f->ContentId + " " + f->StyleID);
                } },
            { DragonUpgradeNotication::HIDE_DRAGON_UPGRADE_BUTTONEFFECT,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // The suffix shows that the message really carried the dragon and not just its
                    // name.
                    auto d = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                    lines.push_back(std::string(n->Name()) + (d && d->dragon ? " with the dragon" : ""));
                } },
        };
    }
};

class DragonGiftTest : public DragonTest {
protected:
    void SetUp() override
    {
        // The base empties the facade, so the frame manager and the listener can be registered
        // only after it.
        DragonTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ZRFrameManager>());
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    // A reply of `days` days, each with one reward of item 4000 + day, and a status the
    // client must not read.
    static ZRServer::DragonSevenDaysReward Reward(int32_t type, size_t days, std::vector<int32_t> dragonDays)
    {
        ZRServer::DragonSevenDaysReward r;
        r.player_dragon = std::make_shared<ZRServer::DragonInfoApi>(Info(type, DragonStatus::IDLE, 1));
        // These are the statuses the gift should take over. The 9 given to each reward below
        // differs from all of them, so a day that shows 9 would give away that the wrong field was
        // read.
        r.player_dragon->summon_rewards_status = std::move(dragonDays);
        for (size_t i = 0; i < days; ++i)
            r.summon_rewards.push_back({ { { 1, 4000 + static_cast<int32_t>(i), 1 } }, 9 });
        return r;
    }
    // "day:status:item" of each day.
    static std::string Days(const DragonGiftVO& gift)
    {
        // A day without items prints a dash, as in "2:0:-" for the third day with status 0.
        std::string text;
        for (const auto& entry : gift.itemList())
            text += (text.empty() ? "" : " ") + std::to_string(entry->day) + ":" + std::to_string(static_cast<int>(entry->status)) + ":"
                + (entry->items.empty() ? "-" : std::to_string(entry->items.front()->id()));
        return text;
    }

    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(DragonGiftTest, DaysAreMadeOnceAndTakeTheirStatusFromTheDragon)
{
    // The replies run in order against the same gift, so each row also depends on the ones before
    // it. In the first and the last row the day is the one with status 0, day 2 and day 4; in the
    // third row all statuses are 3 and the day still reads 2.
    struct Step {
        ZRServer::DragonSevenDaysReward reply;
        const char* days;
        int32_t day;
    } steps[] = {
        { Reward(1, 7, { 1, 1, 0, 3, 3, 3, 3 }), "0:1:4000 1:1:4001 2:0:4002 3:3:4003 4:3:4004 5:3:4005 6:3:4006", 2 },
        { Reward(1, 7, { 1, 1, 1, 3, 3, 3, 3 }), "0:1:4000 1:1:4001 2:1:4002 3:3:4003 4:3:4004 5:3:4005 6:3:4006", 2 },
        { Reward(1, 7, { 3, 3, 3, 3, 3, 3, 3 }), "0:3:4000 1:3:4001 2:3:4002 3:3:4003 4:3:4004 5:3:4005 6:3:4006", 2 }, // no day qualifies
        { Reward(1, 7, { 1, 2, 1, 2, 0, 3, 3 }), "0:1:4000 1:2:4001 2:1:4002 3:2:4003 4:0:4004 5:3:4005 6:3:4006", 4 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.days);
        // The dragon is updated first and the gift after it, both from the same server data, so
        // the statuses agree when the gift is built.
        dragons->SeedDragon(*s.reply.player_dragon, false);
        dragons->SeedDragonGift(s.reply);
        // Four replies of one type must leave a single gift: a later reply updates the entry
        // instead of adding one.
        ASSERT_EQ(dragons->giftList.size(), 1u);
        const auto& gift = *dragons->giftList.front();
        EXPECT_EQ(Days(gift), s.days);
        EXPECT_EQ(gift.day(), s.day);
        // Compares pointers: the gift refers to the model's own dragon, not to a second one made
        // from the reply.
        EXPECT_EQ(gift.dragon, dragons->getDragonVOByType(1));
        EXPECT_EQ(heard->gifts.back(), dragons->giftList.front());
    }
    EXPECT_EQ(heard->gifts.size(), 4u);
}

TEST_F(DragonGiftTest, AGiftIsKeptByTypeAndBadRepliesNeverReadPastTheirLists)
{
    // The first of its two days has status 0, which is what makes the gift claimable below. Its
    // offer, 7001, must stay with type 2 and not show up in the gift of type 1.
    auto withOffer = Reward(2, 2, { 0, 3 });
    IapGDS offer;
    offer.iap_id = 7001;
    withOffer.iap_cfg = { offer };
    dragons->SeedDragonGift(withOffer);
    // More days than the dragon has states, and a reward entry without its count.
    auto longer = Reward(1, 3, { 1 });
    // Two numbers instead of three leave the reward without its count, so the third day is
    // expected to hold no item at all.
    longer.summon_rewards[2].rewards = { { 1, 4009 } };
    dragons->SeedDragonGift(longer);
    // A default reply has no dragon, hence no type to file the gift under. It must add nothing to
    // the list and announce nothing.
    ZRServer::DragonSevenDaysReward none;
    dragons->SeedDragonGift(none);

    ASSERT_EQ(dragons->giftList.size(), 2u);
    const auto& two = *dragons->getDragonGiftVOByType(2);
    EXPECT_EQ(two.iapID(), 7001);
    ASSERT_NE(two.iapGDS(), nullptr);
    EXPECT_TRUE(two.canClaim());
    EXPECT_EQ(dragons->getDragonVOByType(2), two.dragon) << "a dragon the list lacked came in with its gift";
    const auto& one = *dragons->getDragonGiftVOByType(1);
    // The dragon brought one status for three days. The first day takes it, and the other two read
    // as 0 instead of reaching past the end.
    EXPECT_EQ(Days(one), "0:1:4000 1:0:4001 2:0:-");
    EXPECT_EQ(one.iapGDS(), nullptr);
    EXPECT_EQ(one.iapID(), 0);
    // The argument is a position in the list, not a type. Type 2 was seeded first and sits at 0,
    // type 1 at 1; position 2 is past the end and gives null although a gift of type 2 exists, and
    // so does -1.
    EXPECT_EQ(dragons->getDragonGiftVO(1), dragons->getDragonGiftVOByType(1));
    EXPECT_EQ(dragons->getDragonGiftVO(2), nullptr);
    EXPECT_EQ(dragons->getDragonGiftVO(-1), nullptr);
    EXPECT_EQ(dragons->getDragonGiftVOById(9102), dragons->getDragonGiftVOByType(2));
    EXPECT_EQ(heard->gifts.size(), 2u) << "a reply without its dragon is nobody's gift";
}

TEST_F(DragonGiftTest, OnlyAnEggBecomesReadyAndAnnouncesTheGiftOfItsType)
{
    dragons->SeedDragon(Info(1, DragonStatus::EGG, 1), false);
    dragons->SeedDragon(Info(2, DragonStatus::IDLE, 1), false);
    auto egg = dragons->getDragonVOByType(1);
    egg->_have_summon_rewards = 1;
    // This dragon is idle, so the call must change nothing and send nothing. It runs before the
    // egg's call so that the empty record proves it.
    dragons->getDragonVOByType(2)->changePrepare();
    EXPECT_TRUE(heard->lines.empty()) << "a hatched dragon stays as it is";
    egg->changePrepare();
    EXPECT_EQ(egg->status, DragonStatus::PREPARE);
    EXPECT_FALSE(egg->IsPaymentCall());
    // The announcement is made even though no gift of type 1 has arrived yet, so listeners have to
    // cope with a null gift.
    EXPECT_EQ(heard->lines, std::vector<std::string> { "update_dragon_gift without a gift" });
    EXPECT_EQ(dragons->getPrepareDragonVO(), egg);
    EXPECT_EQ(dragons->getPrepareDragonGiftVO(), nullptr);

    // Once a gift of the egg's type is there, the lookup that gave null a moment ago finds it.
    dragons->SeedDragonGift(Reward(1, 1, { 0 }));
    EXPECT_EQ(dragons->getPrepareDragonGiftVO(), dragons->getDragonGiftVOByType(1));
}

TEST_F(DragonGiftTest, TheStageDialogHidesTheButtonEffectAndTheOtherDialogsOpenAlone)
{
    auto dragon = std::make_shared<DragonVO>();
    // Called on the proxy itself, while the openers below are static. This one also sends the
    // message that hides the button effect.
    dragons->OpenDragonUpgradeConfirm(dragon);
    DragonProxy::OpenDragonStepConfirm(dragon);
    DragonProxy::OpenDragonDialog(dragon);
    DragonProxy::OpenDragonAbility(dragon);
    DragonProxy::OpenDragonTraval(dragon);
    // Five openings give six lines. The hide message comes right after the stage dialog's own line
    // and carries the dragon; the other four add no line beyond their show.
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "show dragon_stage_success_dialog dragon_stage_success smalldetailwindow",
                                "hide_dragon_upgrade_buttoneffect with the dragon", "show dragon_step_success_dialog dragon_step_success smalldetailwindow",
                                "show dragon_dialog dragon_content popbigwindow", "show dragon_ability_dialog dragon_ability smalldetailwindow",
                                "show dragon_traval_dialog dragon_traval_confirm popsmallwindow" }));
}

}
}

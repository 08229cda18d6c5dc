// Seeding the owned pieces and the worn set, and what the reward display reads.
#include "content/bundles/Bundles.h"
#include "core/mvc/Mediator.h"
#include "core/reward/RewardParseData.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/equip/EquipNotication.h"
#include "tests/game/equip/EquipFixture.h"
#include <functional>
#include <optional>

namespace {

using namespace equiptest;
using ZRServer::PlayerEqupment;

// Makes a server record for an owned piece. Status 1 means held and 0 asks for its removal.
// Sockets, gems and job are left at zero unless a test sets them, and the seeding tests count on
// that when they check that old values are overwritten.
PlayerEqupment Record(int64_t id, int32_t equipId, int32_t status = 1)
{
    PlayerEqupment p;
    p.id = id;
    p.e_type_id = equipId;
    p.status = status;
    return p;
}

// Listens for PLAYER_EQUIP_CHANGE and counts what arrives. onChange runs inside the notification,
// which lets a test sample the proxy's state at the very moment listeners hear of a change and so
// check the order of the proxy's steps.
struct EquipChanges final : ZR::MVC::Mediator {
    EquipChanges() : Mediator("EquipChanges") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { EquipNotication::PLAYER_EQUIP_CHANGE, [this](const ZR::MVC::NotificationPtr& n) {
                      // The cast gives null for a notification of another class, so it is tested
                      // before its piece is read. Such a notification still raises count, but not
                      // withPiece.
                      auto e = std::dynamic_pointer_cast<EquipNotication>(n);
                      ++count;
                      withPiece += e && e->equip ? 1 : 0;
                      if (onChange)
                          onChange();
                  } } };
    }
    int count { 0 };
    int withPiece { 0 };
    std::function<void()> onChange;
};

// Registers one EquipChanges for each test and offers the owned and worn ids as plain lists, which
// compare in a single expectation.
class EquipProxyTest : public EquipFixture {
protected:
    void SetUp() override
    {
        EquipFixture::SetUp();
        // Registered before the test body seeds anything, so count covers the notifications that
        // the test causes from its first call on.
        ZR::MVC::Facade::Instance().RegisterMediator(changes);
    }
    void TearDown() override
    {
        // Bundles is a singleton, so whatever a test made it load would otherwise still be there
        // for the next one.
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        EquipFixture::TearDown();
    }
    // Keeps the order in which playerEquips is stored, so a comparison also checks that order.
    std::vector<int64_t> Owned() const
    {
        std::vector<int64_t> ids;
        for (const auto& e : equip->playerEquips)
            ids.push_back(e->PlayerEquipID);
        return ids;
    }
    // Lists the worn pieces in storage order and not by slot: after Wear({ 3, 2 }) the result is
    // 2, 3.
    std::vector<int64_t> Worn() const
    {
        std::vector<int64_t> ids;
        for (const auto& e : equip->playerEquips)
            if (e->isEquiped)
                ids.push_back(e->PlayerEquipID);
        return ids;
    }

    std::shared_ptr<EquipChanges> changes { std::make_shared<EquipChanges>() };
};

TEST_F(EquipProxyTest, SeedingAddsUpdatesInPlaceAndRemovesOnStatusZero)
{
    auto first = Record(7, 1001);
    first.h_1 = 3;
    first.h_2 = 100;
    first.g_1 = 50101;
    first.job_id = 9;
    first.job_end_time = 1234;
    // Three records in one list cover an add with all its details, a plain add, and a removal of a
    // piece that is not held, which must pass without effect.
    equip->InitPlayerEquip(std::vector { first, Record(8, 1103), Record(10, 1001, 0) });

    EXPECT_EQ(Owned(), (std::vector<int64_t> { 7, 8 })) << "10 was never held";
    // Kept for the second seeding, where the same pointer has to come back with new contents.
    const auto seven = equip->getPlayerEquipVO(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->ID(), 1001);
    EXPECT_EQ(seven->Holes, (Slots { 3, 100, 0, 0 }));
    EXPECT_EQ(seven->Gems, (Slots { 50101, 0, 0, 0 }));
    EXPECT_EQ(seven->JobID, 9);
    EXPECT_EQ(seven->JobEndTime, 1234);
    EXPECT_EQ(equip->getPlayerEquipID(7), 1001);
    EXPECT_EQ(equip->getPlayerEquipID(99), 0);
    EXPECT_EQ(changes->count, 0) << "InitPlayerEquip announces nothing";

    // Only the id, the type and g_4 are set. The update has to replace the whole record, so the
    // ruby in the first socket and job 9 must go back to 0 and not survive from the first seeding.
    auto moved = Record(7, 2001);
    moved.g_4 = 7;
    equip->InitPlayerEquip(std::vector { moved, Record(8, 1103, 0) });
    EXPECT_EQ(Owned(), (std::vector<int64_t> { 7 }));
    EXPECT_EQ(equip->getPlayerEquipVO(7), seven) << "the held record is updated in place";
    EXPECT_EQ(seven->ID(), 2001);
    // The class row follows the new equipment id: 1001 belongs to class 10, 2001 to class 20.
    EXPECT_EQ(seven->equipmentGDS->EQUIP_CLASS, 20);
    EXPECT_EQ(seven->Gems, (Slots { 0, 0, 0, 7 }));
    EXPECT_EQ(seven->JobID, 0);
}

TEST_F(EquipProxyTest, APieceWithoutItsEquipmentOrClassRowIsLoggedAndNotStored)
{
    // 4242 has no equipment row at all, while 9001 has one but lacks its class row. Both are
    // refused with the same message.
    equip->InitPlayerEquip(std::vector { Record(5, 4242), Record(6, 9001) });
    EXPECT_TRUE(equip->playerEquips.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Player Equip: 4242 is not exists in gds!"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Player Equip: 9001 is not exists in gds!"));
}

TEST_F(EquipProxyTest, ChangePlayerEquipAnnouncesOnlyAPresentList)
{
    using List = std::optional<std::vector<PlayerEqupment>>;
    // Each case seeds held, applies change and then compares the owned ids and the number of
    // notifications. An absent list differs from an empty one: neither changes a piece, but the
    // empty one is still announced.
    struct Case {
        const char* name;
        std::vector<PlayerEqupment> held;
        std::function<void(EquipProxy&)> change;
        std::vector<int64_t> owned;
        int notifications;
    } cases[] = {
        { "absent list", { Record(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(List {}); }, { 1 }, 0 },
        { "empty list", { Record(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(List { std::vector<PlayerEqupment> {} }); }, { 1 }, 1 },
        { "list", {}, [](EquipProxy& p) { p.ChangePlayerEquip(List { std::vector { Record(1, 1001), Record(2, 1103) } }); }, { 1, 2 }, 1 },
        { "one record", { Record(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(Record(3, 1001)); }, { 1, 3 }, 1 },
        { "one removal", { Record(1, 1001), Record(3, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(Record(1, 1001, 0)); }, { 3 }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one proxy, so the pieces of the previous case have to go first.
        equip->playerEquips.clear();
        equip->InitPlayerEquip(c.held);
        // Set to 0 after seeding, so that only the change under test is counted.
        changes->count = 0;
        c.change(*equip);
        EXPECT_EQ(Owned(), c.owned);
        EXPECT_EQ(changes->count, c.notifications);
        // The announcement says that something changed but names no piece, even when a single
        // record was passed.
        EXPECT_EQ(changes->withPiece, 0);
    }
}

TEST_F(EquipProxyTest, AWornPiecesGemBonusesFollowItsGemsWhileItsOwnBonusesWaitForTheWornSet)
{
    auto record = Record(7, 1001);
    record.g_1 = 50101;
    equip->ChangePlayerEquip(record);
    // Owning a piece with a gem is not enough: its gem bonus stays out until the piece is worn.
    EXPECT_EQ(Held(P::TROOP_DEFENSE, Source::GEM, 7), 0) << "not worn";
    // Piece 99 is not owned. It has to be logged and skipped without keeping piece 7 from getting
    // its bonuses.
    Wear({ 7, 99 });
    EXPECT_EQ(Held(P::TROOP_DEFENSE, Source::GEM, 7), 3);
    EXPECT_EQ(Held(P::TROOP_HP, Source::GEM, 7), 40);
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 7), 100);
    EXPECT_EQ(Worn(), (std::vector<int64_t> { 7 })) << "an unknown worn piece sets no flag";
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GEM buff: 99is not exist!"));

    // Swaps the gem of a worn piece without sending a new worn set. The old bonus has to be taken
    // off and not added to: defence goes from 3 to 5, not to 8, and the 40 HP, which only the
    // first gem gives, disappear.
    record.g_1 = 0;
    record.g_2 = 50102;
    equip->ChangePlayerEquip(record);
    EXPECT_EQ(Held(P::TROOP_DEFENSE, Source::GEM, 7), 5) << "reseeded with other gems";
    EXPECT_EQ(Held(P::TROOP_HP, Source::GEM, 7), 0);

    // Status 0 for a piece that is still worn. No new worn set follows, so the removal itself has
    // to clear both of its bonuses.
    equip->ChangePlayerEquip(Record(7, 1001, 0));
    EXPECT_TRUE(equip->playerEquips.empty());
    EXPECT_EQ(Held(P::TROOP_DEFENSE, Source::GEM, 7), 0) << "a removed worn piece takes its gems";
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 7), 0) << "and its own bonus at once";
}

TEST_F(EquipProxyTest, TheFirstWornSetRegistersEveryPieceSilentlyAndLaterOnesMoveEveryPieceAndToastOneOffAndOneOn)
{
    Own({ { 1, 1001 }, { 2, 1103 }, { 3, 1001 } });
    int notified = 0;
    // A start value no bonus here can have, so a listener that did not run would be noticed.
    float attackWhenNotified = -1;
    changes->onChange = [&] {
        ++notified;
        attackWhenNotified = Held(P::TROOP_ATTACK, Source::EQUITMENT, 3);
    };

    // The first worn set is the state at login and not a change made by the player, so bonuses are
    // registered and listeners told, but no toast appears.
    Wear({ 1, 2 });
    EXPECT_EQ(Worn(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_TRUE(toasts->shown.empty());
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 1), 100);
    EXPECT_TRUE(equip->isEquipmentInitialized);
    EXPECT_EQ(notified, 1);

    // Slot "1" swaps piece 1 for piece 3: off at once, on a second later.
    Wear({ 3, 2 });
    EXPECT_EQ(Worn(), (std::vector<int64_t> { 2, 3 }));
    EXPECT_EQ(attackWhenNotified, 100) << "the notification comes after the piece effects change";
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 1), 0);
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 3), 100);
    // With a piece coming off and another going on, the second toast is delayed by one second so
    // that the two follow each other. The delay is the last part of each line.
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.equipment.unequip_equipment name=equipment.10 | common_tanhao | 0.000000",
                                   "toaster.equipment.equip_equipment name=equipment.10 | common_tanhao | 1.000000" }));

    // Only putting on: no delay. An empty worn map takes everything off, one toast.
    toasts->shown.clear();
    // Pieces 3 and 2 stay on, so piece 1 is the single change. With nothing taken off there is no
    // toast to wait for, and the delay is 0.
    Wear({ 3, 2, 1 });
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.equipment.equip_equipment name=equipment.10 | common_tanhao | 0.000000" }));
    toasts->shown.clear();
    // Three pieces come off together. The toast is limited to one, but the bonuses must go for
    // each of them.
    equip->SeedEquipedList({});
    EXPECT_TRUE(Worn().empty());
    EXPECT_TRUE(equip->resEquipList.empty());
    EXPECT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 1), 0);
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 3), 0) << "every piece taken off loses its bonus";
}

TEST_F(EquipProxyTest, APushSwappingTwoSlotsAtOnceMovesBothBonusesAndAnnouncesTheNewPower)
{
    // Two of each kind are needed for a double swap: 1001 gives 100 attack and 1101 gives 20 food
    // income, so each bonus can be followed from the old piece to the new one.
    Own({ { 1, 1001 }, { 2, 1101 }, { 3, 1001 }, { 4, 1101 }, { 5, 1006 }, { 6, 1106 } });
    Wear({ 1, 2 });
    int32_t powerWhenNotified = -1;
    // Reads the power inside the notification, as a listener that refreshes its display would. A
    // power computed only afterwards would be seen here as the old value.
    changes->onChange = [&] { powerWhenNotified = equip->equipmentsPower(); };

    Wear({ 3, 4 });
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 1), 0);
    EXPECT_EQ(Held(P::FOOD_INCOME, Source::EQUITMENT, 2), 0);
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 3), 100);
    EXPECT_EQ(Held(P::FOOD_INCOME, Source::EQUITMENT, 4), 20);
    EXPECT_EQ(toasts->shown.size(), 2u) << "one toast off, one on";

    // A pair of set 3 comes: its set power is in by the time listeners hear.
    Wear({ 5, 6 });
    EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT, 3), 0);
    EXPECT_EQ(Held(P::FOOD_INCOME, Source::EQUITMENT, 4), 0);
    // The two pieces count 1 each and the completed pair adds 3, which makes 5.
    EXPECT_EQ(powerWhenNotified, 1 + 1 + 3);
}

TEST_F(EquipProxyTest, TheRewardDisplayReachesTheProxyThroughTheFacade)
{
    // Both sides are compared as IEquipDisplay pointers, because a base class may lie at another
    // address within the object than the proxy itself.
    ASSERT_EQ(IEquipDisplay::Instance().get(), static_cast<IEquipDisplay*>(equip.get()));
    const auto shown = Utils::getRewardParseData(6, 2001, 2);
    EXPECT_EQ(shown.name, "equipment.20");
    // any_cast on a pointer gives null if another type is stored, so the check below covers both
    // the stored type and the piece in it.
    const auto* record = std::any_cast<EquipProxy::EquipPtr>(&shown.icon);
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->PlayerEquipID, 0);
    // A template has no sockets of its own: Holes is absent and not four zeros.
    EXPECT_FALSE((*record)->Holes);
    EXPECT_TRUE((*record)->isSpecialEquip());
    EXPECT_TRUE(equip->playerEquips.empty()) << "a template is not an owned piece";

    // An id with no equipment row and one with no class row both give an empty name instead of
    // failing.
    struct Case {
        int32_t id;
        const char* name;
    } cases[] = { { 1001, "equipment.10" }, { 9001, "" }, { 0, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(equip->NewEquipRecord(c.id).name, c.name) << c.id;
    EXPECT_EQ(equip->equipQuality(equip->NewEquipRecord(1103).record), 3);
    // An empty argument and a piece without its row both have quality 0, so a caller need not
    // check first.
    EXPECT_EQ(equip->equipQuality({}), 0);
    EXPECT_EQ(equip->equipQuality(std::make_shared<ZRClient::EquipVO>()), 0) << "no equipment row";
    EXPECT_TRUE(equip->isGem(50102));
    EXPECT_EQ(equip->getGemLevel(50102), 2);
    EXPECT_FALSE(equip->isGem(4050));
    EXPECT_EQ(equip->getGemLevel(4050), 0);
}

TEST_F(EquipProxyTest, IconsGiveTheDefaultFirstThenTheBundleOrBuiltInPicture)
{
    // Registers a picture under its path and hands back the same pointer, so the cases can compare
    // by identity which picture was delivered.
    const auto texture = [](const std::string& path) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetName(path);
        engine::Resources::Register<engine::Texture2D>(path, t);
        return t;
    };
    const auto fallback = texture("Textures/Equip/equip_icon_default");
    const auto bundled = texture("Textures/localbundle/icon_helm");
    const auto builtIn = texture("Textures/Equip/icon_sword");
    const auto gem = texture("Textures/Item/gem_ruby");
    auto object = engine::SceneObject::Create("icon");
    auto owner = object->AddComponent<engine::Component>();
    using Got = std::vector<std::shared_ptr<engine::Texture>>;
    Got got;
    // Collects the pictures in the order of delivery. That order matters: the default has to come
    // first so that the real picture replaces it.
    const auto collect = [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); };
    struct Case {
        const char* name;
        std::function<void()> load;
        // The exact sequence of deliveries. An empty list means that the callback is not called at
        // all, not even with the default, as for a missing piece or an id below 1.
        Got want;
    } cases[] = {
        { "a piece from the bundles", [&] { equip->loadEquipIconTexture2D(EquipProxy::getNewEquipVO(1103), collect, owner.get()); }, { fallback, bundled } },
        { "a piece built in", [&] { equip->loadEquipIconTexture2D(std::any(EquipProxy::getNewEquipVO(1001)), collect, owner.get()); }, { fallback, builtIn } },
        { "a piece without its class row", [&] { equip->loadEquipIconTexture2D(EquipProxy::getNewEquipVO(9001), collect, owner.get()); }, {} },
        { "no piece", [&] { equip->loadEquipIconTexture2D(std::any(), collect, owner.get()); }, {} },
        { "by equipment id", [&] { equip->loadEquipIconTexture2D(1001, collect, owner.get()); }, { fallback, builtIn } },
        { "an id below 1", [&] { equip->loadEquipIconTexture2D(0, collect, owner.get()); }, {} },
        { "a name nowhere: the default stays", [&] { equip->loadEquipIconTexture2D(std::string("nothing"), collect, owner.get()); }, { fallback } },
        { "a gem by item id", [&] { EquipProxy::loadGemIconTexture2D(50101, collect, owner.get()); }, { fallback, gem } },
        { "a gem id below 1", [&] { EquipProxy::loadGemIconTexture2D(-1, collect, owner.get()); }, {} },
        { "an item without a row", [&] { EquipProxy::loadGemIconTexture2D(777, collect, owner.get()); }, {} },
    };
    // No frame is stepped between load and comparison, so the pictures must be delivered before
    // each loading call returns.
    for (const auto& c : cases) {
        got.clear();
        c.load();
        EXPECT_EQ(got, c.want) << c.name;
    }
}

}

// The equipment, material and gem requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/StorageBoxNotification.h"
#include "net/records/EquipRecords.h"
#include "ui/alert/AlertVO.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Class 10 needs level 5, class 20 level 9, class 30 is special (a clock of an hour).
constexpr const char* CLASSES = "C,T,L,N,TIME,S,M,O,G,GO,OPEN,EFF\n"
                                "10,1,5,n,600,10,[],0,,0,1,0\n"
                                "20,2,9,n,600,10,[],0,,0,1,0\n"
                                "30,3,1,n,600,10,[],0,,0,1,3600\n";
// The C column ties each piece to a row of CLASSES, and with it to the level the player needs.
// Piece 2001 is of class 20, so it needs level 9, while 1001 needs 5 and 3001 needs only 1 but has
// the special class's clock.
constexpr const char* EQUIPS = "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n"
                               "101,10,1,i,bg,[],,[],5,0,0,0,0,0\n"
                               "1001,10,1,i,bg,[],,[],5,0,0,0,0,0\n"
                               "2001,20,1,i,bg,[],,[],5,0,0,0,0,0\n"
                               "3001,30,1,i,bg,[],,[],5,0,0,0,0,0\n";

// Fixture for the equipment requests. Reset gives a test fresh models, its own table text and a
// journal that hears more notifications. Hold puts pieces into the model, and Pieces and State
// turn the models into one line of text, so a table row can state its whole expected outcome as
// strings.
class NetProxyEquipTest : public CatalogueTest {
public:
    // The base SetUp has to run first, since Reset works on the tables and the journal it
    // provides. Reset is a method of its own because the table tests call it again for each row.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    void Reset()
    {
        ResetModels();
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        // The materials the world's crafting replies count, the crystals its combines
        // count, the gems and the lucky item of its fuse.
        gds->SetGDSText(GDS::GDS_items, std::string(ITEMS) +
                "11,5,0,item.c1,c1,,,,,1,0,1,,0,1\n12,5,0,item.c2,c2,,,,,1,0,1,,0,1\n10101,10,0,item.g1,g1,,,,,1,0,1,,0,1\n"
                "10102,10,0,item.g2,g2,,,,,1,0,1,,0,1\n44001,440,25,item.l1,l1,,50,40,,1,1,1,,0,0\n"
                "50001,5,0,item.m1,m1,,,,,1,0,1,,0,1\n50101,5,0,item.m2,m2,,,,,1,0,1,,0,1\n");
        // A new proxy on each Reset drops the pieces that an earlier row held. The same object is
        // kept in equip and registered with the facade, so Hold and Pieces work on the model that
        // the replies change.
        equip = std::make_shared<EquipProxy>();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(equip);
        // Writes an item notification as its name, then its changes with a sign, then its totals:
        // "material_combine_update 11-4 12+1" or "gem_combine_update 10101=0". A notification of
        // another type leaves just the name.
        auto list = [](const ZR::MVC::NotificationPtr& n) {
            auto i = std::dynamic_pointer_cast<ItemNotication>(n);
            std::string text(n->Name());
            if (i) {
                // std::to_string writes a minus by itself but no plus, so the plus is added for
                // counts from zero up.
                for (const auto& item : i->_itemList)
                    text += " " + std::to_string(item->id()) + (item->count >= 0 ? "+" : "") + std::to_string(item->count);
                for (const auto& [id, count] : i->inventory)
                    text += " " + id + "=" + std::to_string(count);
            }
            return text;
        };
        // The second mediator writes into the same lines as the fixture's journal. The two sets of
        // notifications therefore interleave as they were sent, and the tests can compare one list
        // for order.
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { EquipNotication::PLAYER_EQUIP_CHANGE, MoreJournal::Name() },
                { StorageBoxNotification::UPDATE_EQUIPMENT_SLOT, MoreJournal::Name() }, { ItemNotication::MATERIAL_COMBINE_UPDATE, list },
                { ItemNotication::MATERIAL_DECOMPOSE_UPADTE, list }, { ItemNotication::GEM_COMBINE_UPDATE, list } }));
        journal->lines.clear();
    }
    // Adds one piece by way of InitPlayerEquip. The tests call it several times in a row and
    // expect the pieces to add up, so it relies on that call keeping what is already held. A jobId
    // other than 0 stands for a piece whose clock is running.
    void Hold(int64_t id, int32_t equipId, int64_t jobId = 0)
    {
        ZRServer::PlayerEqupment piece;
        piece.id = id;
        piece.e_type_id = equipId;
        piece.status = 1;
        piece.job_id = jobId;
        equip->InitPlayerEquip(std::vector<ZRServer::PlayerEqupment> { piece });
    }
    // The callback writes to the journal too, so its place among the notifications is checked and
    // not merely that it ran.
    std::function<void()> Callback()
    {
        return [this] { journal->lines.push_back("callback"); };
    }
    // As Callback, but with the id of the piece, which shows that the caller is given the new
    // piece and not one held before: "callback 7004".
    std::function<void(int64_t)> PieceCallback()
    {
        return [this](int64_t id) { journal->lines.push_back("callback " + std::to_string(id)); };
    }
    // Lists the pieces in the proxy's order, with a star for a worn one and "job" for one with a
    // job, as in "7000, 7001*, 7003 job".
    std::string Pieces() const
    {
        std::string text;
        for (const auto& p : equip->playerEquips)
            text += (text.empty() ? "" : ", ") + std::to_string(p->PlayerEquipID) + (p->isEquiped ? "*" : "") + (p->JobID ? " job" : "");
        return text;
    }
    // Joins pieces, items, resources and workers with bars. With no workers the text ends in a
    // bare bar and space, which is why many expected states do.
    std::string State() const { return Pieces() + " | " + Items() + " | " + Resources() + " | " + Workers(); }

    std::shared_ptr<EquipProxy> equip;
};

// Runs one row per request. Each row gives the message code, the call, the body expected at the
// server, the journal lines the reply causes in order, and the state afterwards. A step applied in
// another order fails on the journal even if the final state is right.
TEST_F(NetProxyEquipTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyEquipTest>;
    // The signed numbers in the material rows are the reply's totals less the counts seeded below.
    // For combining, 11 goes from 9 to 5 and 12 from 4 to 5, giving "11-4 12+1". For decomposing
    // they go to 13 and 3, giving "11+4 12-1".
    const Case cases[] = {
        { "the owned pieces", 13621, [](auto& t) { t.net.OnEquipmentList(t.Callback()); }, "{}", { "callback" },
            "7000, 7001, 7002 | 4001=2 | food 0 wood 0 gold 500 | " },
        { "the worn set", 13620, [](auto& t) { t.net.OnEquipmentOnList(); }, "{}", { "player_equip_change" },
            "7000, 7001*, 7002 | 4001=2 | food 0 wood 0 gold 500 | " },
        { "a timed craft: the job, resources, the piece, materials, the piece given in", 13622,
            [](auto& t) { t.net.OnEquipmentCraft(103, 4001, 4002, 0, 0, 7002, t.Busy()); },
            R"({"et_id":103,"p0":4001,"p1":4002,"p2":0,"p3":0,"sub_equip":7002})",
            { "resource_change", "player_equip_change", "player_item_change 50001=12", "player_item_change 50101=8", "player_equip_change" },
            "7000, 7001, 7003 job | 4001=2, 50001=12, 50101=8 | food 850000 wood 720000 gold 12500 | 5201_EQUIPMENT_0 1767000000-1767003600" },
        { "an instant craft calls back with the new piece", 13623, [](auto& t) { t.net.OnEquipmentInstantCraft(104, 4001, 0, 0, 0, 0, 100, t.PieceCallback(), t.Busy()); },
            R"({"et_id":104,"p0":4001,"p1":0,"p2":0,"p3":0,"sub_equip":0,"gems":100})",
            { "player_equip_change", "callback 7004", "resource_change", "player_item_change 50001=12", "player_item_change 50101=8" },
            "7000, 7001, 7002, 7004 | 4001=2, 50001=12, 50101=8 | food 850000 wood 720000 gold 12400 | " },
        { "a cancelled craft: the held crafting job goes to cancelWorker", 13624, [](auto& t) { t.net.OnEquipmentCancelCraft(5201); },
            R"({"job_id":5201})", { "resource_change", "player_item_change 50001=14", "player_item_change 50101=9", "player_equip_change", "cancelWorker 5201" },
            "7000, 7001, 7002 | 4001=2, 50001=14, 50101=9 | food 850000 wood 720000 gold 12500 | 5201_EQUIPMENT_0 1767000000-1767000000" },
        { "a collected craft calls back with the piece", 13630, [](auto& t) { t.net.OnEquipmentCollect(5201, t.PieceCallback()); }, R"({"job_id":5201})",
            { "player_equip_change", "callback 7003" }, "7000, 7001, 7002, 7003 | 4001=2 | food 0 wood 0 gold 500 | 5201_EQUIPMENT_0 1767000000-1767000000" },
        { "a decomposed piece: the dialog over the counts held, then the rewards", 13625, [](auto& t) { t.net.OnEquipmentDecompose(7002, t.Busy()); },
            R"({"e_id":7002})", { "player_equip_change", "show obtain_dialog obtain_content transformwindow", "player_item_change 4003=2" },
            "7000, 7001 | 4001=2, 4003=2 | food 0 wood 0 gold 500 | " },
        { "wearing a piece", 13626, [](auto& t) { t.net.OnEquipItem(7002, t.Busy(), t.Callback()); }, R"({"e_id":7002})",
            { "player_equip_change", "player_equip_change", "player_status_change", "callback" }, "7000, 7001*, 7002* | 4001=2 | food 0 wood 0 gold 500 | " },
        { "taking one off", 13627, [](auto& t) { t.net.OnUnEquipItem(7002, 2, t.Busy()); }, R"({"e_id":7002,"e_pos":2})",
            { "player_equip_change", "player_status_change" }, "7000, 7001*, 7002 | 4001=2 | food 0 wood 0 gold 500 | " },
        { "combining one set of materials sends no m_all", 13628, [](auto& t) { t.net.OnMaterialCombine(11, t.Busy(), false); }, R"({"m_id":11})",
            { "player_item_change 11=5", "player_item_change 12=5", "material_combine_update 11-4 12+1" },
            "7000, 7001, 7002 | 11=5, 12=5, 4001=2 | food 0 wood 0 gold 500 | " },
        { "combining every set sends m_all 1", 13628, [](auto& t) { t.net.OnMaterialCombine(11, t.Busy(), true); }, R"({"m_id":11,"m_all":1})",
            { "player_item_change 11=5", "player_item_change 12=5", "material_combine_update 11-4 12+1" },
            "7000, 7001, 7002 | 11=5, 12=5, 4001=2 | food 0 wood 0 gold 500 | " },
        { "decomposing materials", 13640, [](auto& t) { t.net.OnMaterialDecompose(12, t.Busy(), true); }, R"({"m_id":12,"m_all":1})",
            { "player_item_change 11=13", "player_item_change 12=3", "material_decompose_update 11+4 12-1" },
            "7000, 7001, 7002 | 11=13, 12=3, 4001=2 | food 0 wood 0 gold 500 | " },
        { "enlarging the bag calls back first; the price goes unchecked", 13629, [](auto& t) { t.net.OnUnLockEquipmentSlot(4004, 1, 900, t.Callback()); },
            R"({"item_id":4004,"item_count":1,"gold":900})", { "callback", "player_status_change", "resource_change", "update_equipment_slot" },
            "7000, 7001, 7002 | 4001=2 | food 850000 wood 720000 gold 12500 | " },
        { "opening a hole, price unchecked", 13634, [](auto& t) { t.net.OnEquipOpenHole(7001, 2, 4003, 900, t.Callback()); },
            R"({"equip_id":7001,"hole_pos":2,"item_type":4003,"gold":900})", { "player_status_change", "player_equip_change", "resource_change", "callback" },
            "7000, 7001, 7002 | 4001=2 | food 850000 wood 720000 gold 12500 | " },
        { "combining gems: the callback, then the inventory", 13633, [](auto& t) { t.net.OnGemCombine(10101, 2, 0, 0, {}, t.Callback()); },
            R"({"use_gem_type":10101,"gem_count":2,"item_type":0,"gold":0})",
            { "player_status_change", "player_item_change 10101=0", "player_item_change 10102=4", "resource_change", "callback",
                "gem_combine_update 10101=0 10102=4 44001=0" },
            "7000, 7001, 7002 | 4001=2, 10102=4 | food 850000 wood 720000 gold 12500 | " },
        { "removing a gem, price unchecked", 13632, [](auto& t) { t.net.OnGemUnInlay(7001, 1, 4002, 900, t.Callback()); },
            R"({"equip_id":7001,"hole_pos":1,"item_type":4002,"gold":900})",
            { "player_status_change", "player_equip_change", "player_item_change 4002=1", "resource_change", "callback" },
            "7000, 7001, 7002 | 4001=2, 4002=1 | food 850000 wood 720000 gold 12500 | " },
        { "inlaying a gem reads its items under \"item\"", 13631, [](auto& t) { t.net.OnGemInlay(7001, 1, 4002, t.Callback()); },
            R"({"equip_id":7001,"hole_pos":1,"gem_type":4002})", { "player_status_change", "player_equip_change", "callback" },
            "7000, 7001, 7002 | 4001=2 | food 0 wood 0 gold 500 | " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Three pieces are held so that a row shows both the piece it changes and that the others
        // stay as they were.
        Hold(7000, 1001);
        Hold(7001, 1001);
        Hold(7002, 1001);
        // Every expected state still has 4001=2, which shows that a reply's inventory is merged
        // into the held items and does not replace them.
        items->SeedPlayerItem(4001, 2);
        // These starting counts are needed for the differences in the material notifications. With
        // nothing held, the same replies would read as gains only.
        if (c.code == 13628 || c.code == 13640) {
            items->SeedPlayerItem(11, 9);
            items->SeedPlayerItem(12, 4);
        }
        // Both held gems are used up by the request, so the journal gets "player_item_change
        // 10101=0". The state leaves out the item once its count is zero.
        if (c.code == 13633)
            items->SeedPlayerItem(10101, 2);
        // The craft's times span one hour, the same as those the timed craft's reply is expected
        // to give.
        ZRServer::ApiJobVO craft = Job(5201, WorkerType::EQUIPMENT, 1767003600);
        craft.start_time = 1767000000;
        // Only the cancel and the collect start with the job in the city. Seeding it for the timed
        // craft as well would let that row's state pass without its reply being applied. The two
        // replies bring the end back to the start, hence 1767000000-1767000000.
        if (c.code == 13624 || c.code == 13630)
            city->SeedWorker(craft, false);
        // The journal is emptied after the call and before its reply is handled, so lines written
        // while sending do not count and the comparison covers the reply alone.
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

// Checks the two gates before a piece is put on: the level, which ends in a notice, and the
// special class's clock, which ends in a question. The request for the latter leaves from the
// alert's confirm callback, so the test has to answer the alert itself.
TEST_F(NetProxyEquipTest, WearingAPieceChecksItsLevelAndAsksBeforeStartingASpecialPiecesClock)
{
    struct Case {
        const char* name;
        int32_t equipId;
        int64_t jobId;
        bool confirm;
        const char* alert;
        bool sent;
    };
    // With the player at level 5, piece 2001 needs 9 and is refused. Piece 3001 needs 1, passes
    // the level and comes to the question about its clock, unless a job shows that the clock
    // already runs. Piece 1001 needs exactly 5, so an equal level is enough.
    const Case cases[] = {
        { "above the player's level: a notice, nothing sent", 2001, 0, true, "NOTICE alert.notice.equipment.not_reach_level | 2 | ok label | ", false },
        { "special without its clock, cancelled", 3001, 0, false, "WARNING redconfirm.warning.equip.special | 6 | common.confirm | common.cancel", false },
        { "special without its clock, confirmed", 3001, 0, true, "WARNING redconfirm.warning.equip.special | 6 | common.confirm | common.cancel", true },
        { "special with its clock running: at once", 3001, 5301, true, "", true },
        { "a plain piece at the player's level: at once", 1001, 0, true, "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // A lord below the level of the first piece.
        player->playerVO->level = 5;
        // An alert left from the row before would otherwise be read as this row's, and the last
        // two rows expect none.
        journal->lastShown.reset();
        Hold(7002, c.equipId, c.jobId);
        // Body is compared with "none" below, so a request received in an earlier row must not be
        // found again.
        server.ClearReceived();
        bool called = false;
        net.OnEquipItem(7002, {}, [&] { called = true; });
        std::string alert;
        if (auto vo = Alert()) {
            // An empty confirm label shows the translation of "common.ok".
            const bool notice = vo->level == ZRClient::ALERT_LEVEL::NOTICE;
            // Builds one line from the level, text, flag and labels. A notice's confirm label is
            // translated text, so it is only checked for being filled in; a warning's label is
            // compared as it is.
            alert = std::string(notice ? "NOTICE " : "WARNING ") + vo->desc + " | " + std::to_string(vo->flag) + " | "
                + (notice ? std::string(vo->confirmLabel.empty() ? "empty" : "ok label") : vo->confirmLabel) + " | " + vo->cancelLabel;
            EXPECT_EQ(vo->alignment, 2);
            EXPECT_EQ(vo->title, vo->level == ZRClient::ALERT_LEVEL::WARNING ? "common.warning" : "");
            // Plays the player's answer. An alert may come without a callback for it, so the
            // function is tested before it is called.
            auto& answer = c.confirm ? vo->confirmCallBack : vo->cancelCallback;
            if (answer)
                answer();
        }
        EXPECT_EQ(alert, c.alert);
        // Waiting for the callback makes sense only where a request is expected; the other rows
        // would run into the time limit.
        if (c.sent) {
            ASSERT_TRUE(Pump([&] { return called; }));
        }
        // Gives a request that should not have been sent the time to reach the server, so that
        // finding none below means something.
        Settle();
        EXPECT_EQ(Body(13626) != "none", c.sent);
        EXPECT_EQ(called, c.sent);
    }
}

// The fixture starts with no pieces at all, so 9999 cannot be found. The call then ends before
// sending, and SentBy returns an empty list of codes.
TEST_F(NetProxyEquipTest, APieceThePlayerDoesNotHoldIsNotAskedFor)
{
    EXPECT_EQ(SentBy([&] { net.OnEquipItem(9999); }), std::vector<int32_t> {});
}

// The player has 500 gold and the craft asks for 501, one more than can be paid. The price is
// checked before anything is sent.
TEST_F(NetProxyEquipTest, AnInstantCraftShortOfGoldSendsNothingAndCallsNothingBack)
{
    bool called = false;
    EXPECT_EQ(SentBy([&] { net.OnEquipmentInstantCraft(104, 0, 0, 0, 0, 0, 501, [&](int64_t) { called = true; }, Busy()); }), std::vector<int32_t> {});
    EXPECT_EQ(journal->lines, (Lines { "gold_not_enough" }));
    EXPECT_FALSE(called);
    // No reply will come to take a busy indicator down, so none may have been put up.
    EXPECT_FALSE(Showing(13623));
}

// Replies with parts left out. Each row's journal has the steps whose data came and no line for
// the others, so a handler has to test each part by itself before using it.
TEST_F(NetProxyEquipTest, RepliesWithoutTheirPartsSkipOnlyTheStepsThatNeedThem)
{
    struct Case {
        const char* name;
        int32_t code;
        const char* reply;
        std::function<void(NetProxyEquipTest&)> call;
        Lines journal;
    };
    // The two cancels differ in the reply's job. Without one there is no cancelWorker line. With
    // one, the step runs even though the city holds no crafting job, and the line reads
    // "cancelWorker none".
    const Case cases[] = {
        { "a cancel without a job: no cancelWorker", 13624, R"({"inventory":{"4001":3},"sub_equip":{"id":7002,"e_type_id":1001,"status":1}})",
            [](auto& t) { t.net.OnEquipmentCancelCraft(5201); }, { "player_item_change 4001=3", "player_equip_change" } },
        { "a collect without its piece seeds the job and does not call back", 13630,
            R"({"job":{"player_id":1001,"id":5201,"type":90,"status":2,"end_time":1767000000}})",
            [](auto& t) { t.net.OnEquipmentCollect(5201, t.PieceCallback()); }, {} },
        { "a cancel with a job but no crafting job held: cancelWorker with none", 13624,
            R"({"job":{"player_id":1001,"id":5999,"type":10,"status":1}})", [](auto& t) { t.net.OnEquipmentCancelCraft(5999); },
            { "cancelWorker none" } },
        { "a decompose without rewards: no sound step, no dialog", 13625, R"({"equip_info":{"id":7002,"status":0}})",
            [](auto& t) { t.net.OnEquipmentDecompose(7002); }, { "player_equip_change" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The first and last replies name piece 7002, so it has to be held for them to change it.
        Hold(7002, 1001);
        // Set anew for each row, because two rows use code 13624 with different replies.
        server.SetReply(c.code, c.reply);
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        EXPECT_EQ(journal->lines, c.journal);
    }
}

// The indicator argument may be null, and then the request goes out with nothing shown. Both
// passes must still be handled to the end.
TEST_F(NetProxyEquipTest, TheGemCombinationShowsTheIndicatorOnlyWhenGiven)
{
    for (bool given : { false, true }) {
        SCOPED_TRACE(given);
        bool shown = false;
        net.OnGemCombine(4001, 3, 0, 0, given ? Busy() : nullptr, [&] { });
        // Read directly after the call, before the reply is pumped, since the reply takes the
        // indicator down again.
        shown = Showing(13633);
        EXPECT_EQ(shown, given);
        // The counter in handled runs on through both passes, as nothing resets it in between: 1
        // after the pass without an indicator, 2 after the one with it. Turning the order of the
        // passes round would break this condition.
        ASSERT_TRUE(Pump([&] { return !Showing(13633) && handled[13633] == (given ? 2 : 1); }));
    }
}

}
}

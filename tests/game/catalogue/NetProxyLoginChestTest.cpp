// The login chest, seven-day and merchant requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantProxy.h"
#include "net/records/LoginChestRecords.h"
#include "tests/support/LogCapture.h"
#include "core/services/IZRAlert.h"
#include "ui/alert/ZRAlert.h"
#include <algorithm>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Gives each case fresh proxies for the chests, the seven-day login and the merchant.
// Notifications and callbacks are written as text into one journal, so a test can compare their
// relative order, while State() sums up what the models hold afterwards.
class NetProxyLoginChestTest : public CatalogueTest {
public:
    void SetUp() override
    {
        // The base goes first because Reset() already uses the inherited journal.
        CatalogueTest::SetUp();
        // With the alert service in place a shown alert reaches the journal as a line, which
        // Alerts() counts.
        Service<IZRAlert>::Install(std::make_shared<ZRAlertService>());
        Reset();
    }
    void TearDown() override
    {
        Service<IZRAlert>::Install(nullptr);
        CatalogueTest::TearDown();
    }
    // Counts whole lines equal to this text, so a line that merely contains it does not add to the
    // number.
    size_t Alerts() const { return static_cast<size_t>(std::count(journal->lines.begin(), journal->lines.end(), "show alert alert npcwindow")); }
    void Reset()
    {
        // Runs from SetUp and again before each table case. Without it the three chests loaded by
        // the first case would still be there when a later case expects "chests 0".
        ResetModels();
        chests = std::make_shared<ActivityLoginProxy>();
        days = std::make_shared<SevenDaysLoginProxy>();
        merchants = std::make_shared<MapMerchantProxy>();
        auto& facade = ZR::MVC::Facade::Instance();
        // The members point at the same objects the facade gets, so State() reads what a reply
        // wrote into the registered proxies.
        facade.RegisterProxy(chests);
        facade.RegisterProxy(days);
        facade.RegisterProxy(merchants);
        // Adds the day only if the notification carries a seven-day record, giving
        // "UPDATE_SEVEN_DAY_LIST day 2"; otherwise the bare name is written.
        auto seven = [](const ZR::MVC::NotificationPtr& n) {
            auto s = std::dynamic_pointer_cast<SevenDaysNotification>(n);
            return std::string(n->Name()) + (s && s->sevenVO ? " day " + std::to_string(s->sevenVO->day) : "");
        };
        // Writes the merchant as id@obj_id, for example "41@-1", so a journal line shows which
        // record was sent around as well as that one was.
        auto merchant = [](const ZR::MVC::NotificationPtr& n) {
            auto m = std::dynamic_pointer_cast<UpdateMerchantNotication>(n);
            return std::string(n->Name()) + (m && m->merchant ? " " + std::to_string(m->merchant->id) + "@" + std::to_string(m->merchant->obj_id) : "");
        };
        // Pairs each notification with the function that makes its journal line. A notification
        // that should show up in an expected journal needs an entry here unless another mediator
        // already writes it.
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { ActivityLoginProxy::GET_LOGIN_CHEST_LIST, MoreJournal::Name() },
                { SevenDaysLoginProxy::UPDATE_CLAIMED_STATUS, MoreJournal::Name() }, { SevenDaysNotification::UPDATE_SEVEN_DAY_LIST, seven },
                { UpdateMerchantNotication::NAME, merchant }, { MapMerchantProxy::UPDATE_MARCHANT_ITEMS, MoreJournal::Name() },
                { MapMerchantProxy::REFRESH_MARCHANT_DATA, MoreJournal::Name() } }));
        // Lines written while resetting and registering are dropped, so a case starts from an
        // empty journal.
        journal->lines.clear();
    }
    static std::shared_ptr<ZRClient::MapCellVO> Cell(int64_t objId)
    {
        // The cell's own merchant has id 7, which differs from the 41 in the server's reply. A
        // final "7@9001" therefore means the cell's record was kept, and "41@-1" that the reply's
        // was taken.
        auto cell = std::make_shared<ZRClient::MapCellVO>();
        cell->obj_id = objId;
        cell->merchant = std::make_shared<MapMerchantVO>();
        cell->merchant->obj_id = objId;
        cell->merchant->id = 7;
        return cell;
    }
    std::function<void()> Callback()
    {
        return [this] { journal->lines.push_back("callback"); };
    }
    std::function<void(const ZRServer::ApiReceiveRewardsVO&)> RewardsCallback()
    {
        // Notes the items held at the moment of the call, which tells whether the caller ran
        // before the rewards were applied: "callback 1 items, held 4003=1" has one item in the
        // reply but not yet in the inventory.
        return [this](const ZRServer::ApiReceiveRewardsVO& r) {
            journal->lines.push_back("callback " + std::to_string(r.inventory ? r.inventory->size() : 0) + " items, held " + Items());
        };
    }
    std::string State() const
    {
        // One line for all the models a request may touch, so a change in a model the request
        // should leave alone fails the comparison too. A missing chest list counts as 0, and a
        // missing merchant reads "none", unlike the "0@0" of a fresh proxy.
        const auto& m = merchants->currentMerchant;
        return "chests " + std::to_string((chests->loginChests ? chests->loginChests->size() : 0)) + " | claim " + (days->isSevenDaysLoginClaimed ? "yes" : "no") + " | merchant "
            + (m ? std::to_string(m->id) + "@" + std::to_string(m->obj_id) : "none") + " | " + Items() + " | " + Resources();
    }

    std::shared_ptr<ActivityLoginProxy> chests;
    std::shared_ptr<SevenDaysLoginProxy> days;
    std::shared_ptr<MapMerchantProxy> merchants;
};

TEST_F(NetProxyLoginChestTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyLoginChestTest>;
    // Each row gives the request code, the call, the exact body sent, the journal in order and the
    // final state. Opening chest 1, for instance, first calls back with 4001 not yet held, then
    // journals 4001=1 and the chest list, and ends with three chests and both items.
    const Case cases[] = {
        { "the chests", 13310, [](auto& t) { t.net.OnGetLoginChestList(t.Callback()); }, "{}", { "get_login_chest_list", "callback" },
            "chests 3 | claim no | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "opening one calls back before applying", 13311, [](auto& t) { t.net.OnOpenLoginChest(1, t.RewardsCallback()); }, R"({"chest_type":1})",
            { "callback 1 items, held 4003=1", "player_item_change 4001=1", "get_login_chest_list" },
            "chests 3 | claim no | merchant 0@0 | 4001=1, 4003=1 | food 0 wood 0 gold 500" },
        { "unlocking one with an item", 13312, [](auto& t) { t.net.OnUnlockLoginChest(2, 4003, t.Callback()); }, R"({"chest_type":2,"item_id":4003})",
            { "player_item_change 4003=0", "get_login_chest_list", "callback" }, "chests 0 | claim no | merchant 0@0 |  | food 0 wood 0 gold 500" },
        { "a chest's rewards go to the caller only", 13313,
            [](auto& t) { t.net.OnGetChestRewardsList(101, [&t](const ZRServer::ReceiveLoginRewardsVO& r) { t.journal->lines.push_back("callback next " + std::to_string(r.next_id)); }); },
            R"({"chest_id":101})", { "callback next 102" }, "chests 0 | claim no | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "the seven-day state for the caller", 13800,
            [](auto& t) {
                // Passing a callback is what makes this request update the claim state; the next
                // case sends the same body without one and expects an empty journal and "claim
                // no".
                t.net.OnGetCanClaimSevenDay([&t](const std::shared_ptr<ZRClient::SevenDaysViewVO>& v) {
                    t.journal->lines.push_back("callback day " + std::to_string(v->day) + " items " + std::to_string(v->list.size()));
                });
            },
            "{}", { "update_bigship_claimed_status", "callback day 2 items 7" }, "chests 0 | claim yes | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "the seven-day state without a callback changes nothing", 13800, [](auto& t) { t.net.OnGetCanClaimSevenDay(); }, "{}", {},
            "chests 0 | claim no | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "the seven-day list", 13800, [](auto& t) { t.net.OnGetSevenDaysList(t.Busy()); }, "{}", { "update_bigship_claimed_status", "UPDATE_SEVEN_DAY_LIST day 2" },
            "chests 0 | claim yes | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "claiming a day calls back, then applies the items", 13801, [](auto& t) { t.net.OnClaimSevenDaysItem(2, t.RewardsCallback(), t.Busy()); },
            R"({"day":2})", { "callback 1 items, held 4003=1", "player_item_change 4002=2" },
            "chests 0 | claim no | merchant 0@0 | 4002=2, 4003=1 | food 0 wood 0 gold 500" },
        { "the city's merchant takes the visit from the reply", 13700, [](auto& t) { t.net.OnGetMerchantItemList(Cell(-1), t.Callback(), {}, true, t.Busy()); },
            R"({"monster_id":-1})", { "UpdateMerchantNotication 41@-1", "callback" },
            "chests 0 | claim no | merchant 41@-1 | 4003=1 | food 0 wood 0 gold 500" },
        { "a merchant on the map keeps its own record", 13700, [](auto& t) { t.net.OnGetMerchantItemList(Cell(9001), t.Callback()); },
            R"({"monster_id":9001})", { "callback" }, "chests 0 | claim no | merchant 7@9001 | 4003=1 | food 0 wood 0 gold 500" },
        { "refreshing the goods", 13700, [](auto& t) { t.net.OnRefreshMerchantItemList(9001, t.Callback()); }, R"({"monster_id":9001})",
            { "update_merchant_items", "callback" }, "chests 0 | claim no | merchant 0@0 | 4003=1 | food 0 wood 0 gold 500" },
        { "buying goods: the rewards, the goods, the fly effect of what was bought, the toast", 13701,
            [](auto& t) { t.net.OnExchangeMerchantItem(9001, 1, 4001, "Axe", 2, { 10, 20, 0 }); }, R"({"monster_id":9001,"merchant_item_id":1})",
            { "player_item_change 4001=3", "resource_change", "update_merchant_items", "playRewardsEffect at 10,20,0", "toast toaster.item.purchase.successfully count=2 itemname=Axe | common_tanhao" },
            "chests 0 | claim no | merchant 0@0 | 4001=3, 4003=1 | food 850000 wood 720000 gold 12480" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Has to come after Reset(), which resets the models. The single 4003 is what the
        // unlocking case spends, leaving its item list empty; the other cases expect it untouched.
        items->SeedPlayerItem(4003, 1);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Drops what the call itself wrote while sending, so only lines that came after it are
            // compared.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyLoginChestTest, TheMerchantListShowsTheResultCodeOnlyForAMerchantOnTheMapThePlayerAskedAbout)
{
    // The alert needs both conditions: 9001 without init shows one, 9001 with init shows none, and
    // -1 shows none even without init.
    struct Case {
        const char* name;
        int64_t objId;
        bool init;
        size_t alerts;
    };
    const Case cases[] = {
        { "a map merchant the player asked about", 9001, false, 1 },
        { "the start-up's load", 9001, true, 0 },
        { "the city's merchant", -1, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        server.SetError(13700, 70001, "merchant gone", 1);
        capture->netErrors.clear();
        bool failed = false;
        // The flag is set only for error 70001, so a different failure would leave the wait below
        // unfulfilled. The caller's error handler has to run in all three cases, whether or not an
        // alert is shown.
        net.OnGetMerchantItemList(Cell(c.objId), Callback(), [&](const NetProxy::Error& e) { failed = e.error_no == 70001; }, c.init);
        ASSERT_TRUE(Pump([&] { return failed; }));
        // Nothing is awaited between the error handler and this count, so the alert must be in the
        // journal by the time Pump returns.
        EXPECT_EQ(Alerts(), c.alerts) << "HandleSvrCode's alert";
    }
}

TEST_F(NetProxyLoginChestTest, AFailedPurchaseHandlesTheCodeThenRefreshesTheMerchantViews)
{
    server.SetError(13701, 70002, "sold out", 1);
    net.OnExchangeMerchantItem(9001, 1, 4001, "Axe", 1, {});
    // Waits for the first line only, yet two are compared next: the alert and the refresh have to
    // be written in the same go.
    ASSERT_TRUE(Pump([&] { return !journal->lines.empty(); }));
    EXPECT_EQ(journal->lines, (Lines { "show alert alert npcwindow", "update_merchant_data" })) << "the result code's alert first";
}

TEST_F(NetProxyLoginChestTest, TheChestErrorsLogOrStaySilentAsEachRequestSays)
{
    // Two failing requests overlap here: the rewards list, whose failure must not reach its
    // success callback, and the chest list, whose failure is expected in the log.
    server.SetError(13313, 1, "no chest", 1);
    bool called = false;
    net.OnGetChestRewardsList(101, [&](const ZRServer::ReceiveLoginRewardsVO&) { called = true; });
    server.SetError(13310, 2, "busy", 1);
    LogCapture log;
    net.OnGetLoginChestList();
    // The streamed lambda runs only if the check fails, and then prints the captured log lines to
    // show what was written instead.
    EXPECT_TRUE(Pump([&] { return log.Count("errorerror_no:2") == 1; })) << [&] {
        std::string all;
        for (const auto& l : log.lines)
            all += l.message + "\n";
        return all;
    }();
    // The wait above ends with the chest list's error. Settling lets anything still under way
    // finish, so that the two checks below do not pass merely by being early.
    Settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture->netErrors.empty()) << "error_type 1 with an error handler stays silent";
}

}
}

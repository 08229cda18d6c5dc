// Troop presets, training, healing and dismissal through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/troops/HospitalTroopVO.h"
#include "game/troops/TroopVO.h"
#include "net/records/TroopRecords.h"
#include <list>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;
constexpr const char* NINE_ZEROS = R"("food":0,"wood":0,"stone":0,"ore":0,"gold":0,"item_id":0,"item_count":0,"item_id2":0,"item_count2":0)";

class NetProxyTroopTest : public CatalogueTest {
public:
    static ZRClient::TroopVO Infantry()
    {
        ZRClient::TroopVO troop;
        troop.type_id = 10001;
        return troop;
    }
    // Wounded troops of the city's types with the counts to heal, kept by the test.
    const NetProxy::HospitalTroops* Wounded(std::initializer_list<std::pair<int32_t, int32_t>> cures)
    {
        auto& list = m_wounded.emplace_back();
        for (auto [type, cure] : cures) {
            auto wounded = std::make_shared<ZRClient::HospitalTroopVO>(city->GetTroop(type));
            wounded->hold_count = 10;
            wounded->cure_count = cure;
            list.push_back(wounded);
        }
        return &list;
    }
    std::string Hospital() const
    {
        std::string text;
        for (const auto& t : hospital->hospitalTroops)
            text += (text.empty() ? "" : ", ") + std::to_string(t->type_id()) + " held " + std::to_string(t->hold_count);
        return text;
    }
    std::string State() const
    {
        return "troops " + std::to_string(city->getTotalCityTroop()) + " | " + Workers() + " | hospital " + Hospital() + " | gold "
            + std::to_string(player->playerVO->gold);
    }
    void Callback() { journal->lines.push_back("callback"); }

private:
    std::list<NetProxy::HospitalTroops> m_wounded;
};

TEST_F(NetProxyTroopTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyTroopTest&)> call;
        std::string body;
        Lines journal;
        const char* state;
    };
    const Case cases[] = {
        { "presets", 13026,
            [](auto& t) {
                t.net.GetTroopSettingsList([&t](const ZRServer::TroopSettingList& r) { t.journal->lines.push_back("preset 1 of " + std::to_string(r.troop_setting->setting_1.size())); }, t.Busy());
            },
            "{}", { "preset 1 of 1" }, "troops 100 |  | hospital  | gold 500" },
        { "store a preset", 13027,
            [](auto& t) { t.net.SetTroopSettingsList(2, { { 10001, 20 } }, [&t](const ZRServer::TroopSettingList&) { t.Callback(); }); },
            R"({"pos":2,"troops":{"10001":20}})", { "callback" }, "troops 100 |  | hospital  | gold 500" },
        { "train with an item for the resources", 13021,
            [](auto& t) {
                auto resources = std::make_shared<NetProxy::Resources>();
                resources->Set("item_count", 3);
                t.net.OnTrain(5101, 10, t.Infantry(), resources, t.Busy());
            },
            std::string(R"({"jw_id":5101,"troop_type":10001,"troop_count":10,"resource":{"item_count":3,"food":0,"wood":0,"stone":0,"ore":0,"gold":0,"item_id":0,"item_id2":0,"item_count2":0},"buy_and_use":1})"),
            { "resource_change", "worker_start" }, "troops 100 | 5101_BARRACKS_0 1767000000-1767000120 | hospital  | gold 12500" },
        { "train: no map, nine zeros and no buying", 13021, [](auto& t) { t.net.OnTrain(5101, 10, t.Infantry(), nullptr); },
            std::string(R"({"jw_id":5101,"troop_type":10001,"troop_count":10,"resource":{)") + NINE_ZEROS + R"(},"buy_and_use":0})",
            { "resource_change", "worker_start" }, "troops 100 | 5101_BARRACKS_0 1767000000-1767000120 | hospital  | gold 12500" },
        { "collect the training", 13024, [](auto& t) { t.net.OnTrainCollect(5101, [&t] { t.Callback(); }); }, R"({"jw_id":5101})",
            { "updateTroops", "updateTraps", "player_status_change", "callback" }, "troops 120 | 5101_BARRACKS_0 0-0 | hospital  | gold 500" },
        { "instant training: the toast of what was sent", 13022, [](auto& t) { t.net.OnInstantTrain(10, t.Infantry(), 10, t.Busy()); },
            R"({"troop_type":10001,"troop_count":10,"gems":10})",
            { "updateTroops", "updateTraps", "player_status_change", "resource_change", "toast toaster.troop.finished num=10 playername=DevLord troopname=troops.10001.name | common_tanhao" },
            "troops 110 |  | hospital  | gold 12490" },
        { "cancel training: the job stopped, then named", 13023,
            [](auto& t) {
                t.city->SeedWorker(t.Job(5101, WorkerType::BARRACKS, 1767000120), false);
                t.net.OnTrainCancel(5101);
            },
            R"({"jw_id":5101})", { "player_status_change", "resource_change", "cancelWorker 5101" }, "troops 100 | 5101_BARRACKS_0 0-0 | hospital  | gold 12500" },
        { "heal", 13071, [](auto& t) { t.net.OnHeal(5202, t.Wounded({ { 10001, 5 } }), nullptr); },
            std::string(R"({"jw_id":5202,"cure_troops":{"10001":5},"resource":{)") + NINE_ZEROS + R"(},"buy_and_use":0})",
            { "resource_change", "updateTroops", "updateHospitalTroops", "worker_start" },
            "troops 100 | 5202_HOSPITAL_0 1767000000-1767000060 | hospital 10001 held 3 | gold 12500" },
        { "heal: counts below 1 are left out", 13071, [](auto& t) { t.net.OnHeal(5202, t.Wounded({ { 10001, 0 }, { 10002, 0 } }), nullptr); },
            std::string(R"({"jw_id":5202,"cure_troops":{},"resource":{)") + NINE_ZEROS + R"(},"buy_and_use":0})",
            { "resource_change", "updateTroops", "updateHospitalTroops", "worker_start" },
            "troops 100 | 5202_HOSPITAL_0 1767000000-1767000060 | hospital 10001 held 3 | gold 12500" },
        { "instant heal: the toast counts what the city gained", 13074, [](auto& t) { t.net.OnInstantHeal(t.Wounded({ { 10001, 5 } }), 5, t.Busy()); },
            R"({"gems":5,"cure_troops":{"10001":5}})",
            { "resource_change", "updateTroops", "updateHospitalTroops", "updateTroops", "toast toaster.hospital.heal_finished count=25 | ico_hospital", "player_status_change" },
            "troops 125 |  | hospital  | gold 12495" },
        { "collect the healed", 13073, [](auto& t) { t.net.OnHospitalCollect(5202, [&t] { t.Callback(); }); }, R"({"jw_id":5202})",
            { "updateTroops", "player_status_change", "callback" }, "troops 120 | 5202_HOSPITAL_0 0-0 | hospital  | gold 500" },
        { "dismiss in the city: the toast of what was sent", 13025, [](auto& t) { t.net.OnDismissTroopInCity({ 10001, 5 }); },
            R"({"utype":10001,"ucount":5})",
            { "updateTroops", "updateTraps", "resource_change", "player_status_change", "toast toaster.troop.dismiss num=5 playername=DevLord troopname=troops.10001.name | common_tanhao" },
            "troops 115 |  | hospital  | gold 12500" },
        { "dismiss wounded", 13072, [](auto& t) { t.net.OnDismissTroopWounded(10001, 1); }, R"({"utype":10001,"ucount":1})",
            { "updateTroops", "updateHospitalTroops" }, "troops 100 |  | hospital 10001 held 2 | gold 500" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyTroopTest, BuyAndUseFollowsTheItemCountOfThePurchaseMap)
{
    struct Case {
        const char* name;
        std::optional<int64_t> itemCount;
        const char* buyAndUse;
    };
    const Case cases[] = { { "three items", 3, "1" }, { "zero", 0, "0" }, { "no item count", std::nullopt, "0" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto resources = std::make_shared<NetProxy::Resources>();
        if (c.itemCount)
            resources->Set("item_count", *c.itemCount);
        ASSERT_TRUE(Handled(13071, [&] { net.OnHeal(5202, Wounded({ { 10001, 1 } }), resources); }));
        auto body = boost::json::parse(Body(13071));
        EXPECT_EQ(boost::json::serialize(body.at("buy_and_use")), c.buyAndUse);
    }
}

TEST_F(NetProxyTroopTest, TheInstantHealToastCountsTheGainAndAReplyWithoutTroopsShowsNone)
{
    struct Case {
        const char* reply;
        Lines journal;
    };
    const Case cases[] = {
        { R"({"troops":{"10001":130},"hold_troops":{}})", { "updateTroops", "updateHospitalTroops", "updateTroops", "toast toaster.hospital.heal_finished count=30 | ico_hospital" } },
        { R"({"hold_troops":{}})", { "updateTroops", "updateHospitalTroops" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ResetModels();
        server.SetReply(13074, c.reply);
        ASSERT_TRUE(Handled(13074, [&] {
            net.OnInstantHeal(Wounded({ { 10001, 5 } }), 5);
            journal->lines.clear();
        }));
        EXPECT_EQ(journal->lines, c.journal);
    }
}

TEST_F(NetProxyTroopTest, ACancelledJobNoTrainingJobMatchesIsNamedAsNone)
{
    server.SetReply(13023, R"({"job":{"player_id":1001,"id":5999,"type":41,"start_time":5,"end_time":9}})");
    ASSERT_TRUE(Handled(13023, [&] { net.OnTrainCancel(5101); }));
    EXPECT_EQ(journal->lines, (Lines { "cancelWorker none" }));
    EXPECT_EQ(Workers(), "5999_BARRACKS_0 0-0") << "stored without its times";
}

TEST_F(NetProxyTroopTest, ShortGoldOrNoListSendsNothingAndShowsNoIndicator)
{
    struct Case {
        const char* name;
        int32_t gold;
        std::function<void(NetProxyTroopTest&)> call;
        Lines journal;
    };
    auto wanting = [] {
        auto resources = std::make_shared<NetProxy::Resources>();
        resources->Set("gold", 600);
        return resources;
    };
    static const NetProxy::HospitalTroops none;
    const Case cases[] = {
        { "train, short", 500, [&](auto& t) { t.net.OnTrain(5101, 10, t.Infantry(), wanting(), t.Busy()); }, { "gold_not_enough" } },
        { "instant training, short", 5, [](auto& t) { t.net.OnInstantTrain(10, t.Infantry(), 10, t.Busy()); }, { "gold_not_enough" } },
        { "heal, short", 500, [&](auto& t) { t.net.OnHeal(5202, t.Wounded({ { 10001, 5 } }), wanting()); }, { "gold_not_enough" } },
        { "instant heal, short", 4, [](auto& t) { t.net.OnInstantHeal(t.Wounded({ { 10001, 5 } }), 5, t.Busy()); }, { "gold_not_enough" } },
        { "heal an empty list still asks the gold", 500, [&](auto& t) { t.net.OnHeal(5202, &none, wanting()); }, { "gold_not_enough" } },
        { "heal no list, enough gold", 500, [](auto& t) { t.net.OnHeal(5202, nullptr, nullptr); }, {} },
        { "instant heal an empty list asks nothing", 0, [](auto& t) { t.net.OnInstantHeal(&none, 5, t.Busy()); }, {} },
        { "instant heal no list", 0, [](auto& t) { t.net.OnInstantHeal(nullptr, 5); }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerVO->gold = c.gold;
        journal->lines.clear();
        EXPECT_EQ(SentBy([&] { c.call(*this); }), std::vector<int32_t> {});
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.empty());
    }
}

}
}

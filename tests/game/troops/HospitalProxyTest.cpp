// The hospital's wounded troops and the troop toasts.
#include "core/services/Service.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

class HospitalProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& p : std::initializer_list<ZR::MVC::ProxyPtr> { city, hospital, troops, player })
            facade.RegisterProxy(p);
        gametest::RegisterToasts(toasts);
        facade.RegisterMediator(names);
        player->playerVO->name = "DevLord";
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
    }
    std::string Held() const
    {
        std::string text;
        for (const auto& t : hospital->hospitalTroops)
            text += (text.empty() ? "" : " ") + std::to_string(t->type_id()) + "=" + std::to_string(t->hold_count);
        return text;
    }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<HospitalProxy> hospital { std::make_shared<HospitalProxy>() };
    std::shared_ptr<TroopProxy> troops { std::make_shared<TroopProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "updateTroops", "updateHospitalTroops" }) };
};

TEST_F(HospitalProxyTest, WoundedCountsSetAddOrRemoveTheirTypeAndAlwaysAnnounceTheHospital)
{
    struct Case {
        const char* name;
        std::optional<HospitalProxy::Counts> counts;
        const char* held;
    };
    const Case cases[] = {
        { "new types", HospitalProxy::Counts { { "10001", 5 }, { "10002", 2 } }, "10001=5 10002=2" },
        { "a count changed, one healed", HospitalProxy::Counts { { "10001", 3 }, { "10002", 0 } }, "10001=3" },
        { "a bad key skipped", HospitalProxy::Counts { { "ten", 9 } }, "10001=3" },
        { "absent: nothing changes", std::nullopt, "10001=3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        names->seen.clear();
        hospital->SeedHospital(c.counts);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(names->seen, (std::vector<std::string> { "updateTroops", "updateHospitalTroops" }));
    }
    EXPECT_EQ(hospital->GetHospitalTroop(10001)->troop, city->troops.at(10001)) << "bound to the city's troop record";
}

TEST_F(HospitalProxyTest, TheToastsNameTheCountTheTroopAndThePlayer)
{
    hospital->showHospitalFinishToaster(0);
    hospital->showHospitalFinishToaster(3);
    troops->ShowTrainFinishToaster({ 10001, 12 });
    troops->ShowDismissToaster(50001, 4);
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.hospital.heal_finished count=3 | ico_hospital | 0.000000",
                                   "toaster.troop.finished num=12 playername=DevLord troopname=troops.10001.name | common_tanhao | 0.000000",
                                   "toaster.troop.dismiss num=4 playername=DevLord troopname=troops.50001.name | common_tanhao | 0.000000" }));
}

}

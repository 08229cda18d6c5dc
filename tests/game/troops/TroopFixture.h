/*
 * Sets up proxies over unit and buff tables given as text, so that troop code can be tested
 * without a running game. A derived test calls Start first, which fills the tables, registers the
 * proxies with the facade and names the player. AddBuff and March then add bonuses and troops away
 * from the city, both dated from one fixed time. TearDown clears the service and the facade again,
 * because both are global and outlive a single test.
 */
#pragma once
// The troop models over a small unit table: the city, the property calculator with its
// buffs, the player and the toasts.
#include "tests/game/ItemBuffs.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace trooptest {

inline constexpr int32_t NOW = 1'700'000'000;

class TroopFixture : public ::testing::Test {
protected:
    // units: the unit table's text; buffs: the buff rows after the header.
    void Start(const std::string& units, const std::string& buffRows = "")
    {
        testsupport::EmptyFacade();
        // One second before NOW, so an end time counted from NOW still lies ahead: a march has 601
        // s left and a buff 3601 s.
        Settings::SetServerTime(NOW - 1);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        gds->SetGDSText(GDS::GDS_units_levels, units);
        // The header is added here, so a test passes bare rows; with no rows the table is still
        // valid and merely empty.
        gds->SetGDSText(GDS::GDS_buffs, "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n" + buffRows);
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, properties, buffs, player, troopProxy, hospital })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        player->playerVO->name = "DevLord";
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
    }
    void AddBuff(int64_t id) { gametest::AddItemBuff(*buffs, *properties, id, NOW + 3600); }
    // A march job carrying troops (a JSON object of type id texts to counts).
    void March(int64_t id, int32_t status, const std::string& troops)
    {
        // The job's status decides whether its troops count as away: the record tests use 1 for a
        // busy march and 0 for one that is skipped.
        ZRServer::ApiJobVO job;
        job.id = id;
        job.type = static_cast<int32_t>(WorkerType::MARCH);
        job.end_time = NOW + 600;
        job.status = status;
        job.content = { { "troops", boost::json::parse(troops) } };
        city->SeedWorker(job, false);
    }
    static std::string TypesOf(const std::vector<ZRClient::TroopPtr>& list)
    {
        // Keeps the list's order and repeats, so a comparison checks those too: 50 of type 101 and
        // 30 of type 103 read "101x50 103x30".
        std::string text;
        for (const auto& t : list)
            text += (text.empty() ? "" : " ") + std::to_string(t->type_id) + "x" + std::to_string(t->count);
        return text;
    }

    // Declared first because members are built in this order and destroyed in reverse, so the
    // application exists before the proxies and outlives them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<TroopProxy> troopProxy { std::make_shared<TroopProxy>() };
    std::shared_ptr<HospitalProxy> hospital { std::make_shared<HospitalProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
};

}

// Jobs as the server sends them (one record or a list), seeded into the city one at a
// time; every derived value of each held record is read, and the payload rules hold.
#include "fuzz/FuzzTarget.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include <boost/json/parse.hpp>
#include <memory>
#include <vector>

namespace {

// The player gets id 7 and alliance 70, so jobs in the input can name the player's own ids or
// foreign ones. The time is fixed to keep runs repeatable.
void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto player = std::make_shared<PlayerProxy>();
    player->playerVO->id = 7;
    player->playerVO->setAllianceID(70);
    facade.RegisterProxy(player);
    facade.RegisterProxy(std::make_shared<CityProxy>());
    Settings::SetServerTime(1'700'000'000);
}

void Check(const ZRClient::Worker& w)
{
    fuzz::Check(w.Lefttime() >= 0, "time left below 0");
    fuzz::Check(w.RallyLefttime() >= 0, "rally time left below 0");
    fuzz::Check(!w.hospitalWorker || w.HaveHospitalTroops(), "a healing payload without its troop list");
    fuzz::Check(!w.uid().empty(), "no key text");
    (void)w.percent();
    (void)w.duration();
    (void)w.LeftTime2Gold();
    (void)w.workerico();
    (void)w.ReachEndTime();
    (void)w.IsFinish();
    // Two calls in a row must give the same building record, so callers may compare or keep it.
    if (w.buildingWorker)
        fuzz::Check(w.buildingWorker->Building() == w.buildingWorker->Building(), "the building record made twice");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built at the first input and kept for the life of the process.
    static const bool world = (MakeWorld(), true);
    (void)world;
    boost::json::error_code ec;
    const auto body = boost::json::parse(fuzz::Text(data, size), ec);
    if (ec)
        return 0;
    std::vector<ZRServer::ApiJobVO> jobs;
    ZR::Json::ReadContext ctx;
    // An array is read as a list of jobs. Anything else is read into one default job added
    // beforehand, so even a bare number leads to one seeded job.
    if (body.is_array())
        ZR::Json::Read(body, jobs, ctx);
    else
        ZR::Json::Read(body, jobs.emplace_back(), ctx);
    auto city = CityProxy::Instance();
    // The city lives on between runs, so its lists are emptied before each seeding.
    city->City.workers.clear();
    city->City.buildings.clear();
    for (const auto& job : jobs) {
        city->SeedWorker(job, false);
        // A job need not end up held, so the rule is checked just for a job the city can find
        // again, and for healing jobs that came with content.
        if (auto held = city->City.FindWorker(job.id, job.type); held && !job.content.empty() && job.type == static_cast<int32_t>(WorkerType::HOSPITAL))
            fuzz::Check(held->HaveHospitalTroops(), "a healing job with content has no troop list");
    }
    for (const auto& w : city->City.workers)
        Check(*w);
    // CheckWorkers may change the held jobs, so the list is walked afresh afterwards and the same
    // rules are checked again.
    city->CheckWorkers();
    for (const auto& w : city->City.workers)
        Check(*w);
    return 0;
}

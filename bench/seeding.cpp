// Seeding the server's long lists into the models, from the read reply to the records:
// troops, traps, wounded, buildings (with their effect sources), jobs, items, buffs,
// equipment, dragons and view points, each at 1,000, 10,000 and 100,000 entries into an
// empty model. After the runs a table gives each list's cost per entry and its growth
// from 1,000 to 100,000 entries; a seeding that walks its list per entry grows with the
// list, one that stays linear stays near 1x (the goal: within 1.5x).
// The static tables are the tests' small fixture copies, the item table made to hold
// every item seeded.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerType.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/HospitalProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/DragonRecords.h"
#include "net/records/MapRecords.h"
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

constexpr int32_t NOW = 1'767'000'000;
const int kSizes[] = { 1000, 10000, 100000 };

std::string Fixture(std::string_view table)
{
    std::ifstream in(std::filesystem::path(ZR_SOURCE_DIR) / "tests/support/fixtures/GDS" / (std::string(table) + ".csv"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An item table of n rows, ids from 10001 on.
std::string Items(int n)
{
    std::string text = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG_PRICE,STORE_PRICE,ALLIANCE_PRICE,UNLOCK_LEVEL,USEABLE,MULTIPLE_USE,LINK_FROM,LINK_NUM,HIDE_PACK\n";
    for (int i = 0; i < n; ++i)
        text += std::to_string(10001 + i) + ",101,1000,item.food." + std::to_string(i) + ",Textures/Item/food,,100,80,0,1,1,1,,0,0\n";
    return text;
}

// The static tables, built once a size (the item table is as long as the inventory).
std::shared_ptr<GDSManager> Tables(int n)
{
    static std::map<int, std::shared_ptr<GDSManager>> made;
    auto& gds = made[n];
    if (!gds) {
        gds = std::make_shared<GDSManager>();
        for (std::string_view table : { GDS::GDS_building_levels, GDS::GDS_buffs, GDS::GDS_equip, GDS::GDS_equip_class })
            gds->SetGDSText(table, Fixture(table));
        gds->SetGDSText(GDS::GDS_items, Items(n));
        gds->GetItemGDS(0);
        gds->buildingLevelGDS();
        gds->buffGDS();
        gds->equipmentBuffGDS();
        gds->equipmentGDS();
    }
    return gds;
}

// The models a login seeds, empty, with the player.
struct Models {
    explicit Models(int n)
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllProxy();
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { Tables(n), player, city, properties, hospital, items, buffs, equip, dragons, fog })
            facade.RegisterProxy(proxy);
        player->playerVO->id = 1001;
    }
    ~Models() { ZR::MVC::Facade::Instance().RemoveAllProxy(); }
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<HospitalProxy> hospital { std::make_shared<HospitalProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
};

ZR::IdCounts Counts(int n, int first)
{
    ZR::IdCounts counts;
    for (int i = 0; i < n; ++i)
        counts.AppendUnordered(std::to_string(first + i)) = 1 + i % 500;
    counts.Arrange();
    return counts;
}

// Building level fixture types with rows at level 1.
constexpr int32_t BUILDING_TYPES[] = { 5, 6, 7, 8 };

// One list: what the reply holds (made once a size) and the seeding of it.
struct List {
    const char* name;
    std::function<std::function<void(Models&)>(int n)> make;
    // Seeded before the timed one (the wounded need their troops).
    std::function<void(Models&, int n)> before;
};

const std::vector<List>& Lists()
{
    static const std::vector<List> lists {
        { "troops", [](int n) { return [c = Counts(n, 100000)](Models& m) { m.city->SeedTroops(c); }; }, {} },
        { "traps", [](int n) { return [c = Counts(n, 500000)](Models& m) { m.city->SeedTraps(c); }; }, {} },
        { "wounded", [](int n) { return [c = Counts(n, 100000)](Models& m) { m.hospital->SeedHospital(c); }; },
            [](Models& m, int n) { m.city->SeedTroops(Counts(n, 100000)); } },
        { "buildings",
            [](int n) {
                std::vector<ZRServer::ApiBuildingVO> list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    auto& b = list[static_cast<size_t>(i)];
                    b.building_id = 4294967296LL + i;
                    b.type_id = BUILDING_TYPES[i % 4];
                    b.level = 1;
                    b.slot = i;
                    b.status = 1;
                }
                return [list](Models& m) { m.city->SeedBuildings(list); };
            },
            {} },
        { "jobs",
            [](int n) {
                std::vector<ZRServer::ApiJobVO> list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    auto& j = list[static_cast<size_t>(i)];
                    j.id = 5000000 + i;
                    j.type = static_cast<int32_t>(WorkerType::RESEARCH);
                    j.start_time = NOW;
                    j.end_time = NOW + 600 + i;
                    j.status = 1;
                }
                return [list](Models& m) { m.city->SeedWorkers(list); };
            },
            {} },
        { "items", [](int n) { return [c = Counts(n, 10001)](Models& m) { m.items->SeedPlayerItems(c); }; },
            [](Models&, int) { engine::PlayerPrefs::DeleteAll(); } },
        { "buffs",
            [](int n) {
                std::vector<ZRServer::ApiBuffVO> list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    auto& b = list[static_cast<size_t>(i)];
                    b.buff_id = 30001 + i % 2;
                    b.type = 1000 + i;
                    b.start_time = NOW;
                    b.end_time = NOW + 3600;
                    b.status = 1;
                }
                return [list](Models& m) { m.buffs->SeedPlayerBuffs(list); };
            },
            {} },
        { "equipment",
            [](int n) {
                EquipProxy::EquipList list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    auto& e = list[static_cast<size_t>(i)];
                    e.id = 9000000 + i;
                    e.e_type_id = i % 2 ? 101 : 106;
                    e.status = 1;
                }
                return [list](Models& m) { m.equip->InitPlayerEquip(list); };
            },
            {} },
        { "dragons",
            [](int n) {
                std::vector<ZRServer::DragonInfoApi> list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i)
                    list[static_cast<size_t>(i)].dragon_type = 1 + i;
                return [list](Models& m) { m.dragons->SeedDragon(list, false); };
            },
            {} },
        { "view points",
            [](int n) {
                std::vector<ZRServer::ApiMapViewPoint> list(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    auto& v = list[static_cast<size_t>(i)];
                    v.type = 1 + i % 3;
                    v.x = i % 800;
                    v.y = i / 800;
                    v.radius = 3;
                }
                return [list](Models& m) { m.fog->SeedViewPoints(list, false); };
            },
            {} },
    };
    return lists;
}

// Each iteration seeds the list into fresh models; only the seeding is timed.
void Seed(benchmark::State& state, const List& list, int n)
{
    engine::Application app(engine::Clock::Mode::Manual);
    Settings::SetServerTime(NOW);
    const auto seed = list.make(n);
    // ns the seeding took.
    auto once = [&] {
        Models models(n);
        if (list.before)
            list.before(models, n);
        const double start = Now();
        seed(models);
        return Now() - start;
    };
    // Once untimed, so that the first list's small run does not pay for cold code and an
    // empty allocator.
    once();
    std::vector<double> ns;
    for (auto _ : state) {
        ns.push_back(once());
        state.SetIterationTime(ns.back() / 1e9);
    }
    state.counters["ns_per_entry"] = Median(ns) / n;
}

// The console output, then one line a list: ns an entry at each size and the growth.
class GrowthReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                if (auto it = run.counters.find("ns_per_entry"); it != run.counters.end())
                    m_perEntry[run.run_name.function_name] = it->second.value;
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-12s %12s %12s %12s %14s\n", "list", "ns/entry 1k", "10k", "100k", "100k / 1k");
        for (const auto& list : Lists()) {
            std::vector<double> at;
            for (int n : kSizes)
                at.push_back(Find(Name(list, n)));
            if (at.front() <= 0)
                continue;
            std::printf("%-12s %12.1f %12.1f %12.1f %13.2fx\n", list.name, at[0], at[1], at[2], at[2] > 0 ? at[2] / at[0] : 0.0);
        }
    }

    static std::string Name(const List& list, int n) { return std::string("Seed/") + list.name + "/" + std::to_string(n); }

private:
    double Find(const std::string& name) const
    {
        auto it = m_perEntry.find(name);
        return it == m_perEntry.end() ? 0 : it->second;
    }
    std::map<std::string, double> m_perEntry;
};

}

int main(int argc, char** argv)
{
    // Freed memory stays with the process: otherwise the allocator hands the large runs'
    // pages back between iterations and only they pay the kernel's first touch again, while
    // the small runs reuse warm memory.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    // The new-item marks go to a preference store of the bench's own.
    const auto data = std::filesystem::temp_directory_path() / ("zr-bench-seeding-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Paths::SetPersistentDataPath(data.string());
    for (const auto& list : Lists())
        for (int n : kSizes)
            benchmark::RegisterBenchmark(GrowthReporter::Name(list, n).c_str(), [&list, n](benchmark::State& s) { Seed(s, list, n); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                // The largest lists run a few times too, for a median of several.
                ->MinTime(benchsupport::Smoke() ? 0.01 : n >= 100000 ? 1.0 : 0.2);
    GrowthReporter reporter;
    const int status = benchsupport::Run(argc, argv, reporter);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}

// The property calculator's bonus of one property over the effect table of a late-game
// player (some 2000 entries, worn equipment among them), against a bare map lookup and
// sum over the same data.
#include "content/tables/EquipTables.h"
#include "core/mvc/Facade.h"
#include "game/equip/EquipProxy.h"
#include "game/property/PropertyProxy.h"
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

using Source = PropertySourceConstants;
using P = PropertyConstants;

constexpr int32_t PROPERTIES = 56;
constexpr int32_t PIECES = 6;

// Sixty properties from the troop, resource, speed and equipment families.
int32_t PropertyAt(int32_t i)
{
    static const int32_t ids[] = { 201001, 201002, 201003, 201004, 201101, 201102, 201103, 201104, 201201, 201202, 201203, 201204, 201301, 201302,
        201303, 201304, 201401, 201402, 201403, 201404, 301001, 301002, 301003, 301004, 301005, 301006, 301007, 301014, 301024, 301034, 301044,
        301101, 301102, 301103, 301201, 301202, 301203, 301301, 301302, 301303, 301401, 301402, 301403, 401001, 401002, 401003, 401005, 401006,
        501001, 501002, 601001, 602001, 602002, 602003, 602007, 801004 };
    return ids[i];
}

// The table a late-game player builds: per property 15 research levels, 10 buildings, 5
// skills, a buff and the six worn pieces, percent and absolute alternating.
struct LateGame {
    LateGame()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(properties);
        facade.RegisterProxy(equip);
        for (int32_t slot = 1; slot <= PIECES; ++slot) {
            auto piece = std::make_shared<ZRClient::EquipVO>();
            piece->PlayerEquipID = 9000 + slot;
            piece->equipmentGDS = std::make_shared<EquipClassGDS>();
            piece->equipmentGDS->EQUIP_TYPE = slot;
            piece->isEquiped = true;
            equip->playerEquips.push_back(piece);
        }
        for (int32_t i = 0; i < PROPERTIES; ++i) {
            const int32_t property = PropertyAt(i);
            auto add = [&](Source source, int64_t id, int32_t n) {
                const float effect = static_cast<float>(property * 10 + (n % 2));
                const float value = static_cast<float>(1 + n % 7);
                properties->effectDic[property][static_cast<int32_t>(source)][id] = { 1, effect, value };
                bare[property][static_cast<int32_t>(source)][id] = { 1, effect, value };
                ++entries;
            };
            for (int32_t n = 0; n < 15; ++n)
                add(Source::RESEARCH, 5000 + n, n);
            for (int32_t n = 0; n < 10; ++n)
                add(Source::BUILDING, 100 + n, n);
            for (int32_t n = 0; n < 5; ++n)
                add(Source::SKILL, 1000 + n, n);
            add(Source::BUFF, 70000 + i, i);
            for (int32_t n = 1; n <= PIECES; ++n)
                add(Source::EQUITMENT, 9000 + n, n);
        }
    }
    ~LateGame()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(PropertyProxy::NAME);
        facade.RemoveProxy(EquipProxy::NAME);
    }

    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::map<int32_t, std::map<int32_t, std::map<int64_t, PropertyProxy::EffectEntry>>> bare;
    int64_t entries { 0 };
};

LateGame& Table()
{
    static LateGame table;
    return table;
}

void GetProperty1(benchmark::State& state, P property)
{
    auto& table = Table();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.properties->GetProperty1(property, 1000.0f));
    state.counters["entries"] = static_cast<double>(table.entries);
}

// Attack: 37 entries, six of them worn pieces amplified by the slot and general bonuses.
void BM_GetProperty1_Attack(benchmark::State& state) { GetProperty1(state, P::TROOP_ATTACK); }
// Wood income: its own entries and the resource income's.
void BM_GetProperty1_WoodIncome(benchmark::State& state) { GetProperty1(state, P::WOOD_INCOME); }
// A property without entries.
void BM_GetProperty1_Empty(benchmark::State& state) { GetProperty1(state, P::TROOP_UPKEEP); }

// The bare library: the property's maps walked, both kinds summed, the plain formula.
template <typename Map>
float BareSum(const Map& map, int32_t property)
{
    float percent = 0, absolute = 0;
    const auto it = map.find(property);
    if (it == map.end())
        return 1000.0f;
    for (const auto& [kind, sources] : it->second)
        for (const auto& [id, entry] : sources)
            (static_cast<int32_t>(entry[1]) % 2 == 0 ? percent : absolute) += entry[2];
    return 1000.0f + 1000.0f * percent * 0.01f + absolute;
}

void BM_BareStdMap_Attack(benchmark::State& state)
{
    auto& table = Table();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareSum(table.bare, 301001));
}

void BM_BareUnorderedMap_Attack(benchmark::State& state)
{
    auto& table = Table();
    const auto& map = table.properties->effectDic;
    for (auto _ : state)
        benchmark::DoNotOptimize(BareSum(map, 301001));
}

}

BENCHMARK(BM_GetProperty1_Attack);
BENCHMARK(BM_GetProperty1_WoodIncome);
BENCHMARK(BM_GetProperty1_Empty);
BENCHMARK(BM_BareStdMap_Attack);
BENCHMARK(BM_BareUnorderedMap_Attack);

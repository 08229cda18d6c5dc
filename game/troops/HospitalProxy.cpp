/*
 * Keeps the list of wounded troops and answers questions about it. SeedHospital merges incoming
 * counts into the list through SeedCounts and then announces the change, on which the healing
 * dialog rebuilds itself. The other methods read the list, sort it in place, or work out from
 * given stocks how many troops of a type can be healed.
 */
#include "game/troops/HospitalProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "core/utils/SeedIndex.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include "game/troops/TroopProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_set>

// With no counts given, both notifications still go out; if SeedCounts fails, neither does.
void HospitalProxy::SeedHospital(const std::optional<Counts>& counts)
{
    if (counts && !SeedCounts(*counts))
        return;
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
    DefaultNotication::Send(DefaultNotication::UPDATE_HOSPITAL_TROOPS);
}

// Merges counts into the list: a count below 1 removes the type, another count sets or adds it,
// and types not named stay. With 50 of type 1 and 20 of type 2 held, the counts 1: 0 and 3: 15
// leave 20 of type 2 and 15 of type 3.
bool HospitalProxy::SeedCounts(const Counts& counts)
{
    auto city = CityProxy::Instance();
    // The wounded and the city's troops are found through indexes; the healed ones leave
    // the list in one sweep at the end, nothing reading it meanwhile.
    const auto typeOf = [](const ZRClient::HospitalTroopVO& t) { return t.type_id(); };
    // The index holds raw pointers. They stay valid while the vector grows, because the records
    // live on the heap and none is erased before the sweep.
    ZR::SeedIndex<int32_t, ZRClient::HospitalTroopVO*> held(hospitalTroops, typeOf, counts.size());
    // The troops by their place in the city's list plus one, which is not changed meanwhile.
    std::optional<ZR::SeedIndex<int32_t, size_t>> troops;
    // Storing the place plus one leaves 0 free to mean that the city has no such troop.
    if (city) {
        const auto& list = city->City.troops;
        troops.emplace(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i])
                troops->Added(list[i]->type_id, i + 1);
    }
    std::unordered_set<const ZRClient::HospitalTroopVO*> healed;
    // Gives no type for a record marked as healed, so a record must be put into healed before
    // held.Removed is called with this function.
    const auto typeIfKept = [&](const ZRClient::HospitalTroopVO& t) { return healed.count(&t) ? std::nullopt : std::optional<int32_t>(t.type_id()); };
    const auto sweep = [&] {
        if (!healed.empty())
            std::erase_if(hospitalTroops, [&](const Wounded& t) { return t && healed.count(t.get()); });
    };
    for (const auto& [key, count] : counts) {
        // On a key that does not parse, the sweep still runs before returning, so types already
        // marked as healed leave the list; counts applied earlier stay.
        const auto typeId = ParseIdText<int32_t>(key);
        if (!typeId) {
            ZRLog::PrintfError("HospitalProxy: a wounded count under \"" + key + "\", not a type id; the rest of the list is not applied");
            sweep();
            return false;
        }
        auto* const found = held.Find(*typeId);
        if (count < 1) {
            if (found) {
                healed.insert(found);
                held.Removed(*typeId, found, hospitalTroops, typeIfKept);
            }
            continue;
        }
        if (found) {
            found->hold_count = count;
            continue;
        }
        const size_t place = troops ? troops->Find(*typeId) : 0;
        auto troop = place ? city->City.troops[place - 1] : nullptr;
        if (!troop)
            ZRLog::PrintfError("HospitalProxy: wounded troop type " + std::to_string(*typeId) + " has no troop record in the city");
        // The type id is passed beside the troop because the troop may be null.
        auto record = std::make_shared<ZRClient::HospitalTroopVO>(std::move(troop), *typeId);
        record->hold_count = count;
        held.Added(*typeId, record.get());
        hospitalTroops.push_back(std::move(record));
    }
    sweep();
    return true;
}

// Searches from the front and returns the first match, or null if the type is not held.
HospitalProxy::Wounded HospitalProxy::GetHospitalTroop(int32_t typeId) const
{
    const auto it = std::find_if(hospitalTroops.begin(), hospitalTroops.end(), [&](const auto& t) { return t && t->type_id() == typeId; });
    return it != hospitalTroops.end() ? *it : nullptr;
}

// Reorders the proxy's own list, so later readers see the sorted order too.
void HospitalProxy::SortHospitalTroops() { TroopProxy::SortTroopList(hospitalTroops); }

// Summed in 64 bits and clamped, so a very large total does not wrap.
int32_t HospitalProxy::getWoundedTroopCount() const
{
    const int64_t sum = std::accumulate(hospitalTroops.begin(), hospitalTroops.end(), int64_t { 0 }, [](int64_t s, const auto& t) { return s + (t ? t->hold_count : 0); });
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Finds the scarcest stock: 1,000 food at 30 each allows 33 and 500 wood at 20 allows 25, so the
// answer is 25. A cost of 0 sets no limit, and with no costs at all the result is MAX_HEAL_COUNT.
// An empty stock that is needed gives 0.
int64_t HospitalProxy::canHealTroopCount(int64_t food, int64_t wood, int64_t stone, int64_t ore, int64_t item, const ZRClient::HospitalTroopVO& vo)
{
    const std::array<std::pair<int64_t, int64_t>, 5> stocks { { { food, vo.cost_food_heal() }, { wood, vo.cost_wood_heal() },
        { stone, vo.cost_stone_heal() }, { ore, vo.cost_ore_heal() }, { item, vo.cost_training_stone_heal() } } };
    int64_t n = MAX_HEAL_COUNT;
    for (const auto& [stock, cost] : stocks)
        // The one quotient that overflows is no limit at all.
        if (cost != 0 && !(cost == -1 && stock == std::numeric_limits<int64_t>::min()))
            n = std::min(n, stock / cost);
    return n;
}

// Builds new troop records from the held counts, so changing their counts does not alter the
// hospital's list. Their city pointer refers to the proxy's own city, or is null without one.
std::vector<ZRClient::TroopPtr> HospitalProxy::getWoundedTroopVOList() const
{
    auto city = CityProxy::Instance();
    std::vector<ZRClient::TroopPtr> list;
    for (const auto& entry : hospitalTroops) {
        if (!entry)
            continue;
        auto troop = std::make_shared<ZRClient::TroopVO>();
        troop->city = city ? &city->City : nullptr;
        troop->type_id = entry->type_id();
        troop->status = ZRClient::TroopVO::WOUNDED_STATUS;
        troop->count = entry->hold_count;
        list.push_back(std::move(troop));
    }
    return list;
}

// A count below 1 shows nothing.
void HospitalProxy::showHospitalFinishToaster(int32_t count)
{
    if (count < 1)
        return;
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(HEAL_FINISHED_TOAST, { { "count", std::to_string(count) } }), std::string(HEAL_FINISHED_ICON), 0);
}

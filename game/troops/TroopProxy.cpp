/*
 * Gathers troop records from the city model and its marches, and offers pricing, ordering and
 * toasts for them. FindTroopListByType starts from the city's own records and merges in what
 * GetOutSideTroops reads from busy march jobs, so its result mixes shared records with new ones.
 * The rest keeps no state and looks up the city, player or toaster at each call.
 */
#include "game/troops/TroopProxy.h"
#include "core/logging/ZRLog.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <string>

ZRClient::TroopPtr TroopProxy::GetTroopVOById(int32_t troopType)
{
    auto troop = std::make_shared<ZRClient::TroopVO>();
    troop->type_id = troopType;
    return troop;
}

std::vector<ZRClient::TroopPtr> TroopProxy::FindTroopListByType(TroopTypeConstants troopType)
{
    std::vector<ZRClient::TroopPtr> list;
    if (auto city = CityProxy::Instance())
        for (const auto& troop : city->City.troops)
            if (troop && troop->TroopType() == troopType) {
                // These are the city's own records, so the total is reset before marches are
                // added. With 100 at home and 30 away it becomes 130 on every call; without the
                // reset the second call would give 160.
                troop->totalCount = troop->count;
                list.push_back(troop);
            }
    for (const auto& away : GetOutSideTroops()) {
        if (away->TroopType() != troopType)
            continue;
        // The search also finds records added by this loop. For a type only away, a first march of
        // 20 adds its record and a second of 15 raises that total to 35.
        const auto held = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->type_id == away->type_id; });
        if (held == list.end()) {
            away->totalCount = away->count;
            list.push_back(away);
        } else
            (*held)->totalCount += away->count;
    }
    return list;
}

float TroopProxy::ShortResourcesGold(int64_t food, int64_t wood, int64_t stone, int64_t ore)
{
    auto player = PlayerProxy::Instance();
    // Clamped at zero so that a surplus of one resource cannot lower the price of another: 500
    // needed with 800 held counts as 0, not -300. Without a player the whole need is priced.
    const auto shortOf = [](int64_t needed, int64_t have) { return std::max<int64_t>(needed - have, 0); };
    float gold = Utils::res2Gold("Food", shortOf(food, player ? player->Food() : 0));
    gold += Utils::res2Gold("Wood", shortOf(wood, player ? player->Wood() : 0));
    gold += Utils::res2Gold("Stone", shortOf(stone, player ? player->Stone() : 0));
    gold += Utils::res2Gold("Ore", shortOf(ore, player ? player->Ore() : 0));
    return gold;
}

std::vector<ZRClient::TroopPtr> TroopProxy::GetOutSideTroops()
{
    std::vector<ZRClient::TroopPtr> away;
    auto city = CityProxy::Instance();
    if (!city)
        return away;
    for (const auto& job : city->GetMarchWorkers()) {
        // Idle jobs and jobs without march data or a troop map carry nothing to count.
        if (!job || !job->isBusy() || !job->marchWorker || !job->marchWorker->troops)
            continue;
        for (const auto& [key, count] : *job->marchWorker->troops) {
            // The map is keyed by the type id as text; a key that does not parse loses only its
            // own entry.
            const auto typeId = ParseIdText<int32_t>(key);
            if (!typeId) {
                ZRLog::PrintfWarning("TroopProxy: a march troop under \"" + key + "\", not a type id; skipped");
                continue;
            }
            auto troop = GetTroopVOById(*typeId);
            // The record points at the city's model without owning it, so it must not be used
            // after that city is gone.
            troop->city = &city->City;
            troop->count = count;
            away.push_back(std::move(troop));
        }
    }
    return away;
}

namespace {

// Archers and cavalry trade places: infantry, cavalry, archers, chariots, traps.
int32_t Rank(int32_t type)
{
    if (type == static_cast<int32_t>(TroopTypeConstants::RANGE))
        return static_cast<int32_t>(TroopTypeConstants::STABLES);
    if (type == static_cast<int32_t>(TroopTypeConstants::STABLES))
        return static_cast<int32_t>(TroopTypeConstants::RANGE);
    return type;
}

}

int32_t TroopProxy::SortRules(const ZRClient::TroopVO& t1, const ZRClient::TroopVO& t2)
{
    // A negative result puts t1 first: level 3 against level 1 gives -1. SortTroopList relies on 0
    // for equal ranks, since std::sort needs a strict order.
    const int32_t l1 = t1.Level(), l2 = t2.Level();
    if (l1 != l2)
        return l1 > l2 ? -1 : 1;
    const int32_t r1 = Rank(t1.Type()), r2 = Rank(t2.Type());
    if (r1 == r2)
        return 0;
    return r1 < r2 ? -1 : 1;
}

void TroopProxy::ShowTrainFinishToaster(const ZRClient::TroopWorker& trainworker) { Show(TRAIN_FINISHED_TOAST, trainworker.t_type, trainworker.t_count); }

void TroopProxy::ShowDismissToaster(int32_t t_type, int32_t t_count) { Show(DISMISS_TOAST, t_type, t_count); }

void TroopProxy::Show(std::string_view key, int32_t type, int32_t count)
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    // With no player the name is left empty and the toast still appears; with no toaster nothing
    // is shown.
    auto player = PlayerProxy::Instance();
    const std::string text = ZR::Translate(key, { { "playername", player ? player->Name().Markup() : std::string() },
        { "num", std::to_string(count) }, { "troopname", GetTroopVOById(type)->name() } });
    toaster->ShowToaster(text, std::string(TOAST_ICON), 0);
}

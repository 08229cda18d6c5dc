#pragma once
#include "core/mvc/Proxy.h"
#include "content/tables/TroopTypeConstants.h"
#include "game/troops/TroopVO.h"
#include "game/troops/TroopWorker.h"
#include <cstdint>
#include <memory>
#include <algorithm>
#include <string_view>
#include <vector>

// The troop screens' model service: a family's records from the city and its marches,
// the sort of troop lists, bare records by type id and the two troop toasts. The city
// model holds the counts.
class TroopProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "TroopProxy";
    static constexpr std::string_view TRAIN_FINISHED_TOAST = "toaster.troop.finished";
    static constexpr std::string_view DISMISS_TOAST = "toaster.troop.dismiss";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    TroopProxy() : Proxy(NAME) { }
    static std::shared_ptr<TroopProxy> Instance() { return FindRegistered<TroopProxy>(NAME); }

    // A new record of that troop type id, nothing else set.
    static ZRClient::TroopPtr GetTroopVOById(int32_t troopType);
    // The city's records of the family in city order with totalCount = count plus what
    // each running march carries of their type; then a march's own record for a type
    // only away, with totalCount its count.
    static std::vector<ZRClient::TroopPtr> FindTroopListByType(TroopTypeConstants troopType);
    // New records of the troops on the busy marches, in job order, a type once a march.
    static std::vector<ZRClient::TroopPtr> GetOutSideTroops();
    // The gold for the food, wood, stone and ore the player lacks for these needs, summed
    // in that order.
    static float ShortResourcesGold(int64_t food, int64_t wood, int64_t stone, int64_t ore);
    // Higher Level first; then infantry, cavalry, archers, chariots, traps.
    static int32_t SortRules(const ZRClient::TroopVO& t1, const ZRClient::TroopVO& t2);
    // In place; records the rules rank equal may end in any order.
    template <typename Record>
    static void SortTroopList(std::vector<std::shared_ptr<Record>>& list);

    // "toaster.troop.finished" with the player's name, the count and the troop's name.
    void ShowTrainFinishToaster(const ZRClient::TroopWorker& trainworker);
    // The same with "toaster.troop.dismiss".
    void ShowDismissToaster(int32_t t_type, int32_t t_count);

private:
    void Show(std::string_view key, int32_t type, int32_t count);
};

template <typename Record>
void TroopProxy::SortTroopList(std::vector<std::shared_ptr<Record>>& list)
{
    // Null entries go last rather than being read.
    std::sort(list.begin(), list.end(), [](const std::shared_ptr<Record>& a, const std::shared_ptr<Record>& b) {
        if (!a || !b)
            return a && !b;
        return SortRules(*a, *b) < 0;
    });
}

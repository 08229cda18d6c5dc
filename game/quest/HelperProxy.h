#pragma once
#include "core/mvc/Proxy.h"
#include "game/city/Worker.h"
#include "game/quest/HelperVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The advice kinds, counted in this order from BUILDING to TRAP.
enum class HelperConstants : int32_t { NONE = 0, BUILDING = 1, RESEARCH = 2, TRAIN = 3, MARCH = 4, EQUIPMENT = 5, HOSPITAL = 6, TRAP = 7, MAX = 8 };

// The advice model: for each kind of work queue how many the city has and how many are
// busy, from the city's jobs and buildings. It keeps nothing; every call counts afresh.
class HelperProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "HelperProxy";
    static constexpr int32_t DEFAULT_OPEN_LEVEL = 3;
    static constexpr int32_t DEFAULT_ADVISER_TIME = 120;
    HelperProxy() : Proxy(NAME) { }
    static std::shared_ptr<HelperProxy> Instance() { return FindRegistered<HelperProxy>(NAME); }

    // The castle level from which the adviser is offered.
    static int32_t GetOpenLevel();
    // Seconds between two of the adviser's tips.
    static int32_t GetAdviserTime();
    // One row a kind that is not left out: the free rows, then the locked, then the full
    // ones, each by kind.
    static std::vector<ZRView::HelperVOPtr> GetHelperWorkers();
    // The rows neither locked nor full, in that order.
    static std::vector<ZRView::HelperVOPtr> GetFreeHelperWorkers();
    // The kind's building is missing: no college, no blacksmith, no training building.
    static bool IsLock(HelperConstants kind);
    // The idle queues over the kinds that are not left out.
    int32_t GetAvaliableCount() const;

    static bool IsFilterHelper(HelperConstants kind);
    static int32_t GetWorkerCount(HelperConstants kind);
    static int32_t GetWorkerBusyCount(HelperConstants kind, const std::vector<ZRClient::WorkerPtr>& busy);
    // The city's barracks, stables, ranges and chariot workshops.
    static int32_t GetTrainTypeBuilding();
    // Leads the player to where an idle queue of the kind can be used: a building to raise,
    // the college, a free training building, the map, the blacksmith, the hospital or the
    // walls. A kind whose building the city lacks leads nowhere.
    static void Goto(HelperConstants kind);
    // The city's busy jobs of the counted types.
    static std::vector<ZRClient::WorkerPtr> BusyJobs();
};

#include "core/map/TypeMaps.h"
#include <utility>

namespace Utils {

namespace {

using Row = std::pair<int32_t, int32_t>;

template <size_t N>
int32_t Lookup(const Row (&table)[N], int32_t key, int32_t fallback)
{
    for (const auto& [from, to] : table)
        if (from == key)
            return to;
    return fallback;
}

// TroopTypeConstants: BARRACKS 1, RANGE 2, STABLES 3, CHARIOT 4, TRAP 10.
// WorkerType: BARRACKS 41, RANGE 42, STABLES 43, CHAIOT 44, TRAP 45.
// BuildingConstants: NONE -2, WALLS 2, WATCHTOWER 3, DEPOT 4, BARRACKS 5, STABLES 6,
// RANGE 7, CHARIOT 8, FARM 16, LOGGINGCAMP 17, QUARRY 18, MINE 19.
constexpr int32_t kWorkerBarracks = 41;
constexpr int32_t kBuildingNone = -2;
constexpr int32_t kTroopBarracks = 1;

constexpr Row kTroopToWorker[] = { { 1, 41 }, { 2, 42 }, { 3, 43 }, { 4, 44 }, { 10, 45 } };
constexpr Row kWorkerToBuilding[] = { { 41, 5 }, { 42, 7 }, { 43, 6 }, { 44, 8 }, { 45, 2 } }; // traps are built at the wall
constexpr Row kBuffToBuilding[] = { { 11, 17 }, { 12, 16 }, { 13, 18 }, { 14, 19 } };
constexpr Row kBuildingToTroop[] = { { 2, 10 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 3 }, { 7, 2 }, { 8, 4 } };

// MarchSubType: REINFORCE 3, RESOURCEHELP 4, RALLY_JOIN 9; the rest are hostile.
constexpr std::pair<int32_t, const char*> kAlarmGlow[] = {
    { 3, "Effects/Textures/Glow_blue" },
    { 9, "Effects/Textures/Glow_blue" },
    { 4, "Effects/Textures/Glow_green" },
};
constexpr const char* kHostileGlow = "Effects/Textures/Glow_red";

}

int32_t TroopType2WorkerType(int32_t troopType) { return Lookup(kTroopToWorker, troopType, kWorkerBarracks); }
int32_t WorkerType2BuildingType(int32_t workerType) { return Lookup(kWorkerToBuilding, workerType, kBuildingNone); }
int32_t BuffType2BuildingType(int32_t buffType) { return Lookup(kBuffToBuilding, buffType, kBuildingNone); }
int32_t BuildingType2TroopType(int32_t buildingType) { return Lookup(kBuildingToTroop, buildingType, kTroopBarracks); }

std::string MarchType2AlarmColor(int32_t march_type)
{
    for (const auto& [type, path] : kAlarmGlow)
        if (type == march_type)
            return path;
    return kHostileGlow;
}

}

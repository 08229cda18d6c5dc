#pragma once
#include <cstdint>
#include <string>

// Translations between the code families of troops, timed jobs, buildings, buffs and
// marches (TroopTypeConstants, WorkerType, BuildingConstants, MarchSubType values).
namespace Utils {

// Troop type -> its training job type; BARRACKS (41) for any other.
int32_t TroopType2WorkerType(int32_t troopType);
// Training job type -> its building type; NONE (-2) for any other.
int32_t WorkerType2BuildingType(int32_t workerType);
// Resource-production buff -> the building that shows it; NONE (-2) for any other.
int32_t BuffType2BuildingType(int32_t buffType);
// Building type -> the troop type trained there; BARRACKS (1) for any other.
int32_t BuildingType2TroopType(int32_t buildingType);
// The texture path of the watchtower's alarm glow for an incoming march kind.
std::string MarchType2AlarmColor(int32_t march_type);

}

#include "game/city/City.h"

// The troop views are not built yet: the drill grounds show no troops and the hospitals
// no lights.
void City::UpdateDrillGroundTroops() { }
void City::UpdateHospitalLights() { }

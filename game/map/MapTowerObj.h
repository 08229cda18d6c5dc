#pragma once
#include "game/map/MapMonsterObj.h"

// A fog tower: a monster that no attack changes.
class MapTowerObj final : public MapMonsterObj {
public:
    void SetMonsterState(int32_t, int32_t, int32_t) override { }
    std::string_view TypeName() const override { return "MapTowerObj"; }
};

#pragma once
#include "game/map/MapMonsterObj.h"

// A fog tower: a monster that neither changes state nor moves.
class MapTowerObj final : public MapMonsterObj {
public:
    void SetMonsterState(int32_t, int32_t, int32_t) override { }
    void Move(int32_t, float, float) override { }
    std::string_view TypeName() const override { return "MapTowerObj"; }
};

#pragma once
#include "game/map/MapMonsterObj.h"

// A travelling merchant or a merchant station; so far only what the cell layers call.
class MapMerchantObj final : public MapMonsterObj {
public:
    std::string_view TypeName() const override { return "MapMerchantObj"; }
};

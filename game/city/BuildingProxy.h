#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/TroopTables.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Proxy.h"
#include "game/city/BuildingVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The building rules over the static tables; it keeps no state.
class BuildingProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BuildingProxy";
    BuildingProxy() : Proxy(NAME) { }
    static std::shared_ptr<BuildingProxy> Instance() { return FindRegistered<BuildingProxy>(NAME); }

    // The next troop a further level of the building unlocks: the first unit row of its
    // type that needs a higher level than it has; null when none.
    static std::shared_ptr<UnitsGDS> GetUnLockTroops(const ZRClient::BuildingVO& building);
    // The construct dialog's rules (BuildingProxyRules.cpp). NONE when the player holds
    // every resource the record's level costs, else the first short one in cost order.
    static ItemTypeConstants IsEnoughResource(const ZRClient::BuildingVO& obj);
    // The effects of that level row (the level clamped by the table); none without a row.
    static EffectMap GetEffectsByBuildingTypeAndLevel(int32_t type_id, int32_t level);
    // The sum of one property over the city's buildings of a type: of each building the
    // first effect whose property it is.
    static float GetBuildingsEffects(int32_t type_id, PropertyConstants property);
};

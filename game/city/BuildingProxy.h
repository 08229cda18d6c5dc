#pragma once
#include "content/tables/TroopTables.h"
#include "core/mvc/Proxy.h"
#include "game/city/BuildingVO.h"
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
};

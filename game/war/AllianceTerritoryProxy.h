#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}

// The alliance territory. So far what the map's cells ask of it; its buildings come with
// the territory screens.
class AllianceTerritoryProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryProxy";
    AllianceTerritoryProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceTerritoryProxy> Instance() { return FindRegistered<AllianceTerritoryProxy>(NAME); }

    // An alliance city among the map's cached territories stands on the cell's local
    // coordinate or next to it.
    bool IsInAllianceCityRange(const ZRClient::MapCellVO& cell) const;
};

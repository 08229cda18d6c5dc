#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The travelling merchant. Holds nothing yet: its goods come with the merchant screens.
class MapMerchantProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapMerchantProxy";
    MapMerchantProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapMerchantProxy> Instance() { return FindRegistered<MapMerchantProxy>(NAME); }
};

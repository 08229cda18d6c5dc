#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The gold store's catalogue. So far only its registration: the store's lists and prices
// come with the store views.
class StoreProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "StoreProxy";
    StoreProxy() : Proxy(NAME) { }
    static std::shared_ptr<StoreProxy> Instance() { return FindRegistered<StoreProxy>(NAME); }
};

#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The marches the watchtower sees coming. Holds nothing yet: the list comes with the tower.
class WatcherTowerProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "WatcherTowerProxy";
    WatcherTowerProxy() : Proxy(NAME) { }
    static std::shared_ptr<WatcherTowerProxy> Instance() { return FindRegistered<WatcherTowerProxy>(NAME); }
};

#pragma once
#include "core/mvc/Proxy.h"
#include <any>
#include <memory>
#include <string_view>

// The inventory model (game/items) as the network errors (net/transport/NetRTS) open its
// speed-up items. Its proxy implements it and is found through the facade under its name.
class IItemProxy {
public:
    static constexpr std::string_view NAME = "ItemProxy";
    virtual ~IItemProxy() = default;

    // The get-and-use data for the items of the second building queue (item type 420).
    virtual std::any getSecondBuildingJobItemData() = 0;

    static std::shared_ptr<IItemProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IItemProxy>(NAME); }
};

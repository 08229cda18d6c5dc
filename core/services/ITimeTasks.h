#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The reply records live in net/, above core: named here, never included.
namespace ZRServer {
struct ApiAllianceTaskVO;
struct GDSAllianceTaskVO;
}

// What the request catalogue hands to the quest model's timed lists (subsystem 13). The
// quest proxy implements it and is found through the facade under its name. List types:
// 1 alliance, 2 personal, 3 VIP.
class ITimeTasks {
public:
    static constexpr std::string_view NAME = "TaskProxy";
    virtual ~ITimeTasks() = default;

    // One refresh time serves all three lists; the type is not used.
    virtual void updateTimeTaskRefreshTime(int32_t time, int32_t type) = 0;
    // Rebuilds the list of that type from the server records and their static rows,
    // paired by index, leaving out records of status 2; sends nothing.
    virtual void initPlayerTimeTasks(const std::vector<ZRServer::ApiAllianceTaskVO>& list,
        const std::vector<ZRServer::GDSAllianceTaskVO>& gdsList, int32_t type)
        = 0;

    static std::shared_ptr<ITimeTasks> Instance() { return ZR::MVC::Proxy::FindRegistered<ITimeTasks>(NAME); }
};

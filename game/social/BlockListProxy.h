#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
class PlayerVO;
}

// The players the player blocked. Registered at start-up under "BlockList", not its
// class name.
class BlockListProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BlockList";
    BlockListProxy() : Proxy(NAME) { }
    static std::shared_ptr<BlockListProxy> Instance() { return FindRegistered<BlockListProxy>(NAME); }

    // Each entry sets only id, name, power and avatar.
    std::vector<std::shared_ptr<ZRClient::PlayerVO>> playerBlockList;

    // 13141 on the game server (channel 1: the player's own list, PkID the player's id):
    // the reply's "player" entries replace the list, then onComplete. An entry whose id
    // does not read is skipped.
    void OnGetBlackList(int32_t channel, int32_t subchannel, int32_t PkID, std::function<void()> onComplete = {});
};

#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player model (game/player) as the local file layout (core/storage/FileSystem) reads
// it. The player's proxy implements it and is found through the facade under its name.
class IPlayerProxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    virtual ~IPlayerProxy() = default;

    // The player's id (names the mail database folder).
    virtual int32_t playerId() const = 0;

    static std::shared_ptr<IPlayerProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IPlayerProxy>(NAME); }
};

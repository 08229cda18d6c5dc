#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The catalogue of server requests: one method per request, through which every feature
// talks to the game server. Each method builds the request's arguments, sends them with
// its code (NetRequest), and hands the decoded reply first to the models it concerns and
// then to the caller. The first proxy the model command registers; gone from a soft
// restart until the next start-up registers a fresh one.
class NetProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "NetProxy";

    NetProxy() : Proxy(NAME) { }
    // Null while none is registered.
    static std::shared_ptr<NetProxy> Instance() { return FindRegistered<NetProxy>(NAME); }

    // The troop counts (troop id text to count) of the heal request being built.
    std::map<std::string, int32_t> cureTroops;
};

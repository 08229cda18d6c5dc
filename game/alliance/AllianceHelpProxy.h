#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ZRClient {
class Worker;
}

// The alliance help list; so far its place in the facade, where start-up registers it,
// the request that refreshes it, and the help of one job of the player.
class AllianceHelpProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceHelpProxy";
    AllianceHelpProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceHelpProxy> Instance() { return FindRegistered<AllianceHelpProxy>(NAME); }

    // Asks for the help list of the player's alliance (16064); callback after the reply.
    void GetAllianceHelpList(std::function<void()> callback = {});
    // Help was already asked for the job, or the player has no alliance to ask.
    bool HaveSendHelp(const ZRClient::Worker& worker) const;
    // Asks the player's alliance for help with the job (16063); the reply seeds the job.
    void SendAllianceHelp(int64_t workerId, std::function<void()> callback = {}, std::function<void()> error = {});
};

#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include <string_view>

namespace ZRClient {
struct MarchLineVO;
class Worker;
}

// The player's marches. So far what the map's cells derive from them; the marches
// themselves come with the map actions.
class MarchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MarchProxy";
    MarchProxy() : Proxy(NAME) { }
    static std::shared_ptr<MarchProxy> Instance() { return FindRegistered<MarchProxy>(NAME); }

    // Rally notices for the message display: shown at once once in play, queued before;
    // then the alliance's counters are asked again.
    void NotifyRallyInfo(const std::vector<std::string>& texts);
    void NotifyRallyInfo(const std::string& text);
    // Notices that came before the game was in play, oldest first.
    std::vector<std::string> pendingRallyInfo;
    // Those shown, oldest first.
    std::vector<std::string> shownRallyInfo;

    // The amount gathered since startTime at speed units an hour:
    // floor(speed / 3600 * (server time - startTime)).
    static int32_t GetGethed(int32_t speed, int32_t startTime);
    // The player's first march job aimed at that object; null when none.
    static std::shared_ptr<ZRClient::Worker> GetReinforceMarch(int64_t objId);
    // A rally line (join, leader, follower, done) of the player's alliance.
    static bool InRallyWar(const ZRClient::MarchLineVO& line);
};

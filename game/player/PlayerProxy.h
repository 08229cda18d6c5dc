#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/IPlayerProxy.h"
#include "engine/Routine.h"
#include "net/records/PlayerRecords.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ServerResponseOtherPlayerInfo;
struct OtherPlayerEquipInfo;
}

// The player model: what start-up, the login chain and the request catalogue need of it
// so far (the user id the line server hands out, the player record of 13001 with the
// resources and configuration replies change, the alliance id, the tutorial step, the
// gold check of the requests that spend gold, the mute toast and the profile of another
// player).
class PlayerProxy final : public ZR::MVC::Proxy, public IPlayerProxy, public IPlayerAllianceId, public INetPlayerProxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    PlayerProxy() : Proxy(NAME) { }
    static std::shared_ptr<PlayerProxy> Instance() { return FindRegistered<PlayerProxy>(NAME); }

    // The tutorial step the server stores once the first-time tutorial is done.
    static constexpr int32_t FTE_DONE_STEP = 100;

    int32_t UserId { 0 };
    ZRServer::ReceiveInitPlayerVO player;

    void Seed(const ZRServer::ReceiveInitPlayerVO& reply) { player = reply; }
    // The resources of a reply; records what each changed by.
    void SeedResource(const ZRServer::ApiResourceVO& resource);
    // A routine for a routine host: waits seconds, then seeds the resources into the player
    // model registered then (none by then, nothing).
    static engine::Routine delaySeedResource(ZRServer::ApiResourceVO resource, float seconds);
    // The configuration of a reply. Clears the resource changes, records the power and
    // experience changes, sends "player_status_change"; newly in an alliance, asks for it.
    void SeedConfig(const ZRServer::ApiPlayerConfig& config);
    // [kind, amount] of each resource whose last change was a rise: 1 food, 2 wood,
    // 3 stone, 4 ore, then 6 gold.
    std::vector<std::array<int64_t, 2>> GetDiffResources() const;
    int64_t powerDiff { 0 };
    int64_t expDiff { 0 };

    // Fills the one profile record of other players from another player's data.
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> getOtherPlayerInfo(const ZRServer::ServerResponseOtherPlayerInfo& info);
    void setOtherPlayerEquipInfo(ZRServer::ApiPlayerInfoVO& profile, const ZRServer::OtherPlayerEquipInfo& equip) const;
    // The same record for every call.
    const std::shared_ptr<ZRServer::ApiPlayerInfoVO> otherPlayerInfo { std::make_shared<ZRServer::ApiPlayerInfoVO>() };
    int64_t allianceID() const override { return player.alliance_id; }
    int32_t playerId() const override { return player.player_id; }
    // 1 to 5, 5 the leader; 0 outside an alliance.
    void setAlliancePos(int32_t pos) { player.alliance_pos = pos; }
    bool FTEComplete() const { return player.fte_step == FTE_DONE_STEP; }

    static constexpr std::string_view SILENCE_TOAST = "toaster.silence.msg";
    static constexpr std::string_view SILENCE_ICON = "common_tanhao";
    // When gold is short and openPayment is set: "gold_not_enough" and the purchase view.
    bool HasEnoughGold(int32_t needGold, bool openPayment) override;
    // The mute's end as local time.
    void ShowSilence() override;

private:
    // Resource kind (1 food, 2 wood, 3 stone, 4 ore, 6 gold) to its last change.
    std::array<int64_t, 5> m_diffResources {};
};

#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/IPlayerProxy.h"
#include "net/records/PlayerRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player model: what start-up and the login chain need of it so far (the user id the
// line server hands out, the player record of 13001, the alliance id, the tutorial step,
// the gold check of the requests that spend gold and the mute toast).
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
};

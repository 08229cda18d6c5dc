/*
 * Checks the player's gold before a purchase is sent and shows the caller's busy indicator; a
 * missing player model counts as too little gold, so nothing is sent.
 */
#include "game/catalogue/NetRequest.h"
#include "core/logging/ZRLog.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetIndicatorManager.h"

bool NetRequest::HasEnoughGold(int32_t gold)
{
    auto player = PlayerProxy::Instance();
    if (!player) {
        ZRLog::PrintfWarning("gold check without a player: request not sent");
        return false;
    }
    return player->HasEnoughGold(gold, true);
}

void NetRequest::ShowIndicator(int32_t code, const Indicator& vo)
{
    if (vo)
        NetIndicatorManager::Instance().ShowIndicator(NetIndicatorManager::getMutexName(code), vo);
}

// The alliance help of one job of the player's own.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/Worker.h"
#include "game/player/PlayerProxy.h"
#include <utility>

bool AllianceHelpProxy::HaveSendHelp(const ZRClient::Worker& worker) const
{
    if (worker.forHelp != 0)
        return true;
    auto player = PlayerProxy::Instance();
    return !player || player->allianceID() <= 0;
}

void AllianceHelpProxy::SendAllianceHelp(int64_t workerId, std::function<void()> callback, std::function<void()> error)
{
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!net || !player)
        return;
    net->RequestTimeQuestHelp(workerId, player->allianceID(), std::move(callback), std::move(error));
}

// What the alliance models ask the server for themselves.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"

void AllianceResearchProxy::refreshAllianceResearch()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->AllianceResearchList();
    net->AllianceResearchGetDonate();
}

void AllianceHelpProxy::GetAllianceHelpList(std::function<void()> callback)
{
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!net || !player)
        return;
    net->GetAllianceHelpList(player->allianceID(), [callback = std::move(callback)](const ZRServer::ReceiveAllianceHelpListVO&) {
        if (callback)
            callback();
    });
}

void AllianceProxy::ClearAlliance() { *alliance = ZRClient::AllianceVO {}; }

#include "game/alliance/AllianceProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/player/PlayerProxy.h"

bool AllianceProxy::HasAlliance() const
{
    auto player = PlayerProxy::Instance();
    return player && player->allianceID() > 0;
}

void AllianceProxy::SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
    const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount)
{
    if (!info)
        return;
    alliance->Seed(*info, titles, applyCount, commentCount);
    DefaultNotication::Send(DefaultNotication::UPDATE_ALLIANCE_INFO);
}

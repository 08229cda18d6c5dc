#include "game/hud/effects/MapExploreEffect.h"
#include "engine/SceneObject.h"

void MapExploreEffect::Play(const std::shared_ptr<ZRClient::MapCellVO>& cell, const ZRServer::ApiReceiveRewardsVO&)
{
    playedCell = cell;
    ++playCount;
    if (auto* o = Object())
        o->SetActive(true);
}

void MapExploreEffect::Clear()
{
    ++clearCount;
    if (auto* o = Object())
        o->SetActive(false);
}

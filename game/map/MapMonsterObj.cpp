#include "game/map/MapMonsterObj.h"
#include "engine/SceneObject.h"
#include "game/map/MapCache.h"

void MapMonsterObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    vo = record;
    moveState = state;
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
}

void MapMonsterObj::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
    MapCache::Instance().DeSpawn(Object());
}

void MapMonsterObj::SetMonsterState(int32_t startX, int32_t startY, int32_t state)
{
    attackX = startX;
    attackY = startY;
    monsterState = state;
}

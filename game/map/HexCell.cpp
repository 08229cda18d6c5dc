/*
 * Passes the cell's record on to its terrain, fog and object layers. The layers are held weakly,
 * and a call skips one that is gone. Terrain and fog are refreshed apart from the object, so a
 * caller can do the two at different times.
 */
#include "game/map/HexCell.h"
#include "game/map/HexCellBaseLayer.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/HexCellFogLayer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapTileObj.h"

std::shared_ptr<engine::SceneObject> HexCell::tile() const
{
    auto base = baseLayer.Get();
    auto t = base ? base->tile() : nullptr;
    return t ? t->ObjectPtr() : nullptr;
}

// A cell without a record is not lifted.
bool HexCell::needMove() const
{
    return vo
        && (vo->isThroneTower() || vo->isMonster() || vo->isResource() || vo->isCity() || vo->isReside() || vo->isCampsite()
            || vo->isAllianceCampsite());
}

void HexCell::ShowBaseAndFogLayer()
{
    if (auto base = baseLayer.Get())
        base->Show(vo);
    auto fog = fogLayer.Get();
    if (!fog)
        return;
    // A re-bound cell may still show the fog of its former place, so no fog means an explicit
    // Hide.
    if (vo && vo->IsFog())
        fog->Show(vo);
    else
        fog->Hide();
}

void HexCell::ShowDataLayer()
{
    if (auto data = dataLayer.Get())
        data->Show(vo);
}

void HexCell::Move(int32_t state, float time, float height)
{
    if (auto data = dataLayer.Get())
        data->Move(state, time, height);
}

void HexCell::SetMonsterState(int32_t startX, int32_t startY, int32_t state)
{
    if (auto data = dataLayer.Get())
        data->SetMonsterState(startX, startY, state);
}

void HexCell::setMonsterProgress()
{
    if (auto data = dataLayer.Get())
        data->setMonsterProgress();
}

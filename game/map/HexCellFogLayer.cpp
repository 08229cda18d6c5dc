/*
 * Shows fog on a cell with a pooled tile fetched on demand. Show and Hide switch the whole layer
 * object and return early when isShow says nothing changes, so a new record needs Hide first.
 */
#include "game/map/HexCellFogLayer.h"
#include "game/map/HexCellSlot.h"
#include "game/map/MapFogObj.h"

std::shared_ptr<MapFogObj> HexCellFogLayer::tile()
{
    return HexCellSlot(_tile, Object(), std::string(TILE), 20, { 0, 0, 0 });
}

void HexCellFogLayer::Show(const std::shared_ptr<ZRClient::MapCellVO>& record)
{
    if (isShow)
        return;
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    vo = record;
    if (auto t = tile())
        t->Show(record, -1);
    isShow = true;
}

void HexCellFogLayer::Hide()
{
    if (!isShow)
        return;
    if (auto* o = Object(); o && o->ActiveSelf())
        o->SetActive(false);
    isShow = false;
}

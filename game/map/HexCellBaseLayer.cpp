/*
 * Shows a cell's terrain through one tile that is fetched on first use, after switching the
 * layer's own object on if needed.
 */
#include "game/map/HexCellBaseLayer.h"
#include "game/map/HexCellSlot.h"
#include "game/map/MapTileObj.h"

std::shared_ptr<MapTileObj> HexCellBaseLayer::tile()
{
    return HexCellSlot(_tile, Object(), std::string(TILE), 1, { 0, 0, 0 });
}

void HexCellBaseLayer::Show(const std::shared_ptr<ZRClient::MapCellVO>& record)
{
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    if (auto t = tile())
        t->Show(record, -1);
}

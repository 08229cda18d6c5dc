#include "game/map/HexLayerTool.h"
#include "engine/SceneObject.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"

void HexLayerTool::Awake()
{
    auto* o = Object();
    auto layer = o ? o->GetComponent<HexLayer>() : nullptr;
    if (!layer)
        return;
    // The capacity of this moment: the layer may not have sized its window yet.
    const int32_t count = layer->maxDisplayPoolSize;
    for (int32_t i = 0; i < count; ++i)
        layer->displayList.push_back(layer->CreateCell());
}

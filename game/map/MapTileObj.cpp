/*
 * Shows a cell's ground picture and the edge pieces along its kingdom's border. The type id gives
 * the texture path, and the local coordinates give a six-bit mask in which each set bit turns on
 * one piece. Both are worked out in DisplayPath, while Show and Hide switch the pieces off.
 */
#include "game/map/MapTileObj.h"
#include "core/map/MapConstants.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include <bit>
#include <fmt/format.h>

std::string MapTileObj::PathOf(int32_t type)
{
    // The thousands are the group and the rest is the picture within it. Type 12007 gives "007" in
    // the folder of group 12 if that is a fill group, otherwise the whole id is the file name.
    const int32_t group = type / 1000;
    if (!MapConstants::Contains(MapConstants::needFillTypes, group))
        return "Textures/Map/tile/" + std::to_string(type);
    for (const auto& [id, folder] : MapConstants::dirDic)
        if (id == group)
            return fmt::format("Textures/Map/tile/{}/{:03}", folder, type % 1000);
    // A fill group without a folder has no picture.
    return {};
}

int32_t MapTileObj::EdgeBits(int32_t x, int32_t y)
{
    // Rows are staggered, so a cell in column 0 faces out on three sides in even rows but on one
    // in odd rows. Cell 0,0 gets 32 | 16 | 1 from its column and 16 | 8 from its row, together 57.
    int32_t bits = 0;
    if (x == 0)
        bits |= 32 | (y % 2 == 0 ? 16 | 1 : 0);
    if (x == MapConstants::MAX_X)
        bits |= 4 | (y % 2 != 0 ? 8 | 2 : 0);
    if (y == 0)
        bits |= 16 | 8;
    if (y == MapConstants::MAX_Y)
        bits |= 2 | 1;
    return bits;
}

void MapTileObj::SidesOff()
{
    for (auto& side : sides)
        if (auto r = side.Get())
            if (auto* o = r->Object())
                o->SetActive(false);
}

void MapTileObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    // ShowEdge only turns pieces on, so those left from the tile's previous cell must go first.
    SidesOff();
    MapRenderObj::Show(record, state);
}

void MapTileObj::DisplayPath()
{
    if (!vo)
        return;
    tilePath = PathOf(vo->type);
    const int32_t edges = EdgeBits(vo->localX, vo->localY);
    for (int32_t bit = 32; bit > 0; bit >>= 1)
        if (edges & bit)
            ShowEdge(bit);
}

void MapTileObj::ShowEdge(int32_t bit)
{
    if (bit <= 0)
        return;
    // The bit's position is the index: 32 gives 5 and 1 gives 0.
    const auto index = static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(bit)));
    if (index >= sides.size())
        return;
    auto renderer = sides[index].Get();
    if (!renderer)
        return;
    if (auto* o = renderer->Object())
        o->SetActive(true);
    auto material = renderer->Material();
    if (!material)
        return;
    const std::string path(SIDES_TEXTURE);
    auto proxy = MapProxy::Instance();
    // Until the sides' texture has loaded the piece shows as a pale veil.
    if (!proxy || !proxy->textureLib.contains(path))
        material->SetColor({ 1, 1, 1, 0.58f });
    if (proxy)
        proxy->setMainTexture(*material, path);
    const auto& row = TEXTURES_POS[index];
    material->SetMainTextureScale({ row[0], row[1] });
    material->SetMainTextureOffset({ row[2], row[3] });
}

void MapTileObj::Hide()
{
    MapRenderObj::Hide();
    SidesOff();
    MapCache::Instance().DeSpawn(Object());
}

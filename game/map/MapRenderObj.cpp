/*
 * Draws a map object in a fixed order. Show stores the record and the move state, wakes the
 * object, then runs Layout and Display. Layout copies the picture's transform into scale and pos,
 * lets LayoutWithMove change them and writes them back. Display needs DisplayPath to run before
 * DisplayTexture, which loads tilePath into the material.
 */
#include "game/map/MapRenderObj.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"

engine::SceneObject* MapRenderObj::Picture() const
{
    auto renderer = tile.Get();
    return renderer ? renderer->Object() : nullptr;
}

void MapRenderObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    vo = record;
    moveState = state;
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    Layout();
    Display();
}

void MapRenderObj::Layout()
{
    auto* picture = Picture();
    if (!picture)
        return;
    picture->SetLocalRotation({});
    scale = picture->LocalScale();
    pos = picture->LocalPosition();
    LayoutWithMove();
    picture->SetLocalScale(scale);
    picture->SetLocalPosition(pos);
}

void MapRenderObj::Display()
{
    DisplayName();
    DisplayPath();
    DisplayTexture();
}

void MapRenderObj::DisplayName()
{
    if (auto* picture = Picture(); picture && vo)
        picture->SetName(std::to_string(vo->type));
}

void MapRenderObj::DisplayTexture()
{
    auto renderer = tile.Get();
    auto proxy = MapProxy::Instance();
    if (!renderer || !proxy)
        return;
    if (auto material = renderer->Material())
        proxy->setMainTexture(*material, tilePath);
}

void MapRenderObj::UpdateColor(engine::Color color)
{
    if (auto renderer = tile.Get())
        if (auto material = renderer->Material())
            material->SetColor(color);
}

void MapRenderObj::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
}

// Shifts the picture relative to where it is, so each raise needs one lowering of the same height:
// two raises by 3 leave it 6 up. Other states do nothing, and moveState is not updated here.
void MapRenderObj::Move(int32_t state, float, float height)
{
    auto* picture = Picture();
    if (!picture || (state != 0 && state != 1))
        return;
    auto p = picture->LocalPosition();
    p.z += state == 1 ? height : -height;
    picture->SetLocalPosition(p);
}

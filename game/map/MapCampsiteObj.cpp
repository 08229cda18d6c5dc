/*
 * Lays out a camp's plate around a fixed translated name and draws its picture from the atlas.
 * Show measures the name label first, because the background width and the offsets of flag and
 * level all derive from it. Hide ends by handing the object to MapCache.
 */
#include "game/map/MapCampsiteObj.h"
#include "core/utils/Translate.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "ui/widgets/ViewEvents.h"

void MapCampsiteObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    auto nameLabel = name.Get();
    if (!vo || !nameLabel)
        return;
    nameLabel->SetText(ZR::Translate("common.barbariancamp"));
    auto bg = monsterNameBg.Get();
    const int bgWidth = nameLabel->Width() + 50;
    if (bg)
        bg->SetWidth(bgWidth);
    if (auto f = flag.Get()) {
        auto p = f->Object()->LocalPosition();
        // A name 150 wide gives bgWidth 200, so a flag 30 wide lands at 30 - 100 + 5 = -65, and
        // the level below at 100 - 39 = 61.
        p.x = static_cast<float>(f->Width() - bgWidth / 2 + 5);
        f->Object()->SetLocalPosition(p);
    }
    if (auto lv = level.Get()) {
        lv->SetText(std::to_string(vo->level));
        auto p = lv->Object()->LocalPosition();
        p.x = static_cast<float>(bgWidth / 2 - 39);
        p.z = nameLabel->Object()->LocalPosition().z + static_cast<float>((bg ? bg->Height() : 0) / 2) + 15.7f;
        lv->Object()->SetLocalPosition(p);
    }
    const bool shown = vo->IsView() || vo->HaveDragonView();
    ViewEvents::SetActive(name, shown);
    ViewEvents::SetActive(level, shown);
}

void MapCampsiteObj::DisplayTexture()
{
    auto renderer = tile.Get();
    auto proxy = MapProxy::Instance();
    if (renderer && proxy && vo)
        proxy->setAtlasTexture(renderer->Material().get(), vo->obj_type, true, nullptr);
}

void MapCampsiteObj::Hide()
{
    MapRenderObj::Hide();
    MapCache::Instance().DeSpawn(Object());
}

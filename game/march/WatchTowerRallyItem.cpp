/*
 * Shows one rally participant as an avatar with a selection mark and reports taps to whatever sits
 * above it in the scene. The row never changes the selection itself: it only draws the flag it was
 * given.
 */
#include "game/march/WatchTowerRallyItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <any>

const engine::MethodTable& WatchTowerRallyItem::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<WatchTowerRallyItem>(ViewListItem::Methods(), { { "OnClickItem", &WatchTowerRallyItem::OnClickItem } });
    return t;
}

void WatchTowerRallyItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(selectEffect);
}

void WatchTowerRallyItem::SetData(const WatchTowerRallyPlayerVO& player)
{
    vo = player;
    ViewEvents::SetActive(selectEffect, vo.isSelect);
    // The callback holds the weak handle rather than the row, so a texture delivered after the
    // widget is gone is dropped.
    const engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(vo.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get(); t && texture)
            t->SetMainTexture(std::move(texture));
    });
}

void WatchTowerRallyItem::OnClickItem()
{
    // The tag travels as an int32_t inside std::any, matching the parameter of
    // WatchtowerDetails::OnClickRallyAvatar.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickRallyAvatar", std::any(vo.tag));
}

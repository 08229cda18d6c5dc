/*
 * Fills a list row from a player's shared record and reports taps by player id. Selection is a
 * flag in that record, so code that changes it has to call UpdateSelect afterwards.
 */
#include "game/march/PlayerInfoItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/march/TextArgs.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& PlayerInfoItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerInfoItem>(ViewListItem::Methods(), { { "OnClickItem", &PlayerInfoItem::OnClickItem } });
    return t;
}

void PlayerInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(border);
    map.Remap(lblNumber);
}

void PlayerInfoItem::SetData(const std::shared_ptr<PlayerInfoItemVO>& row, int32_t number)
{
    vo = row;
    // A null row leaves the old picture and number showing, but taps do nothing from then on.
    if (!vo)
        return;
    // The callback holds a weak reference, so a texture that arrives after the widget is gone is
    // dropped. A null texture keeps the current picture.
    const engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(vo->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get(); t && texture)
            t->SetMainTexture(std::move(texture));
    });
    UpdateSelect();
    // Numbering may start at 0, which shows "#0"; a negative number clears the label.
    ViewEvents::SetText(lblNumber, number >= 0 ? FillArgs("#{0}", { std::to_string(number) }) : std::string());
}

void PlayerInfoItem::UpdateSelect() { ViewEvents::SetActive(border, vo && vo->isSelect); }

void PlayerInfoItem::OnClickItem()
{
    if (vo && ClickItemHandler)
        ClickItemHandler(vo->playerId);
}

/*
 * Draws one tower kind: its texts and up to four towers with picture, map link and either a state
 * or the holding alliance. initUI connects the links once per row; SetData may run many times as
 * the row is reused, so it sets the visibility of each slot anew.
 */
#include "game/war/ThroneTowerItem.h"
#include "core/text/PlayerText.h"
#include "core/text/TextCompose.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/ThroneVO.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/ViewEvents.h"

void ThroneTowerItem::initUI()
{
    for (const auto& link : linkCoord)
        if (auto button = link.Get())
            button->OnLinkHandler.Add([](int x, int y, int) {
                if (auto scenes = SceneProxy::Instance())
                    scenes->GoToMap(x, y, -1, true, nullptr);
            });
}

void ThroneTowerItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form gives null instead of throwing when the value is of another type; the row
    // then keeps its former content.
    const auto* kind = std::any_cast<ZRClient::ThroneTowerType>(&value);
    if (!kind)
        return;
    ViewEvents::SetText(lblTitle, kind->title());
    ViewEvents::SetText(lblDesc, kind->desc());
    // Runs over all slots, not just the towers: with two towers, slots 2 and 3 are hidden, which
    // clears what a reused row showed before.
    for (size_t i = 0; i < SLOTS; ++i) {
        const bool held = i < kind->towers.size();
        ViewEvents::SetActive(ico[i], held);
        ViewEvents::SetActive(lblStatus[i], held);
        ViewEvents::SetActive(linkCoord[i], held);
        // Off by default; only a tower held by an alliance turns it on again below.
        ViewEvents::SetActive(badges[i], false);
        if (!held)
            continue;
        const auto& tower = kind->towers[i];
        if (auto picture = ico[i].Get())
            picture->SetMainTexture(engine::Resources::Load<engine::Texture>(tower.icoPath()));
        if (auto link = linkCoord[i].Get())
            link->SetLinkText(tower.localX, tower.localY, -1);
        // No alliance holds the tower, so its state takes the place of the alliance name.
        if (tower.alliance_id < 1) {
            ViewEvents::SetText(lblStatus[i], tower.Status());
            continue;
        }
        if (auto badge = badges[i].Get()) {
            badge->SetBadge(ZRClient::AllianceBadgeVO(tower.alliance_icon));
            ViewEvents::SetActive(badges[i], true);
        }
        ViewEvents::SetText(lblStatus[i], Utils::AddBrackets(tower.alliance_tag.Markup(), tower.alliance_name.Markup()));
    }
}

void ThroneTowerItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblDesc);
    for (size_t i = 0; i < SLOTS; ++i) {
        map.Remap(ico[i]);
        map.Remap(lblStatus[i]);
        map.Remap(linkCoord[i]);
        map.Remap(badges[i]);
    }
}

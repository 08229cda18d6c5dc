/*
 * Fills one row of the king history from a Row packed in an any. The title carries the king's
 * number, and the date is written for every king. A player id below 1 stands for a reign without a
 * crowned player: such a row shows a fixed text and no picture.
 */
#include "game/war/KingListItem.h"
#include "core/text/TextCompose.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>

void KingListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto* row = std::any_cast<Row>(&value);
    // A value of another type gives null here and leaves the labels untouched.
    if (!row)
        return;
    const KingVO& king = row->king;
    ViewEvents::SetText(lblServerName, ZR::Translate("common.thronetitle.gw") + " #" + std::to_string(row->number));
    auto picture = avatar.Get();
    if (king.playerId < 1) {
        // A reused row must not keep the picture of the king it showed before.
        if (picture)
            picture->SetMainTexture(nullptr);
        ViewEvents::SetText(lblPlayerName, ZR::Translate("common.nocrown"));
    } else {
        // The callback holds the picture weakly, so it neither keeps a destroyed row's widget
        // alive nor touches it; a null texture changes nothing.
        engine::Weak<engine::UITexture> target = avatar;
        PlayerProxy::loadIconTexture(king.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto shown = target.Get(); shown && texture)
                shown->SetMainTexture(std::move(texture));
        });
        ViewEvents::SetText(lblPlayerName, Utils::AddBrackets(king.allianceTag, king.playerName));
    }
    ViewEvents::SetText(lblDate, ZR::Translate("common.crowntdate") + ": " + Utils::formatterTimestamp(king.crowntime, "yyyy.MM.dd"));
}

void KingListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(lblServerName);
    map.Remap(lblPlayerName);
    map.Remap(lblDate);
}

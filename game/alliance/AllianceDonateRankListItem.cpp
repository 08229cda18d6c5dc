/*
 * Fills one row of the donation ranking from its record and chooses the place's art by the style
 * its template set. Rows are copied from templates and used again, so SetData can run many times
 * on one object, and RemapReferences turns a copy's handles to its own children.
 */
#include "game/alliance/AllianceDonateRankListItem.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"

void AllianceDonateRankListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto* row = std::any_cast<ZRServer::AllianceDonateRankServerVO>(&value);
    if (!row)
        return;
    rankVo = *row;
    // Names are players' own text; escaping keeps the label from reading parts of them as markup.
    ViewEvents::SetText(lblName, ZR::EscapeMarkup(rankVo.name));
    ViewEvents::SetText(lblPos, "R" + std::to_string(rankVo.pos));
    engine::Weak<engine::UITexture> target = icon;
    PlayerProxy::loadIconTexture(rankVo.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    // Mirrors the art for right-to-left languages. Style 2 is left out because its number is a
    // child of the sprite and would be mirrored too.
    auto art = rank_bg.Get();
    if (art && Style != 2 && LanguageManager::isGameLangRTL())
        art->Object()->SetLocalScale({ -1, 1, 1 });
    if (Style == 2)
        ViewEvents::SetText(lblRank, ExtraMethods::FormatWithComma(rankVo.order_id));
    else if (Style == 1 && art)
        art->SetSpriteName(rankVo.order_id == 2 ? "rank_2" : "rank_3");
    ViewEvents::SetText(lblPoint, ExtraMethods::FormatWithComma(rankVo.val));
}

// Every handle to a child has to be listed here, or a copy would go on pointing at the template's
// object.
void AllianceDonateRankListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblPos);
    map.Remap(lblName);
    map.Remap(lblPoint);
    map.Remap(lblRank);
    map.Remap(icon);
    map.Remap(rank_bg);
}

/*
 * Fills one leaderboard row from a ranking entry and reports clicks on it. The ranking type
 * decides between two faces: alliance rankings show a badge, the alliance and its leader, while
 * player rankings show an avatar, the player and their alliance. The row's style then decides how
 * the place is shown, as a number or as background art. A click travels up the scene by method
 * name to the page, which opens the matching details.
 */
#include "game/events/rank/RankViewItem.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <cstdlib>

void RankViewItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // Null unless the value holds exactly a RankVO; the row then keeps what it showed before.
    const auto* row = std::any_cast<ZRClient::RankVO>(&value);
    if (!row)
        return;
    rankVo = *row;
    if (rankVo.is_alliance_rank()) {
        ViewEvents::SetActive(badge, true);
        if (auto b = badge.Get())
            b->SetBadge(ZRClient::AllianceBadgeVO(rankVo.badge));
        ViewEvents::SetActive(avatar, false);
        ViewEvents::SetText(lblName, rankVo.title_alliance_name());
        ViewEvents::SetText(lblTagName, ZR::Translate("alliance.leader") + ":");
        ViewEvents::SetText(lblTag, rankVo.leader_name.Markup());
    } else {
        // Rows are reused, so both branches set badge and avatar explicitly instead of relying on
        // the earlier state.
        ViewEvents::SetActive(badge, false);
        ViewEvents::SetActive(avatar, true);
        // Captured weakly, so a texture that comes after the icon is gone is ignored.
        engine::Weak<engine::UITexture> target = icon;
        PlayerProxy::loadIconTexture(rankVo.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto picture = target.Get(); picture && texture)
                picture->SetMainTexture(std::move(texture));
        });
        ViewEvents::SetText(lblName, rankVo.player_name.Markup());
        ViewEvents::SetText(lblTagName, ZR::Translate("common.alliance") + ":");
        ViewEvents::SetText(lblTag, rankVo.in_alliance() ? rankVo.title_alliance_name() : ZR::Translate("common.none"));
    }
    auto art = rank_bg.Get();
    // The big and middle backgrounds are mirrored for right-to-left languages by a negative x
    // scale; the small one is left as it is.
    if (art && Style != 2 && LanguageManager::isGameLangRTL())
        art->Object()->SetLocalScale({ -1, 1, 1 });
    // Small rows write the place as a number. Middle rows pick art instead: rank 2 gives rank_2,
    // and any other rank gives rank_3. The big row needs neither.
    if (Style == 2)
        ViewEvents::SetText(lblRank, ExtraMethods::FormatWithComma(rankVo.rank));
    else if (Style == 1 && art)
        art->SetSpriteName(rankVo.rank == 2 ? "rank_2" : "rank_3");
    ShowMovement();
    ViewEvents::SetText(lblScore, ExtraMethods::FormatWithComma(rankVo.score));
    // Comes last, because it measures the caption and value after their texts are set.
    PlaceTag();
}

void RankViewItem::ShowMovement()
{
    const bool isNew = rankVo.is_new != 0;
    const int32_t delta = rankVo.rank_delta;
    // Being new wins over the delta and borrows the up label for its text, so exactly one of the
    // three labels is active.
    ViewEvents::SetActive(lblUp, isNew || delta > 0);
    ViewEvents::SetActive(lblDown, !isNew && delta < 0);
    ViewEvents::SetActive(lblBalance, !isNew && delta == 0);
    if (isNew)
        ViewEvents::SetText(lblUp, ZR::Translate("common.new"));
    else if (delta > 0)
        ViewEvents::SetText(lblUp, ExtraMethods::FormatWithComma(delta));
    else if (delta < 0)
        ViewEvents::SetText(lblDown, ExtraMethods::FormatWithComma(std::llabs(static_cast<int64_t>(delta))));
}

void RankViewItem::PlaceTag()
{
    auto caption = lblTagName.Get();
    auto value = lblTag.Get();
    if (!caption || !value)
        return;
    const auto at = caption->Object()->LocalPosition();
    // With a caption 60 wide and a value 100 wide, the value moves 60 + 4 = 64 from the caption,
    // or 30 + 50 + 4 = 84 in a right-to-left language.
    const int offset = LanguageManager::isGameLangRTL() ? caption->Width() / 2 + value->Width() / 2 + 4 : caption->Width() + 4;
    value->Object()->SetLocalPosition({ at.x + static_cast<float>(offset), at.y, at.z });
}

void RankViewItem::OnClickItem()
{
    auto* o = Object();
    if (!o)
        return;
    // The names must match keys in RankView::Methods(), and the id types must match its casts:
    // int64_t for an alliance, int32_t for a player.
    if (rankVo.is_alliance_rank())
        o->SendMessageUpwards("getAllianceInfo", rankVo.alliance_id);
    else
        o->SendMessageUpwards("getUserInfo", rankVo.player_id);
}

const engine::MethodTable& RankViewItem::Methods() const
{
    // Extends the base table, so the handlers of ViewListItem stay reachable by name.
    static const engine::MethodTable t = engine::MethodTable::Of<RankViewItem>(ViewListItem::Methods(), { { "OnClickItem", &RankViewItem::OnClickItem } });
    return t;
}

void RankViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblTagName);
    map.Remap(lblTag);
    map.Remap(lblScore);
    map.Remap(lblUp);
    map.Remap(lblDown);
    map.Remap(lblBalance);
    map.Remap(lblRank);
    map.Remap(badge);
    map.Remap(avatar);
    map.Remap(icon);
    map.Remap(rank_bg);
}

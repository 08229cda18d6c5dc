/*
 * Fills one row of the grant page and decides whether its button may be pressed. SetData takes a
 * Row, writes badge, effects and duration, starts a one-second timer and sets the button by
 * hasGrant; UpdateTime looks at the button again once the title's time is up. The click is passed
 * up to the enclosing page, which sends the request and reloads the rows.
 */
#include "game/war/ThroneTitleGrantItem.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/player/PlayerVO.h"
#include "game/war/EnclosingCall.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {

void MoveTo(const engine::Weak<engine::UILabel>& label, float y)
{
    auto l = label.Get();
    if (!l || !l->Object())
        return;
    auto at = l->Object()->LocalPosition();
    at.y = y;
    l->Object()->SetLocalPosition(at);
}

bool HeldWithTimeLeft(const ZRClient::ThroneTitleVO& title) { return title.playerId >= 1 && title.LeftTime() > 0; }

}

const engine::MethodTable& ThroneTitleGrantItem::Methods() const
{
    using V = ThroneTitleGrantItem;
    static const engine::MethodTable t
        = engine::MethodTable::Of<V>(ViewListItem::Methods(), { { "UpdateTime", &V::UpdateTime }, { "OnClickGrant", &V::OnClickGrant } });
    return t;
}

bool ThroneTitleGrantItem::hasGrant(const ZRClient::ThroneTitleVO& title, const ZRClient::PlayerVO* player)
{
    if (!player)
        return false;
    if (auto throne = ThroneBattleProxy::Instance()) {
        // The player's other titles count too: one running title in the own kingdom's list blocks
        // a grant of any other. The last test below blocks a title that someone else holds.
        const auto& own = throne->GetThroneInfoByKid(ZRGameVO::kid).titles;
        if (std::any_of(own.begin(), own.end(), [&](const auto& t) { return t && t->playerId == player->id && t->LeftTime() > 0; }))
            return true;
    }
    return player->HasTitle() || HeldWithTimeLeft(title);
}

void ThroneTitleGrantItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // value leaves the row's former title in place.
    const auto* row = std::any_cast<Row>(&value);
    if (!row || !row->title)
        return;
    vo = row->title;
    player = row->player;
    isRequesting = row->requesting;
    if (auto b = badge.Get())
        b->SetThroneTitle(vo->titleType);
    const size_t written = ThroneKingBuff::SetEffectLines(*vo, lblBuffTitles, lblBuffValues, false);
    const size_t lines = std::min(lblBuffTitles.size(), lblBuffValues.size());
    for (size_t n = 0; n < lines; ++n) {
        MoveTo(lblBuffTitles[n], LINES_TOP - LINE_STEP * static_cast<float>(n));
        MoveTo(lblBuffValues[n], LINES_TOP - LINE_STEP * static_cast<float>(n));
    }
    ViewEvents::SetText(lblLeftTime, ZR::Translate("common.duration") + ": ");
    // This is the title's full duration, not the time left, so the timer does not rewrite it.
    ViewEvents::SetText(lblLeftTimeValue, Formatter::FormatTime(vo->Duration(), false));
    // The duration goes right under the last line written: with 3 effects they sit at -10, -50 and
    // -90, and the duration at -10 - 40 * 3 = -130.
    MoveTo(lblLeftTime, LINES_TOP - LINE_STEP * static_cast<float>(written));
    MoveTo(lblLeftTimeValue, LINES_TOP - LINE_STEP * static_cast<float>(written));
    if (IsInvoking("UpdateTime"))
        CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 1, 1);
    UpdateTime();
    // This must come after UpdateTime, which may already have set the grant text for a title that
    // has no time left.
    if (hasGrant(*vo, player.get()))
        SetButton("common.havegranttitle", false);
    else
        SetButton("common.granttitle", player && !isRequesting);
}

void ThroneTitleGrantItem::UpdateTime()
{
    if (!vo || vo->LeftTime() >= 1)
        return;
    CancelInvoke("UpdateTime");
    SetButton("common.granttitle", !hasGrant(*vo, player.get()) && player && !isRequesting);
}

void ThroneTitleGrantItem::SetButton(const std::string& key, bool enabled)
{
    ViewEvents::SetText(lblGrant, ZR::Translate(key));
    if (auto b = btnGrant.Get())
        b->SetIsEnabled(enabled);
}

void ThroneTitleGrantItem::OnClickGrant()
{
    // The row keeps no pointer to its page; the name must match the entry in
    // ThroneTitleGrant::Methods.
    if (vo)
        War::CallEnclosing(Object(), "OnClickGrantTitle", std::any(vo->titleType));
}

void ThroneTitleGrantItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(badge);
    for (auto* list : { &lblBuffTitles, &lblBuffValues })
        for (auto& label : *list)
            map.Remap(label);
    map.Remap(lblLeftTime);
    map.Remap(lblLeftTimeValue);
    map.Remap(btnGrant);
    map.Remap(lblGrant);
}

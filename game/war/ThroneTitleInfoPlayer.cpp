/*
 * Shows one title's holder and empties the slot when the title runs out. SetData draws the badge
 * and name and starts UpdateTime once a second; at the end UpdateTime clears the shared record and
 * redraws. A tap hands the record to the enclosing page's OnClickTitle.
 */
#include "game/war/ThroneTitleInfoPlayer.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "game/war/EnclosingCall.h"
#include "game/war/ThroneTitleIco.h"

const engine::MethodTable& ThroneTitleInfoPlayer::Methods() const
{
    using V = ThroneTitleInfoPlayer;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(Component::Methods(), { { "UpdateTime", &V::UpdateTime }, { "OnClick", &V::OnClick } });
    return t;
}

void ThroneTitleInfoPlayer::SetData(const std::shared_ptr<ZRClient::ThroneTitleVO>& title)
{
    titleVO = title;
    if (!titleVO)
        return;
    if (auto b = badge.Get())
        b->SetThroneTitle(titleVO->titleType);
    DrawName();
    // A slot can be filled again while its timer runs; cancelling first leaves a single timer.
    if (IsInvoking("UpdateTime"))
        CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 1, 1);
}

void ThroneTitleInfoPlayer::DrawName()
{
    auto label = lblName.Get();
    if (!label || !titleVO)
        return;
    // The empty name marks a vacant title, not the player id.
    const bool vacant = titleVO->playerName.empty();
    engine::Color colour;
    if (engine::TextMeasurer::ParseColor(vacant ? VACANT_COLOUR : HELD_COLOUR, colour))
        label->SetColor(colour);
    label->SetFontSize(vacant ? VACANT_FONT_SIZE : HELD_FONT_SIZE);
    label->SetText(vacant ? ZR::Translate("common.notappoint") : Utils::AddBrackets(titleVO->allianceTag, titleVO->playerName));
}

void ThroneTitleInfoPlayer::UpdateTime()
{
    // One second left still counts as held; zero or less vacates the title.
    if (!titleVO || titleVO->LeftTime() >= 1)
        return;
    CancelInvoke("UpdateTime");
    titleVO->playerId = 0;
    // The alliance tag may stay, as DrawName ignores it once the name is empty.
    titleVO->playerName.clear();
    DrawName();
}

void ThroneTitleInfoPlayer::OnClick()
{
    if (titleVO)
        War::CallEnclosing(Object(), "OnClickTitle", std::any(titleVO));
}

void ThroneTitleInfoPlayer::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(badge);
    map.Remap(lblName);
}

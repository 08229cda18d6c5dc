/*
 * Shows one found player and reports presses on the row by player id. SetData stores the player
 * and sets the widgets; OnInvite and OnCheckInfo act on the stored player and do nothing without
 * one. The invite button goes off at the press and gets its lasting state from haveInvite at the
 * next SetData.
 */
#include "game/alliance/AllianceInvitesItem.h"
#include "core/text/PlayerText.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& AllianceInvitesItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceInvitesItem>(
        ViewListItem::Methods(), { { "OnInvite", &AllianceInvitesItem::OnInvite }, { "OnCheckInfo", &AllianceInvitesItem::OnCheckInfo } });
    return table;
}

void AllianceInvitesItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The base class has already received the value, even one without a player. In that case the
    // fields here keep what they had.
    const auto* vo = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&value);
    if (!vo || !*vo)
        return;
    player = *vo;
    engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(player->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        // A null texture leaves the present picture in place.
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(lblName, player->name.Markup());
    ViewEvents::SetText(lblPower, ZR::Translate("common.power") + ": " + ExtraMethods::FormatWithComma(player->power));
    // The state is set both ways, so a reused row loses the disabled button of the player it
    // showed before.
    if (auto button = btnInvite.Get())
        button->SetIsEnabled(!player->haveInvite);
}

void AllianceInvitesItem::OnInvite()
{
    if (!player)
        return;
    // Switched off before the handler runs, so a second press cannot send the invitation again
    // while the first one waits.
    if (auto button = btnInvite.Get())
        button->SetIsEnabled(false);
    if (OnInviteHandler)
        OnInviteHandler(player->id);
}

void AllianceInvitesItem::OnCheckInfo()
{
    if (player && OnCheckPlayerInfoHandler)
        OnCheckPlayerInfoHandler(player->id);
}

void AllianceInvitesItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(lblName);
    map.Remap(lblPower);
    map.Remap(lblInvite);
    map.Remap(btnInvite);
}

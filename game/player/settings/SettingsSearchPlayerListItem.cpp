/*
 * Fills one search result cell from a std::any that holds a shared player record, and reports taps
 * on it. SetData writes the name and power at once and asks PlayerProxy for the portrait, which a
 * callback puts in place. OnClickItem sends the same data up the object tree, so the cell needs no
 * reference to its list.
 */
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "game/player/PlayerProxy.h"

std::shared_ptr<ZRClient::PlayerVO> SettingsSearchPlayerListItem::Player() const
{
    // The pointer form of any_cast gives null instead of throwing, and it matches only this exact
    // shared_ptr type.
    const auto* player = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&data);
    return player ? *player : nullptr;
}

std::string SettingsSearchPlayerListItem::PowerText(int64_t power) { return "Power : " + ExtraMethods::FormatWithComma(power); }

const engine::MethodTable& SettingsSearchPlayerListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsSearchPlayerListItem>(ViewListItem::Methods(),
        { { "OnClickItem", &SettingsSearchPlayerListItem::OnClickItem } });
    return t;
}

void SettingsSearchPlayerListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto player = Player();
    // Without a player the labels and portrait keep what they showed before.
    if (!player)
        return;
    if (auto label = PlayerNameLabel.Get())
        label->SetText(player->name.Markup());
    if (auto label = PowerLabel.Get())
        label->SetText(PowerText(player->power));
    // The callback holds the texture widget weakly, so a portrait that comes after the cell is
    // gone is dropped.
    engine::Weak<engine::UITexture> target = AvatarPic;
    PlayerProxy::loadIconTexture(player->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get())
            t->SetMainTexture(std::move(texture));
    });
}

void SettingsSearchPlayerListItem::OnClickItem()
{
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickListItemMessage", data);
}

void SettingsSearchPlayerListItem::RemapReferences(const engine::ReferenceMap& map)
{
    // A new reference to a part of the cell needs its own line here, or a clone's field is left
    // out of the remapping.
    ViewListItem::RemapReferences(map);
    map.Remap(PlayerNameLabel);
    map.Remap(PowerLabel);
    map.Remap(AvatarPic);
}

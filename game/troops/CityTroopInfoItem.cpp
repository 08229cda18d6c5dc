/*
 * Fills one row of the troop list and reports a press of its dismiss button. initData takes the
 * record together with a flag from CityTroopInfoView that says whether the button is offered. The
 * click sends the stored record up to that view's clickTroopDismiss.
 */
#include "game/troops/CityTroopInfoItem.h"
#include "content/resources/ResourceManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/troops/DefenceText.h"

const engine::MethodTable& CityTroopInfoItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<CityTroopInfoItem>(ViewListItem::Methods(), { { "OnClickDismiss", &CityTroopInfoItem::OnClickDismiss } });
    return table;
}

void CityTroopInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    // The seven widget references are remapped so that a copied row writes to its own widgets, not
    // to those of its source.
    map.Remap(_ico);
    map.Remap(name);
    map.Remap(own);
    map.Remap(lblLevel);
    map.Remap(lblDismiss);
    map.Remap(dismiss);
    map.Remap(lblLevelBg);
}

void CityTroopInfoItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
    const auto text = ZR::Translate("common.dismiss");
    if (auto l = lblDismiss.Get())
        l->SetText(text);
    if (auto button = dismiss.Get(); button && button->Object())
        if (auto child = button->Object()->Find("label"))
            if (auto l = child->GetComponent<engine::UILabel>())
                l->SetText(text);
}

void CityTroopInfoItem::initData(const ZRClient::TroopPtr& troop, bool isDismiss)
{
    troopVO = troop;
    if (!troop)
        return;
    if (auto l = name.Get())
        l->SetText(troop->name());
    // The translated word becomes part of the format: "Owned" gives "Owned: {0}", and a count
    // shown as 1,200 gives "Owned: 1,200". A stray brace in the translation makes Format return
    // the text with "{0}" still in it.
    if (auto l = own.Get())
        l->SetText(DefenceText::Format(ZR::Translate("common.owner") + ": {0}", ExtraMethods::FormatWithComma(troop->count)));
    if (auto picture = _ico.Get())
        picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(ResourceManager::Instance().GetTrapIcon(troop->type_id)));
    // Set in both directions, so a row filled again with another flag gets its button back.
    if (auto button = dismiss.Get(); button && button->Object())
        button->Object()->SetActive(isDismiss);
    auto level = lblLevel.Get();
    if (level)
        level->SetText(Utils::getTroopLevel(troop->Level()));
    // Must follow the SetText above, since the width is read from the label: a numeral 30 wide
    // gives a background of 54.
    if (auto bg = lblLevelBg.Get(); bg && level)
        bg->SetWidth(level->Width() + 24);
}

void CityTroopInfoItem::OnClickDismiss()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickTroopDismiss", std::any(troopVO));
}

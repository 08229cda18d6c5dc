/*
 * Fills one row of the trap list and reports a press of its button. initUI sets the fixed texts;
 * initData then keeps a trap record and copies its name, count, icon and level into the widgets. A
 * click sends the kept record up the scene tree, where CityTrapInfoView answers to the same
 * message name.
 */
#include "game/troops/CityTrapInfoItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/troops/DefenceText.h"

const engine::MethodTable& CityTrapInfoItem::Methods() const
{
    // Built on the first call and shared by all rows, with the parent's entries included.
    static const engine::MethodTable table
        = engine::MethodTable::Of<CityTrapInfoItem>(ViewListItem::Methods(), { { "OnClickDismiss", &CityTrapInfoItem::OnClickDismiss } });
    return table;
}

void CityTrapInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    // A copied row must point at its own widgets, so a new weak widget field needs a line here;
    // troopVO is a data record and stays out.
    ViewListItem::RemapReferences(map);
    map.Remap(_ico);
    map.Remap(name);
    map.Remap(own);
    map.Remap(lblLevel);
    map.Remap(lblDismiss);
    map.Remap(dismiss);
}

void CityTrapInfoItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
    if (auto l = lblDismiss.Get())
        l->SetText(ZR::Translate("common.dismiss"));
    if (auto button = dismiss.Get(); button && button->Object())
        if (auto child = button->Object()->Find("label"))
            if (auto l = child->GetComponent<engine::UILabel>())
                l->SetText(ZR::Translate("common.demolish"));
}

void CityTrapInfoItem::initData(const ZRClient::TroopPtr& troop)
{
    // Stored before the null test: a null record also replaces the one a click would send, while
    // the widgets keep their earlier contents.
    troopVO = troop;
    if (!troop)
        return;
    if (auto l = name.Get())
        l->SetText(troop->name());
    if (auto l = own.Get())
        l->SetText(DefenceText::Format(ZR::Translate("common.owner") + ": {0}", ExtraMethods::FormatWithComma(troop->count)));
    if (auto picture = _ico.Get())
        picture->SetMainTexture(CityProxy::loadTroopIcoTexture(*troop));
    if (auto button = dismiss.Get(); button && button->Object())
        button->Object()->SetActive(true);
    if (auto l = lblLevel.Get())
        l->SetText(Utils::getTroopLevel(troop->Level()));
}

void CityTrapInfoItem::OnClickDismiss()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickTrapDismiss", std::any(troopVO));
}

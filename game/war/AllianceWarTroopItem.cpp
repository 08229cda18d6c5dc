/*
 * Fills one troop cell from a troop type and a count, or hides its three parts when the type is 0.
 */
#include "game/war/AllianceWarTroopItem.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

void AllianceWarTroopItem::initData(int32_t type_id, int64_t count)
{
    const bool shown = type_id != 0;
    ViewEvents::SetActive(icon, shown);
    ViewEvents::SetActive(lblCount, shown);
    ViewEvents::SetActive(lblLevel, shown);
    if (!shown)
        return;
    if (auto t = icon.Get())
        t->SetMainTexture(CityProxy::loadTroopIcoTexture(type_id));
    ViewEvents::SetText(lblCount, ExtraMethods::FormatWithComma(count));
    std::string text = ZR::Translate("common.level.value");
    // The last two decimal digits of the type are the level: 1203 shows 3. A translation without
    // the placeholder is shown as it is.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(type_id % 100));
    ViewEvents::SetText(lblLevel, text);
}

void AllianceWarTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first; each reference field added to this class
    // needs its line here as well.
    Component::RemapReferences(map);
    map.Remap(icon);
    map.Remap(lblCount);
    map.Remap(lblLevel);
}

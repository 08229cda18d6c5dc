/*
 * Fills one cell of a card's troop grid from a troop id in text form and a count. EmbassyViewItem
 * clones these cells, reuses them on later fills and also calls setData with an empty id for the
 * filler cell that evens out the last row.
 */
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "ui/widgets/ViewEvents.h"

void EmbassyVIewLittleItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(ico);
    map.Remap(lblCount);
    map.Remap(lblLevel);
}

// A zero count, an empty id or one that doesn't parse as a number hides the three parts, but the
// object is still activated.
void EmbassyVIewLittleItem::setData(const std::string& troopID, int32_t troopNum, bool reset)
{
    auto* o = Object();
    if (o) {
        if (reset) {
            o->SetLocalPosition({});
            o->SetLocalRotation({});
            o->SetLocalScale({ 1, 1, 1 });
        }
        o->SetActive(true);
    }
    const auto id = ParseIdText<int32_t>(troopID);
    const bool shown = troopNum != 0 && !troopID.empty() && id.has_value();
    // The cell itself stays: an empty one completes its row of the grid.
    ViewEvents::SetActive(ico, shown);
    ViewEvents::SetActive(lblCount, shown);
    ViewEvents::SetActive(lblLevel, shown);
    // Past this point id holds a value, so the dereferences below are valid.
    if (!shown)
        return;
    if (auto t = ico.Get())
        t->SetMainTexture(CityProxy::loadTroopIcoTexture(*id));
    if (auto l = lblCount.Get())
        l->SetText(ExtraMethods::FormatWithComma(troopNum));
    if (auto l = lblLevel.Get()) {
        std::string text = ZR::Translate("common.level.value");
        // The level is the id modulo 100 without a leading zero: 1204 gives 4. A translation
        // without the placeholder is shown unchanged.
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(*id % 100));
        l->SetText(text);
    }
}

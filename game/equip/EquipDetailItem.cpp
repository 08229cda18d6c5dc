/*
 * Fills one title and value row from a bonus table and picks its background from the row's index.
 */
#include "game/equip/EquipDetailItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

void EquipDetailItem::SetData(const EquipBuffText::TextTable& texts, int i)
{
    if (i >= 0 && static_cast<size_t>(i) < texts.size()) {
        if (auto title = bonusTitle.Get())
            title->SetText(texts[static_cast<size_t>(i)][0]);
        if (auto value = bonus.Get())
            value->SetText(texts[static_cast<size_t>(i)][1]);
    }
    // Index 0 shows the odd background and index 1 the even one, as rows counted from one.
    const bool isOdd = i % 2 != 0;
    if (auto e = even.Get())
        e->SetActive(isOdd);
    if (auto o = odd.Get())
        o->SetActive(!isOdd);
}

// A field left out here would keep pointing at the template's objects in a copied row.
void EquipDetailItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bonusTitle);
    map.Remap(bonus);
    map.Remap(odd);
    map.Remap(even);
}

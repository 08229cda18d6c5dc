/*
 * Shows one combine record, a material or a gem, as icon, count, level and coloured frame, and
 * reports taps to its owner. CombineRecord hides which of the two it holds behind common
 * accessors. SetData fills the cell, while marking is separate, so the owner calls SetSelected
 * itself.
 */
#include "game/equip/MaterialsCombineGridCell.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include <string>

namespace {

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

const engine::MethodTable& MaterialsCombineGridCell::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<MaterialsCombineGridCell>(Component::Methods(), { { "OnClickCell", &MaterialsCombineGridCell::OnClickCell } });
    return table;
}

void MaterialsCombineGridCell::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(icon);
    map.Remap(frame);
    map.Remap(lblCount);
    map.Remap(level);
    map.Remap(select);
}

// The item is asked first, then the gem, and an empty record gives 0. count and id follow the same
// order.
int32_t CombineRecord::quality() const { return item ? item->quality() : gem ? gem->GemLevel() : 0; }
int32_t CombineRecord::count() const { return item ? item->count : gem ? gem->count : 0; }
int32_t CombineRecord::id() const { return item ? item->id() : gem ? gem->ID : 0; }

void MaterialsCombineGridCell::SetData(const CombineRecord& vo)
{
    // Kept as a copy, so the cell does not depend on the caller's record staying alive.
    record = vo;
    const auto& item = vo.item;
    const auto& gem = vo.gem;
    if (auto i = icon.Get()) {
        // The loads below show the default first.
        i->SetMainTexture(nullptr);
        if (i->Object() && LanguageManager::isGameLangRTL())
            i->Object()->SetLocalScale({ -1, 1, 1 });
    }
    // The icon callback holds the cell weakly, so a texture that arrives after the cell is gone is
    // dropped.
    const engine::Weak<MaterialsCombineGridCell> self(std::static_pointer_cast<MaterialsCombineGridCell>(shared_from_this()));
    auto show = [self](std::shared_ptr<engine::Texture> t) {
        if (auto cell = self.Get(); cell && t)
            if (auto i = cell->icon.Get())
                i->SetMainTexture(std::move(t));
    };
    // Both stay 0 for an empty record, which then shows a count of 0.
    int32_t shade = 0;
    int32_t count = 0;
    if (item) {
        shade = item->quality();
        count = item->count;
        // Materials have no level text, so one left by a gem is cleared.
        SetText(level, "");
        if (auto items = ItemProxy::Instance())
            items->loadItemIconTexture2D(item->getIcoPath(), show, this);
    } else if (gem) {
        shade = gem->GemLevel();
        count = gem->count;
        // Level 3 shows as +3, while level 0 shows nothing.
        SetText(level, shade > 0 ? "+" + std::to_string(shade) : "");
        // A placeholder for a missing table row has id 0 and no icon to load, so it keeps the
        // cleared texture.
        if (gem->ID > 0)
            EquipProxy::loadGemIconTexture2D(gem->ID, show, this);
    }
    SetText(lblCount, ExtraMethods::FormatWithComma(count));
    if (auto f = frame.Get()) {
        f->SetMainTexture(ItemProxy::loadIcoBGTexture(item ? item->id() : gem ? gem->ID : 0));
        f->SetColor(Utils::getQualityColor(shade));
    }
}

void MaterialsCombineGridCell::SetSelected(bool on)
{
    if (auto s = select.Get())
        s->SetActive(on);
}

void MaterialsCombineGridCell::OnClickCell()
{
    // An unset callback makes the tap do nothing.
    if (onClick)
        onClick(*this);
}

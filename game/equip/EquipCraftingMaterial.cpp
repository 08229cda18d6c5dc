/*
 * Fills one cell of a popup with a material's icon, quality frame and held count, and turns a tap
 * into a message to its parents. The owner calls setData first and SetSelected after it, because
 * setData clears the mark. Widgets are held weakly, so a missing one is skipped.
 */
#include "game/equip/EquipCraftingMaterial.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"

const engine::MethodTable& EquipCraftingMaterial::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipCraftingMaterial>(GridItem::Methods(), { { "OnClickCell", &EquipCraftingMaterial::OnClickCell } });
    return table;
}

void EquipCraftingMaterial::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. A new weak member needs a line here too, or
    // a copied cell keeps the reference it was copied with.
    GridItem::RemapReferences(map);
    map.Remap(quality);
    map.Remap(number);
    map.Remap(select);
}

void EquipCraftingMaterial::Awake()
{
    auto* o = Object();
    if (!o)
        return;
    if (!number.Get()) {
        auto child = o->FindDeep("number");
        if (auto label = child ? child->GetComponent<engine::UILabel>() : nullptr)
            number = label;
        else
            ZRLog::PrintfError("EquipCraftingMaterial: no \"number\" label");
    }
    if (!select.Get()) {
        if (auto child = o->FindDeep("select"))
            select = child;
        else
            ZRLog::PrintfError("EquipCraftingMaterial: no \"select\" mark");
    }
}

void EquipCraftingMaterial::setData(const ItemPtr& item)
{
    // Stored before the null check, so a null item also makes OnClickCell do nothing.
    itemVO = item;
    if (!item)
        return;
    if (auto* o = Object())
        o->SetName(std::to_string(item->id()));
    SetId(item->id());
    if (auto items = ItemProxy::Instance()) {
        // Held weakly because the load may finish after the icon is gone.
        const engine::Weak<engine::UITexture> icon = _ico;
        items->loadItemIconTexture2D(
            item->getIcoPath(),
            [icon](std::shared_ptr<engine::Texture> texture) {
                if (auto t = icon.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    if (auto frame = quality.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(item->id()));
        frame->SetColor(Utils::getQualityColor(item->quality()));
    }
    if (auto label = number.Get())
        label->SetText(ExtraMethods::FormatWithComma(item->count));
    // Cells are reused for other materials, so the mark of the previous one is dropped here.
    SetSelected(false);
}

void EquipCraftingMaterial::SetSelected(bool on)
{
    if (auto mark = select.Get())
        mark->SetActive(on);
}

void EquipCraftingMaterial::OnClickCell()
{
    if (auto* o = Object(); o && itemVO)
        o->SendMessageUpwards("clickItem", std::any(itemVO->id()));
}

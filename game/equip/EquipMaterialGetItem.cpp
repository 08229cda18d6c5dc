/*
 * Lays out one row of the material sources dialog and passes its click on. In initUI the
 * translated label sets the button's width, and that width sets the click area and the room left
 * for the row's text. SetData keeps the source value, which OnClickGoto later sends up the scene
 * tree for the dialog's clickGotoButton.
 */
#include "game/equip/EquipMaterialGetItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/equip/EquipMaterialGetView.h"

const engine::MethodTable& EquipMaterialGetItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipMaterialGetItem>(ViewListItem::Methods(), { { "OnClickGoto", &EquipMaterialGetItem::OnClickGoto } });
    return table;
}

void EquipMaterialGetItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblText);
    map.Remap(lblGoto);
    map.Remap(spGoto);
}

void EquipMaterialGetItem::initUI()
{
    const auto label = lblGoto.Get();
    if (label)
        label->SetText(ZR::Translate("common.goto"));
    if (const auto sprite = spGoto.Get()) {
        if (label)
            sprite->SetWidth(label->Width() + GOTO_PADDING);
        // A label 58 wide makes the button 100 wide: the box becomes 100 wide around -50, so it
        // spans -100 to 0, and the text gets 740 - 100 = 640.
        const float width = static_cast<float>(sprite->Width());
        if (auto* o = sprite->Object())
            if (auto box = o->GetComponent<engine::BoxCollider>()) {
                const auto size = box->Size();
                box->SetSize({ width, size.y, size.z });
                const auto centre = box->Center();
                box->SetCenter({ -width / 2, centre.y, centre.z });
            }
        if (auto text = lblText.Get())
            text->SetWidth(ROW_TEXT_WIDTH - sprite->Width());
    }
    if (auto* o = Object())
        o->ResetTransform();
}

void EquipMaterialGetItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The cast matches this exact pointer type only; any other value leaves type and text as they
    // were.
    const auto* record = std::any_cast<std::shared_ptr<EquipMaterialGetView::EquipMaterialVO>>(&value);
    if (!record || !*record)
        return;
    type = (*record)->type;
    if (const auto key = EquipMaterialGetView::SourceText(type))
        if (auto text = lblText.Get())
            text->SetText(ZR::Translate(*key));
}

void EquipMaterialGetItem::OnClickGoto()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickGotoButton", std::any(type));
}

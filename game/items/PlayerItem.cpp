/*
 * Runs one cell of the item bag's grid. initUI finds the widgets the template left unset and
 * places the cell; setData then shows a stack and stores its id in the cell. A tap sends that id
 * up the scene tree as text, where the page's clickItem picks it up. Cells are filled again for
 * other stacks, so setData sets the count, the mark and the selection each time.
 */
#include "game/items/PlayerItem.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemRowParts.h"
#include "game/items/ItemVO.h"

const engine::MethodTable& PlayerItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerItem>(GridItem::Methods(), { { "onClick", &PlayerItem::onClick } });
    return t;
}

void PlayerItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    auto* cell = Object();
    if (!cell)
        return;
    // Looked up by name just when the template has not set it. A missing child is logged and the
    // cell works on without it.
    if (!number.Get()) {
        auto holder = body.Get();
        auto child = holder ? holder->Find("number") : nullptr;
        if (auto label = child ? child->GetComponent<engine::UILabel>() : nullptr)
            number = label;
        else
            ZRLog::Printf("-----Can't find child 'number' in PlayerItem!");
    }
    if (!select.Get()) {
        if (auto child = cell->Find("select"))
            select = child;
        else
            ZRLog::Printf("-----Can't find child 'select' in PlayerItem!");
    }
    if (auto label = newItem.Get())
        label->SetText(ZR::Translate("common.new"));
    if (parent)
        cell->SetParent(parent, false);
    // Placed after the parent is set, since the transform is relative to the parent.
    cell->ResetTransform();
}

void PlayerItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record)
{
    data = record;
    if (auto* cell = Object()) {
        cell->SetActive(true);
        if (parent)
            cell->SetParent(parent, false);
        cell->ResetTransform();
    }
}

void PlayerItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const ItemPtr& item)
{
    // The cast picks the overload for plain records. Without it the call would choose this same
    // method and recurse without end.
    setData(parent, std::static_pointer_cast<ZRClientVO>(item));
    auto* cell = Object();
    if (!cell || !item)
        return;
    cell->SetName(std::to_string(item->id()));
    // onClick reports this id, so it must be set on each fill or a reused cell would report its
    // former item.
    SetId(item->id());
    ItemRowParts::ShowIcon(item, _ico, number, RTL_NUMBER_X, this);
    setNumber(item->count);
    setNewItem(item->isNew);
    // A reused cell may still carry the marker of another item. The page marks the selected one
    // again through setSelcet.
    setSelect(false);
}

void PlayerItem::setNumber(int32_t count)
{
    if (auto label = number.Get())
        label->SetText(ExtraMethods::FormatWithComma(count));
}

void PlayerItem::setNewItem(bool on)
{
    if (auto label = newItem.Get(); label && label->Object())
        label->Object()->SetActive(on);
}

void PlayerItem::setSelect(bool on) { ItemRowParts::ShowSelect(select, on); }

void PlayerItem::onClick()
{
    // Sent as decimal text, which PlayerItemListView::clickItem parses back to a number.
    if (auto* cell = Object())
        cell->SendMessageUpwards("clickItem", std::to_string(Id()));
}

// Gives a cloned cell its own widgets; a new widget reference in this class needs a line here.
void PlayerItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(number);
    map.Remap(newItem);
    map.Remap(select);
}

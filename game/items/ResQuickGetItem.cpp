/*
 * Fills one item row and passes its tap on. SetItem stores the record and its id, then shows the
 * count and icon; onItemClick sends that id upwards as text for the list's clickItem to parse.
 */
#include "game/items/ResQuickGetItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"

const engine::MethodTable& ResQuickGetItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ResQuickGetItem>(ViewListItem::Methods(), { { "onItemClick", &ResQuickGetItem::onItemClick } });
    return t;
}

void ResQuickGetItem::initUI()
{
    if (auto* row = Object()) {
        row->SetLocalPosition({ 0, 0, 0 });
        row->SetLocalScale({ 1, 1, 1 });
    }
}

void ResQuickGetItem::SetItem(const ItemPtr& record)
{
    data = record;
    // A null record is stored, but the id, icon and count stay as they were.
    if (!record)
        return;
    id = record->id();
    auto items = ItemProxy::Instance();
    setNumber(items && items->isPlayerItem(id) ? items->getPlayerItemCount(id) : 0);
    ItemRowParts::ShowIcon(record, _ico, number, RTL_NUMBER_X, this);
    // Filling a row clears its highlight, so a caller that wants it lit must call setSelect
    // afterwards.
    setSelect(false);
}

void ResQuickGetItem::setNumber(int32_t count) { ItemRowParts::ShowCount(number, count); }

void ResQuickGetItem::setSelect(bool on) { ItemRowParts::ShowSelect(select, on); }

void ResQuickGetItem::onItemClick()
{
    if (auto* row = Object())
        row->SendMessageUpwards("clickItem", std::to_string(id));
}

// A new widget reference needs a line here too, or a copied row would miss its remapping.
void ResQuickGetItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(_ico);
    map.Remap(select);
    map.Remap(number);
}

/*
 * Fills one item row of a list and reports taps on it: initUI binds the child widgets, initData
 * then writes a record into them, and onClick sends the id stored by initData up the scene tree.
 */
#include "game/items/GetAndUseItem.h"
#include "core/logging/ZRLog.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"

const engine::MethodTable& GetAndUseItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GetAndUseItem>(ViewListItem::Methods(), { { "onClick", &GetAndUseItem::onClick } });
    return t;
}

void GetAndUseItem::initUI()
{
    auto* row = Object();
    if (!row)
        return;
    ItemRowParts::BindChild(*row, number, "number", TYPE_NAME);
    ItemRowParts::BindChild(*row, _ico, "ico", TYPE_NAME);
    if (!select.Get()) {
        if (auto child = row->Find("select"))
            select = child;
        else
            ZRLog::PrintfError("GetAndUseItem: the row has no \"select\"");
    }
    if (!dragScroll.Get())
        dragScroll = row->GetComponent<engine::UIDragScrollView>();
    row->SetLocalPosition({ 0, 0, 0 });
    row->SetLocalScale({ 1, 1, 1 });
}

void GetAndUseItem::initData(const ItemPtr& record, bool isDrag)
{
    itemVO = record;
    data = record;
    // A null record stops here, so ID, name, icon and count keep their earlier values.
    if (!record)
        return;
    ID = record->id();
    if (auto* row = Object())
        row->SetName(std::to_string(ID));
    ItemRowParts::ShowIcon(record, _ico, number, RTL_NUMBER_X, this);
    auto items = ItemProxy::Instance();
    setNumber(items ? items->getPlayerItemCount(ID) : 0);
    // A reused row may still carry the highlight of its former item; the window turns it on again
    // afterwards if this item is picked.
    setSelect(false);
    if (auto drag = dragScroll.Get())
        drag->SetEnabled(isDrag);
}

void GetAndUseItem::setNumber(int32_t count) { ItemRowParts::ShowCount(number, count); }

void GetAndUseItem::setSelect(bool on) { ItemRowParts::ShowSelect(select, on); }

void GetAndUseItem::onClick()
{
    // Both item windows list "clickItem" in their method tables; the id travels as text and is
    // parsed there.
    if (auto* row = Object())
        row->SendMessageUpwards("clickItem", std::to_string(ID));
}

void GetAndUseItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(number);
    map.Remap(select);
    map.Remap(dragScroll);
    map.Remap(_ico);
}

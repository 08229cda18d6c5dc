/*
 * Fills one row of the buff dialog from a buff table row and hands taps on to its ancestors.
 * initUI binds the child widgets first, setData then paints icon, count and drag state, and the
 * list later adjusts a shown row through setNumber and setSelect. The widgets are held weakly, so
 * one may be gone by the time it is used.
 */
#include "game/property/BuffSubItem.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/property/BuffProxy.h"

const engine::MethodTable& BuffSubItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuffSubItem>(ViewListItem::Methods(), { { "onClick", &BuffSubItem::onClick } });
    return t;
}

void BuffSubItem::initUI()
{
    auto* row = Object();
    if (!row)
        return;
    ItemRowParts::BindChild(*row, ico, "ico", TYPE_NAME);
    ItemRowParts::BindChild(*row, number, "number", TYPE_NAME);
    // A marker that is already set is kept; only an empty reference is looked up by name.
    if (!select.Get())
        if (auto child = row->Find("select"))
            select = child;
    if (!dragScroll.Get())
        dragScroll = row->GetComponent<engine::UIDragScrollView>();
}

void BuffSubItem::setData(const std::shared_ptr<BuffGDS>& row, bool isDrag)
{
    data = row;
    if (!row)
        return;
    const auto item = BuffProxy::getItem(row->ID);
    id = row->ID;
    if (auto* o = Object())
        o->SetName(std::to_string(id));
    auto items = ItemProxy::Instance();
    isUse = items && items->isPlayerItem(id);
    setNumber(isUse ? items->getPlayerItemCount(id) : 0);
    ItemRowParts::ShowIcon(item, ico, number, RTL_NUMBER_X, this);
    // A freshly filled row starts unmarked; updateSelection in the list marks the chosen one.
    setSelect(false);
    if (auto drag = dragScroll.Get())
        drag->SetEnabled(isDrag);
}

void BuffSubItem::setNumber(int32_t count) { ItemRowParts::ShowCount(number, count); }

void BuffSubItem::setSelect(bool on) { ItemRowParts::ShowSelect(select, on); }

void BuffSubItem::onClick()
{
    if (auto* row = Object())
        row->SendMessageUpwards("clickItem", std::to_string(id));
}

void BuffSubItem::RemapReferences(const engine::ReferenceMap& map)
{
    // A new weak reference field needs its own Remap call below.
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(number);
    map.Remap(body);
    map.Remap(select);
    map.Remap(dragScroll);
}

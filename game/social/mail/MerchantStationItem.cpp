/*
 * Fills the station row of a merchant-station mail from its parsed record. SetData is the entry:
 * it stores the record, hooks up the coordinate link once, writes the labels and then has SetItems
 * lay out the reward cells. Cells are created on demand and kept for later records, so each fill
 * first hides what the one before showed. The link handler lives until OnDestroy.
 */
#include "game/social/mail/MerchantStationItem.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"

namespace {

// A label that is unset or already gone is skipped, so callers need no check of their own.
void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void Active(engine::SceneObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

// "[242217]caption: [00519D]value": the caption in one colour, the value in another.
std::string Line(std::string_view key, const std::string& value) { return "[242217]" + ZR::Translate(key) + ": [00519D]" + value; }

}

// SetData calls this on each fill. A non-zero m_linkId means the handler is already registered, so
// one tap is not handled twice; while the link is absent the id stays 0 and the next fill tries
// again.
void MerchantStationItem::initUI()
{
    auto link = linkCoord.Get();
    if (!link || m_linkId != 0)
        return;
    // The handler holds the row weakly, so that the link does not keep it alive and a tap after
    // its end does nothing.
    std::weak_ptr<MerchantStationItem> weak = std::static_pointer_cast<MerchantStationItem>(shared_from_this());
    m_linkId = link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
        if (auto row = weak.lock())
            row->OnLink(x, y, kingdom);
    });
}

void MerchantStationItem::OnDestroy()
{
    if (auto link = linkCoord.Get(); link && m_linkId != 0)
        link->OnLinkHandler.Remove(m_linkId);
    // Back to 0, the mark for no handler, so the same id is not removed a second time.
    m_linkId = 0;
    ViewListItem::OnDestroy();
}

// The kingdom from the link is ignored: the map gets -1 in its place, the same value SetData gives
// the link text.
void MerchantStationItem::OnLink(int x, int y, int)
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void MerchantStationItem::SetData(const std::shared_ptr<ZRClient::MerchantStationContent>& record, int depth)
{
    content = record;
    data = record;
    initUI();
    if (!record)
        return;
    Text(lblResType, record->summary());
    if (auto link = linkCoord.Get())
        link->SetLinkText(record->x(), record->y(), -1);
    Text(lblTime, record->formatTime());
    Text(newFlag, ZR::Translate("common.new"));
    if (auto flag = newFlagObj.Get())
        flag->SetActive(record->isNew());
    Text(lblStartTime, Line("common.startedat", Utils::formatterTimestampUTC(record->startTime())));
    Text(lblEndTime, Line("common.endedat", Utils::formatterTimestampUTC(record->endTime())));
    // Both times are widened before subtracting, so the difference cannot overflow 32 bits. A stay
    // from 1000 to 4600 gives 3600.
    const int64_t duration = int64_t { record->endTime() } - int64_t { record->startTime() };
    Text(lblDuration, Line("common.duration", Formatter::FormatTime(duration, true)));
    SetItems();
    if (auto s = scroll.Get())
        if (auto p = s->Panel())
            p->SetDepth(depth);
}

// Shows one cell per item, reusing itemList by position. After a record with five items, one with
// two fills cells 0 and 1 again and leaves the other three hidden for later use.
void MerchantStationItem::SetItems()
{
    for (const auto& cell : itemList)
        if (cell)
            Active(cell->Object(), false);
    // The grid's children are hidden as well, which covers objects in it that itemList does not
    // hold.
    auto g = grid.Get();
    if (g && g->Object())
        for (const auto& child : g->Object()->Children())
            child->SetActive(false);
    // The conditional yields a temporary copy of the vector, which this reference keeps alive to
    // the end of the method.
    const auto& items = content ? content->items() : std::vector<ItemPtr> {};
    if (items.empty()) {
        if (auto l = lblNoItems.Get()) {
            Active(l->Object(), true);
            l->SetText(ZR::Translate("common.noitems"));
        }
        return;
    }
    if (auto l = lblNoItems.Get())
        Active(l->Object(), false);
    auto group = itemGroup.Get();
    auto tmpl = itemTemplate.Get();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item)
            continue;
        // The item index is also the cell index, so one appended cell is enough only if no earlier
        // position was skipped; items() puts no null entries in its list.
        if (i >= itemList.size()) {
            auto* original = tmpl ? tmpl->Object() : nullptr;
            if (!original || !group)
                break;
            auto o = engine::SceneObject::Instantiate(*original, group);
            o->ResetTransform();
            // The result is stored even if the copy has no RewardListItem, which keeps positions
            // aligned; the check below then skips that cell.
            itemList.push_back(o->GetComponent<RewardListItem>());
        }
        auto cell = itemList[i];
        if (!cell)
            continue;
        Active(cell->Object(), true);
        auto reward = std::make_shared<ZRClient::RewardVO>();
        reward->item_ico = item->getIcoPath();
        reward->itemCount = item->count;
        reward->item = item;
        reward->itemName = item->name();
        reward->itemDesc = item->desc();
        cell->SetData(reward);
    }
    // Laid out last, once it is settled which cells are active.
    if (g)
        g->Reposition();
}

void MerchantStationItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblResType);
    map.Remap(lblTime);
    map.Remap(newFlag);
    map.Remap(lblNoItems);
    map.Remap(lblStartTime);
    map.Remap(lblEndTime);
    map.Remap(lblDuration);
    map.Remap(linkCoord);
    map.Remap(newFlagObj);
    map.Remap(itemGroup);
    map.Remap(grid);
    map.Remap(itemTemplate);
    map.Remap(scroll);
}

/*
 * Runs the dialog for one buff type: it lists the items on offer, follows the selected one and
 * shows the running buff's remaining time. The mediator turns the dialog data into a buff type and
 * calls clearData, then fill, which builds datas, selects the first row and starts a repeating
 * tick. Taps and item changes end in updateSelection, while buff changes go through
 * lookupRunningBuff, whose result the tick reads. Notifications reach the view only while its
 * object is active in the hierarchy.
 */
#include "game/property/BuffSubItemListView.h"
#include "content/LanguageManager.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/StoreProxy.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffSubItem.h"
#include "game/property/BuffVO.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <exception>

namespace {

// Runs during static initialisation; Awake names the constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuffSubItemListView, BuffSubItemListMediator>();

// The same text keys the method table, IsInvoking and InvokeRepeating, so the tick is found by
// name.
constexpr const char* TICK = "updateBuffLeftTime";

void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

bool Offerable(int32_t id)
{
    auto items = ItemProxy::Instance();
    // Without an item proxy nothing is offerable, and fill ends up with an empty list.
    return items && items->isShowGetOrUseItem(id);
}

int32_t RowId(const std::shared_ptr<ZRClientVO>& record)
{
    // The rows hold buff rows only.
    auto row = std::static_pointer_cast<BuffGDS>(record);
    // A null record gives -1, which is also the value currentItemID has before the first
    // selection.
    return row ? row->ID : -1;
}

}

const engine::MethodTable& BuffSubItemListView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuffSubItemListView>(BaseListView::Methods(), {
        { "clickItem", &BuffSubItemListView::clickItem },
        { "onClickUse", &BuffSubItemListView::onClickUse },
        { "onClickGetUse", &BuffSubItemListView::onClickGetUse },
        { TICK, &BuffSubItemListView::updateBuffLeftTime },
    });
    return t;
}

void BuffSubItemListView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    datas.clear();
    if (auto label = useText.Get())
        label->SetText(ZR::Translate("common.use"));
    if (auto label = getUseText.Get())
        label->SetText(ZR::Translate("common.buyanduse"));
}

void BuffSubItemListView::clearData() { BaseListView::clearData(); }

bool BuffSubItemListView::Retained(int32_t id) const
{
    return std::any_of(datas.begin(), datas.end(), [id](const std::shared_ptr<ZRClientVO>& r) { return RowId(r) == id; });
}

void BuffSubItemListView::fill(int32_t buffType)
{
    // Kept because the title, the running-buff lookup and a later refill from ChangePlayerItem all
    // read it.
    type = buffType;
    initUI();
    auto rows = BuffProxy::getBuffGDSList(buffType);
    BuffProxy::sortBuffGDSList(&rows);
    datas.clear();
    // Filtering keeps the sorted order, so the front row selected below is the offerable item with
    // the shortest lifetime.
    for (const auto& row : rows)
        if (row && Offerable(row->ID))
            datas.push_back(row);
    if (!datas.empty()) {
        setItemID(RowId(datas.front()));
        // Set before ReloadData because ItemForRowAtIndexPath passes it to each row. Three rows
        // stay fixed, four can be dragged.
        isDrag = datas.size() > DRAG_ABOVE_ROWS;
    }
    if (auto list = listView.Get())
        list->ReloadData();
    showDescState();
    updateSelection();
    lookupRunningBuff();
    // The first tick is due without delay and the next ones a second apart. With a buff running,
    // that tick swaps the title for the progress bar. A refill finds the tick already running and
    // must not start a second one.
    if (!IsInvoking(TICK))
        InvokeRepeating(TICK, 0, 1);
}

std::shared_ptr<IListItem> BuffSubItemListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<BuffSubItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    // An index outside datas returns the row as the base class made it, without filling it.
    if (!row || index < 0 || static_cast<size_t>(index) >= datas.size())
        return row;
    row->SetVisible(true);
    row->setData(std::static_pointer_cast<BuffGDS>(datas[static_cast<size_t>(index)]), isDrag);
    return row;
}

void BuffSubItemListView::clickItem(std::string id)
{
    // The text comes from BuffSubItem::onClick. If it does not parse, the selection stays as it
    // was.
    const auto value = ParseIdText<int32_t>(id);
    if (!value) {
        ZRLog::PrintfWarning("BuffSubItemListView: no item id \"" + id + "\"");
        return;
    }
    setItemID(*value);
    updateSelection();
}

void BuffSubItemListView::setItemID(int32_t id)
{
    // The former id is remembered so that updateSelection can unmark its row: after 101, a tap on
    // 102 leaves 101 here and 102 as current.
    preItemID = currentItemID;
    currentItemID = id;
}

std::shared_ptr<BuffSubItem> BuffSubItemListView::VisibleRow(int32_t id) const
{
    return VisibleRowWithId(listView, &BuffSubItem::id, id);
}

void BuffSubItemListView::updateSelection()
{
    // A single row carries no marker, as there is nothing to choose between. Otherwise the old row
    // is unmarked before the new one is marked: tapping the selected row again makes both ids
    // equal, and the reverse order would leave it unmarked.
    if (datas.size() != 1) {
        if (preItemID >= 0)
            if (auto row = VisibleRow(preItemID))
                row->setSelect(false);
        if (auto row = VisibleRow(currentItemID))
            row->setSelect(true);
    }
    const auto item = BuffProxy::getItem(currentItemID);
    if (!item)
        return;
    setTexts();
    storePrice = StoreProxy::getStorePrice(currentItemID);
    currCount = 1;
    // A held item shows the use button alone; one that is not held shows buy-and-use together with
    // the price block.
    const bool held = item->count >= 1;
    SetShown(use.Get().get(), held);
    SetShown(getUse.Get().get(), !held);
    if (auto block = gold.Get())
        block->SetActive(!held);
    // The price is widened before the multiplication so that the product cannot overflow 32 bits.
    if (auto label = goldNumber.Get())
        ItemProxy::setPriceTextColor(*label, static_cast<int64_t>(storePrice) * currCount);
}

void BuffSubItemListView::setTexts()
{
    if (auto label = buffTitle.Get())
        label->SetText(BuffProxy::getBuffDesc(type));
    auto label = buffDesc.Get();
    if (!label)
        return;
    label->SetText(ItemProxy::getItemDesc(currentItemID));
    // One row takes place 0 (width 565), two rows place 1 (445); five rows give min(4, 2) = 2
    // (321). An empty list also uses the last place.
    const auto& place = DESC_PLACES[std::min<size_t>(datas.empty() ? 2 : datas.size() - 1, 2)];
    label->SetWidth(place.width);
    if (auto* o = label->Object()) {
        const auto at = o->LocalPosition();
        o->SetLocalPosition({ LanguageManager::isGameLangRTL() ? place.rtlX : place.x, at.y, at.z });
    }
}

void BuffSubItemListView::lookupRunningBuff()
{
    // Cleared first, so that finding no match leaves null, which makes the tick idle and
    // BuffChanged fall back to the title.
    showPercentBuff = nullptr;
    auto buffs = BuffProxy::Instance();
    if (!buffs)
        return;
    for (const auto& buff : buffs->playBuffs)
        if (buff && buff->type() == type && buff->status() == 1 && buff->LeftTime() > 0) {
            // The record is kept so that each tick reads its times directly instead of searching
            // the list again.
            showPercentBuff = buff;
            return;
        }
}

bool BuffSubItemListView::isProgressShown() const
{
    // The scene itself holds the state, so there is no separate flag to keep in step with it.
    auto bar = buffPercent.Get();
    return bar && bar->Object() && bar->Object()->ActiveSelf();
}

// The list is hidden and shown again around a change of state so that it lays out anew.
void BuffSubItemListView::showProgressState()
{
    auto list = listView.Get();
    if (list && list->Object())
        list->Object()->SetActive(false);
    SetShown(buffPercent.Get().get(), true);
    SetShown(buffTitle.Get().get(), false);
    if (auto mark = lockGO.Get())
        mark->SetActive(false);
    if (list && list->Object())
        list->Object()->SetActive(true);
}

void BuffSubItemListView::showDescState()
{
    auto list = listView.Get();
    if (list && list->Object())
        list->Object()->SetActive(false);
    SetShown(buffPercent.Get().get(), false);
    SetShown(buffTitle.Get().get(), true);
    if (auto mark = lockGO.Get())
        mark->SetActive(false);
    if (list && list->Object())
        list->Object()->SetActive(true);
}

void BuffSubItemListView::updateBuffLeftTime()
{
    if (!showPercentBuff)
        return;
    // Switching only when the bar is hidden keeps the list from being toggled on every tick.
    if (!isProgressShown())
        showProgressState();
    if (auto bar = buffPercent.Get())
        bar->SetValue(showPercentBuff->Percent());
    if (auto label = buffTime.Get())
        label->SetText(Formatter::FormatTime(showPercentBuff->LeftTime(), false));
}

void BuffSubItemListView::BuffChanged()
{
    lookupRunningBuff();
    if (showPercentBuff)
        updateBuffLeftTime();
    else
        showDescState();
}

void BuffSubItemListView::ChangePlayerItem(int32_t id)
{
    // An item still listed and offerable is updated in place, which keeps the list and the
    // selection. Any other id rebuilds the list, since the change may have added or removed an
    // offerable row.
    if (Retained(id) && Offerable(id)) {
        if (auto row = VisibleRow(id)) {
            auto items = ItemProxy::Instance();
            row->setNumber(items ? items->getPlayerItemCount(id) : 0);
        }
        // A count that drops from 1 to 0 has to swap the use button for buy-and-use, so the
        // selected item is evaluated again.
        if (id == currentItemID)
            updateSelection();
        return;
    }
    clearData();
    fill(type);
}

void BuffSubItemListView::onClickUse() { ItemRowParts::RequestOne(currentItemID, false, use); }

void BuffSubItemListView::onClickGetUse() { ItemRowParts::RequestOne(currentItemID, true, getUse); }

std::shared_ptr<BuffSubItemListView> BuffSubItemListMediator::ActiveView() const
{
    auto view = std::dynamic_pointer_cast<BuffSubItemListView>(Page());
    // Yields null for another page type, a missing object or an inactive one, so a hidden dialog
    // ignores notifications.
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

void BuffSubItemListMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<BuffSubItemListView>(Page());
    if (!view)
        return;
    // The type may arrive as text or as a number; anything else, or text that does not parse,
    // leaves the dialog unfilled.
    std::optional<int32_t> buffType;
    if (const auto* text = std::any_cast<std::string>(&data))
        buffType = ParseIdText<int32_t>(*text);
    else if (const auto* number = std::any_cast<int32_t>(&data))
        buffType = *number;
    if (!buffType) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no buff type");
        return;
    }
    SetTitle(BuffProxy::getBuffName(*buffType));
    view->clearData();
    view->fill(*buffType);
}

ZR::MVC::NotificationInterests BuffSubItemListMediator::ListNotificationInterests()
{
    return {
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                if (!view || !changed || !changed->item)
                    return;
                // The change can trigger a full refill from the tables; an exception from it is
                // logged here instead of escaping into the notification dispatch.
                try {
                    view->ChangePlayerItem(changed->item->id());
                } catch (const std::exception& e) {
                    ZRLog::PrintfError("-----ChangePlayerItem error");
                    ZRLog::PrintfError(e.what());
                }
            } },
        { BuffNotication::BUFF_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                auto changed = std::dynamic_pointer_cast<BuffNotication>(n);
                // The buff's type is not compared here, because lookupRunningBuff picks out the
                // records of the dialog's own type.
                if (view && changed && changed->item)
                    view->BuffChanged();
            } },
    };
}

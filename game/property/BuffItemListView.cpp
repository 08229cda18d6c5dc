/*
 * Fills the buff grid from the buffs BuffProxy holds and keeps the progress bars of running ones
 * up to date. The mediator starts a refill when the page is created and when the castle changes;
 * refill passes the filtered buffs to the base list and starts a one-second tick. The list then
 * asks the view for rows by index. Single buff changes reach a visible cell directly, without a
 * refill, and a tapped cell's message opens the buff-type dialog.
 */
#include "game/property/BuffItemListView.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/CityProxy.h"
#include "game/items/CastleChange.h"
#include "game/property/BuffItem.h"
#include "game/property/BuffListGridItem.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "ui/frame/ContentID.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"

namespace {

// Runs when the program loads and ties the view to its mediator; Awake mentions the flag so that
// it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuffItemListView, BuffItemListMediator>();

// The repeating call finds its method by this name, so the same constant is used in the method
// table and for starting and stopping the tick.
constexpr const char* TICK = "updateBuffLeftTime";

}

const engine::MethodTable& BuffItemListView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuffItemListView>(GridItemListView::Methods(), {
        { "clickItem", &BuffItemListView::clickItem },
        { TICK, &BuffItemListView::updateBuffLeftTime },
    });
    return t;
}

void BuffItemListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    // The list gets a weak pointer, so it doesn't keep the view alive.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<BuffItemListView>(std::static_pointer_cast<BuffItemListView>(shared_from_this())));
}

void BuffItemListView::initListView()
{
    GridItemListView::initListView();
    auto list = listView.Get();
    auto row = listGridItem.Get();
    // Leaves isInitUI false while the list or the row template isn't ready, so a later call can
    // still make the adjustment.
    if (isInitUI || !isInitListView || !list || !row)
        return;
    // Set before the size changes, since every further pass would take off another half: with a
    // gap of 8, a row loses 4 once and not again.
    isInitUI = true;
    const float half = static_cast<float>(row->blank / 2);
    if (list->movement == ZRListView::Movement::Horizontal)
        list->cellWidth -= half;
    else
        list->cellHeight -= half;
}

void BuffItemListView::refill()
{
    clearData();
    fill();
}

void BuffItemListView::fill()
{
    std::vector<std::shared_ptr<ZRClientVO>> shown;
    // Type 14 is still kept and 15 is dropped, as is a held buff of a locked type, even a running
    // one. Without a BuffProxy the list is simply empty.
    if (auto buffs = BuffProxy::Instance())
        for (const auto& buff : buffs->playBuffs)
            if (buff && buff->type() <= LAST_ITEM_BUFF_TYPE && BuffProxy::isBuffUnlocked(buff->type()))
                shown.push_back(buff);
    initData(shown);
    // fill can run many times in a view's life, so the former tick is stopped first; otherwise the
    // repeats would pile up.
    CancelInvoke(TICK);
    // Called once by hand because the first tick comes a second later.
    updateBuffLeftTime();
    InvokeRepeating(TICK, 1, 1);
}

// An index out of range returns the row without any cells filled, and a row of another type gives
// null.
std::shared_ptr<IListItem> BuffItemListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<BuffListGridItem>(initListViewCell(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
    return row;
}

std::shared_ptr<BuffItem> BuffItemListView::getBuffItem(int32_t type) const
{
    return PickVisible<BuffListGridItem>(listView, [type](const auto& row) { return row->getBuffItem(type); });
}

// A buff scrolled out of sight has no cell, so nothing happens; the tick reaches it once it is
// visible again.
void BuffItemListView::setProgress(const ZRClient::BuffVO& buff)
{
    if (auto cell = getBuffItem(buff.type()))
        cell->setProgress(buff);
}

void BuffItemListView::hideProgress(int32_t type)
{
    if (auto cell = getBuffItem(type))
        cell->hideProgress();
}

void BuffItemListView::updateBuffLeftTime()
{
    // datas holds rows of records, and the static cast relies on fill putting nothing but BuffVO
    // in them. A buff still at status 1 with its time run out keeps its bar at 0 until a change to
    // status 0 hides it.
    for (const auto& row : datas)
        for (const auto& record : row)
            if (auto buff = std::static_pointer_cast<ZRClient::BuffVO>(record); buff && buff->status() == 1)
                setProgress(*buff);
}

void BuffItemListView::clickItem(std::string id)
{
    GridItemListView::clickItem(id);
    // The dialog gets the buff type as a std::string inside the std::any, so it must be read back
    // as that type, not as a number.
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::PLAYER_BUFF_SUB), std::any(id));
}

// Null unless the page exists and is active with all its parents, so notifications that arrive
// while it is hidden are dropped.
std::shared_ptr<BuffItemListView> BuffItemListMediator::ActiveView() const
{
    auto view = std::dynamic_pointer_cast<BuffItemListView>(Page());
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

void BuffItemListMediator::OnCreate(const std::any&)
{
    // Takes the page directly and not through ActiveView, so the grid is filled even if its object
    // isn't active yet.
    if (auto view = std::dynamic_pointer_cast<BuffItemListView>(Page()))
        view->refill();
}

ZR::MVC::NotificationInterests BuffItemListMediator::ListNotificationInterests()
{
    return {
        { BuffNotication::BUFF_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                auto changed = std::dynamic_pointer_cast<BuffNotication>(n);
                if (!view || !changed || !changed->item)
                    return;
                // Status 1 shows or refreshes the bar and 0 hides it; any other status leaves the
                // cell as it is.
                if (changed->item->status() == 1)
                    view->setProgress(*changed->item);
                else if (changed->item->status() == 0)
                    view->hideProgress(changed->item->type());
            } },
        { CityProxy::UPDATE_BUILDING,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto view = ActiveView();
                // A castle change can unlock further buff types, so the filter has to run again;
                // other building updates are ignored.
                if (view && n && CastleChange::Is(*n))
                    view->refill();
            } },
    };
}

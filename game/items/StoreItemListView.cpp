/*
 * Shows the unlocked offers of one store tab as rows of a grid. The mediator calls refill when the
 * page is created and on a castle change; refill reads the catalogue for the current tab, initData
 * filters the offers and gives them to the base class, and ItemForRowAtIndexPath fills each
 * visible row from datas. The tab has to be set before refill runs, because nothing here reacts to
 * a change of it.
 */
#include "game/items/StoreItemListView.h"
#include "content/tables/ItemTables.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/CityProxy.h"
#include "game/items/CastleChange.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreListGridItem.h"
#include "game/items/StoreProxy.h"
#include "ui/list/ZRListView.h"

namespace {

// Runs at static initialisation and pairs the view with its mediator. Awake names the flag only so
// that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<StoreItemListView, StoreItemListMediator>();

}

const engine::MethodTable& StoreItemListView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<StoreItemListView>(GridItemListView::Methods(), {
        { "clickItem", &StoreItemListView::clickItem },
    });
    return t;
}

void StoreItemListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    // The list gets its source of rows as a weak pointer, so this registration does not keep the
    // view alive.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<StoreItemListView>(std::static_pointer_cast<StoreItemListView>(shared_from_this())));
}

// A tab that the catalogue does not hold gives an empty list. The old data is cleared in that case
// too, so the offers of the previous tab do not stay on screen.
void StoreItemListView::refill()
{
    std::vector<ZRClient::StorePtr> list;
    if (auto store = StoreProxy::Instance()) {
        const auto& catalogue = store->storeMap();
        if (auto it = catalogue.find(tab); it != catalogue.end())
            list = it->second;
    }
    clearData();
    initData(list);
}

// Null offers and offers without a table row are dropped along with the locked ones; with A and C
// unlocked and B locked, A, B, C becomes A, C.
std::vector<std::shared_ptr<ZRClientVO>> StoreItemListView::getItems(const std::vector<ZRClient::StorePtr>& list)
{
    std::vector<std::shared_ptr<ZRClientVO>> shown;
    for (const auto& offer : list)
        if (offer && offer->storeGds() && ItemProxy::isItemUnlock(offer->storeGds()->ID))
            shown.push_back(offer);
    return shown;
}

void StoreItemListView::initData(const std::vector<ZRClient::StorePtr>& list) { GridItemListView::initData(getItems(list)); }

// The index counts grid rows, not offers: each entry of datas is the group of records for one row.
// An index out of range returns the row without adding offers, and a cell of another type gives
// null.
std::shared_ptr<IListItem> StoreItemListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<StoreListGridItem>(initListViewCell(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
    return row;
}

void StoreItemListView::clickItem(std::string id) { GridItemListView::clickItem(std::move(id)); }

ZRClient::StorePtr StoreItemListView::getItem(int32_t id) const
{
    // The unchecked cast relies on initData, which passes on only records that getItems took from
    // store offers.
    for (const auto& row : datas)
        for (const auto& record : row)
            if (auto offer = std::static_pointer_cast<ZRClient::StoreVO>(record); offer && offer->storeGds() && offer->storeGds()->ID == id)
                return offer;
    return nullptr;
}

void StoreItemListMediator::OnCreate(const std::any&)
{
    if (auto view = std::dynamic_pointer_cast<StoreItemListView>(Page()))
        view->refill();
}

ZR::MVC::NotificationInterests StoreItemListMediator::ListNotificationInterests()
{
    return { { CityProxy::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr& n) {
                  auto view = std::dynamic_pointer_cast<StoreItemListView>(Page());
                  // A building update causes a refill only if it is a castle change and the list
                  // is visible at that moment.
                  if (view && view->Object() && view->Object()->ActiveInHierarchy() && n && CastleChange::Is(*n))
                      view->refill();
              } } };
}

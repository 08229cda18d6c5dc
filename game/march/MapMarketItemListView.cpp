/*
 * Loads one tab of the current merchant's goods into a list and keeps it fresh with two repeating
 * timers, one for the countdown and one for the item list. The view's type and tab must be set
 * before the mediator's OnCreate runs SetData. The mediator also turns two proxy notifications
 * into updates of the view, and ties the view's exchange event to the shared purchase code until
 * OnRemove.
 */
#include "game/march/MapMarketItemListView.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/march/MapMarketListItem.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MapMarketItemListView, MapMarketItemListViewMediator>();

}

void MapMarketItemListView::RemapReferences(const engine::ReferenceMap& map)
{
    MerchantGoodsList::RemapReferences(map);
    map.Remap(itemTemplate);
}

void MapMarketItemListView::Awake()
{
    (void)registered;
    MerchantGoodsList::Awake();
}

void MapMarketItemListView::SetData()
{
    auto proxy = MapMerchantProxy::Instance();
    merchantVO = proxy ? proxy->CurrentMerchant() : nullptr;
    items.clear();
    // With no merchant, or no goods for this type and tab, the list stays empty. The goods found
    // are copied into items, which the rows are bound from.
    if (const auto* goods = merchantVO ? merchantVO->GetItemsByTypeAndTab(type, tab) : nullptr)
        items = *goods;
    ViewEvents::SetText(lblMarketDesc, merchantVO ? merchantVO->desc() : std::string());
    // Cancelling first keeps a repeated SetData from running two timers side by side. The direct
    // UpdateTime call below fills the countdown at once instead of waiting for the timer.
    CancelInvoke(UPDATE_TIME);
    InvokeRepeating(UPDATE_TIME, 0, 1);
    UpdateTime();
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    CancelInvoke(REFRESH_ITEM_LIST);
    InvokeRepeating(REFRESH_ITEM_LIST, 0, REFRESH_PERIOD);
}

void MapMarketItemListView::OnMerchantClosed()
{
    // Stops the countdown before hiding the dialog, so that it does not tick on for a closed
    // merchant.
    CancelInvoke(UPDATE_TIME);
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::MAP_MARKET_DIALOG));
}

std::shared_ptr<IListItem> MapMarketItemListView::RowFor(ZRListView& list) { return PooledRow(list, itemTemplate); }

void MapMarketItemListView::Bind(IListItem& row, int index)
{
    // A row of another type is left alone. The index must lie within items, so the row count has
    // to come from the same collection.
    if (auto* good = dynamic_cast<MapMarketListItem*>(&row))
        good->SetData(items[static_cast<size_t>(index)]);
}

void MapMarketItemListViewMediator::OnCreate(const std::any&)
{
    auto view = View();
    if (!view)
        return;
    view->SetData();
    // A second OnCreate replaces the earlier handler; with both in place, one exchange would be
    // carried out twice.
    if (m_exchangeId)
        view->ExchangeHandler.Remove(*m_exchangeId);
    m_exchangeId = view->ExchangeHandler.Add(&MapMarketItemListViewMediator::ExchangeHandler);
}

void MapMarketItemListViewMediator::OnRemove()
{
    // Taken off before the base class's OnRemove, because View depends on the page the base holds.
    // If the view is already gone, just the id is forgotten.
    if (auto view = View(); view && m_exchangeId)
        view->ExchangeHandler.Remove(*m_exchangeId);
    m_exchangeId.reset();
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests MapMarketItemListViewMediator::ListNotificationInterests()
{
    // The first notification redraws the rows through ReloadData, the second goes through
    // RefreshItemList. Both test the view first, since it may be gone when a notification arrives.
    return { { MapMerchantProxy::UPDATE_MARCHANT_ITEMS,
                 [this](const ZR::MVC::NotificationPtr&) {
                     if (auto view = View())
                         view->ReloadData();
                 } },
        { MapMerchantProxy::REFRESH_MARCHANT_DATA, [this](const ZR::MVC::NotificationPtr&) {
             if (auto view = View())
                 view->RefreshItemList();
         } } };
}

void MapMarketItemListViewMediator::ExchangeHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position) { MerchantGoodsList::Exchange(good, position); }

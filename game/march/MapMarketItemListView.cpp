#include "game/march/MapMarketItemListView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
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

const std::string UPDATE_TIME = "UpdateTime";
const std::string REFRESH_ITEM_LIST = "RefreshItemList";

}

const engine::MethodTable& MapMarketItemListView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MapMarketItemListView>(
        ZRContent::Methods(), { { UPDATE_TIME, &MapMarketItemListView::UpdateTime }, { REFRESH_ITEM_LIST, &MapMarketItemListView::RefreshItemList } });
    return table;
}

void MapMarketItemListView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(slider);
    map.Remap(lblBusinessTime);
    map.Remap(lblMarketDesc);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void MapMarketItemListView::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        const engine::Weak<MapMarketItemListView> self(std::static_pointer_cast<MapMarketItemListView>(shared_from_this()));
        list->numOfRows = [self](ZRListView&) {
            auto page = self.Get();
            return page ? static_cast<int>(page->items.size()) : 0;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto page = self.Get();
            return page ? page->GetItem(l, index) : nullptr;
        };
    }
}

void MapMarketItemListView::OnDestroy()
{
    CancelInvoke();
    ZRContent::OnDestroy();
}

void MapMarketItemListView::SetData()
{
    auto proxy = MapMerchantProxy::Instance();
    merchantVO = proxy ? proxy->CurrentMerchant() : nullptr;
    items.clear();
    if (const auto* goods = merchantVO ? merchantVO->GetItemsByTypeAndTab(type, tab) : nullptr)
        items = *goods;
    ViewEvents::SetText(lblMarketDesc, merchantVO ? merchantVO->desc() : std::string());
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

void MapMarketItemListView::UpdateTime()
{
    if (!merchantVO)
        return;
    const int32_t left = merchantVO->LeftTime();
    if (left >= 0 && merchantVO->status != MapMerchantStatus::CLOSE) {
        if (auto bar = slider.Get())
            bar->SetValue(merchantVO->progress());
        const char* key = merchantVO->status == MapMerchantStatus::OPEN ? "common.merchant.open" : "common.merchant.close";
        ViewEvents::SetText(lblBusinessTime, ZR::Translate(key, { { "time", Formatter::FormatTime(left, false) } }));
    } else if (merchantVO->status == MapMerchantStatus::CLOSE) {
        CancelInvoke(UPDATE_TIME);
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::MAP_MARKET_DIALOG));
    }
}

void MapMarketItemListView::RefreshItemList()
{
    auto proxy = MapMerchantProxy::Instance();
    if (!proxy)
        return;
    const engine::Weak<MapMarketItemListView> self(std::static_pointer_cast<MapMarketItemListView>(shared_from_this()));
    proxy->RefreshMerchantItemList([self] {
        if (auto page = self.Get(); page && page->listView.Get())
            page->ReloadData();
    });
}

void MapMarketItemListView::ReloadData()
{
    auto list = listView.Get();
    if (!list)
        return;
    for (const auto& visible : list->ItemList()) {
        auto row = std::dynamic_pointer_cast<MapMarketListItem>(visible);
        const int index = visible ? visible->ItemIndex() : -1;
        if (row && index >= 0 && static_cast<size_t>(index) < items.size())
            row->SetData(items[static_cast<size_t>(index)]);
    }
}

std::shared_ptr<IListItem> MapMarketItemListView::GetItem(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<MapMarketListItem>(list.DequeueReusableItem(std::string(MapMarketListItem::TYPE_NAME)));
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        const engine::Weak<MapMarketItemListView> self(std::static_pointer_cast<MapMarketItemListView>(shared_from_this()));
        row->clickHandler.Add([self](const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 at) {
            if (auto page = self.Get())
                page->ClickHandler(good, at);
        });
    }
    if (index >= 0 && static_cast<size_t>(index) < items.size())
        row->SetData(items[static_cast<size_t>(index)]);
    return row;
}

void MapMarketItemListView::ClickHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position) { ExchangeHandler.Raise(good, position); }

void MapMarketItemListViewMediator::OnCreate(const std::any&)
{
    auto view = View();
    if (!view)
        return;
    view->SetData();
    if (m_exchangeId)
        view->ExchangeHandler.Remove(*m_exchangeId);
    m_exchangeId = view->ExchangeHandler.Add(&MapMarketItemListViewMediator::ExchangeHandler);
}

void MapMarketItemListViewMediator::OnRemove()
{
    if (auto view = View(); view && m_exchangeId)
        view->ExchangeHandler.Remove(*m_exchangeId);
    m_exchangeId.reset();
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests MapMarketItemListViewMediator::ListNotificationInterests()
{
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

void MapMarketItemListViewMediator::ExchangeHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position)
{
    auto proxy = MapMerchantProxy::Instance();
    const auto& merchant = proxy ? proxy->CurrentMerchant() : nullptr;
    if (!good || !merchant)
        return;
    proxy->ExchangeMerchantItem(merchant->obj_id, good->id(), good->itemId(), good->itemName(), good->count(), { position.x, position.y, position.z });
}

/*
 * Drives a shop page whose list pulls its rows from items and which two methods, callable by name,
 * keep current: one redraws the time bar, the other asks the proxy for fresh counts and binds the
 * visible rows again. The subclass supplies the row type, the drawing of a good and the reaction
 * to a closed merchant. A tap travels from the row through ClickHandler to the listeners of
 * ExchangeHandler. The class cancels its timers on destroy but starts none itself.
 */
#include "game/march/MerchantGoodsList.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& MerchantGoodsList::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MerchantGoodsList>(
        ZRContent::Methods(), { { UPDATE_TIME, &MerchantGoodsList::UpdateTime }, { REFRESH_ITEM_LIST, &MerchantGoodsList::RefreshItemList } });
    return table;
}

void MerchantGoodsList::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(slider);
    map.Remap(lblBusinessTime);
    map.Remap(lblMarketDesc);
    map.Remap(listView);
}

void MerchantGoodsList::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The list keeps these callbacks, so they hold the page weakly; a shared pointer would keep
    // the page alive as long as the list. A destroyed page may still be locked while something
    // owns it, hence the second test: it then reports no rows.
    const std::weak_ptr<MerchantGoodsList> self = std::static_pointer_cast<MerchantGoodsList>(shared_from_this());
    list->numOfRows = [self](ZRListView&) {
        auto page = self.lock();
        return page && !page->IsDestroyed() ? static_cast<int>(page->items.size()) : 0;
    };
    list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto page = self.lock();
        return page && !page->IsDestroyed() ? page->ItemForRowAtIndexPath(l, index) : nullptr;
    };
}

void MerchantGoodsList::OnDestroy()
{
    CancelInvoke();
    ZRContent::OnDestroy();
}

void MerchantGoodsList::UpdateTime()
{
    if (!merchantVO)
        return;
    const int32_t left = merchantVO->LeftTime();
    // A negative time with a status other than CLOSE takes neither branch, so the bar and text
    // keep their last values.
    if (left >= 0 && merchantVO->status != MapMerchantStatus::CLOSE) {
        if (auto bar = slider.Get())
            bar->SetValue(merchantVO->progress());
        const char* key = merchantVO->status == MapMerchantStatus::OPEN ? "common.merchant.open" : "common.merchant.close";
        ViewEvents::SetText(lblBusinessTime, ZR::Translate(key, { { "time", Formatter::FormatTime(left, false) } }));
    } else if (merchantVO->status == MapMerchantStatus::CLOSE) {
        // Runs again on every call while the status is CLOSE, so the subclass must bear repeats or
        // cancel the timer.
        OnMerchantClosed();
    }
}

void MerchantGoodsList::RefreshItemList()
{
    auto proxy = MapMerchantProxy::Instance();
    if (!proxy)
        return;
    const engine::Weak<MerchantGoodsList> self(std::static_pointer_cast<MerchantGoodsList>(shared_from_this()));
    // The page or its list may be gone when the answer arrives, so both are looked up again at
    // that point.
    proxy->RefreshMerchantItemList([self] {
        if (auto page = self.Get(); page && page->listView.Get())
            page->ReloadData();
    });
}

void MerchantGoodsList::ReloadData()
{
    auto list = listView.Get();
    if (!list)
        return;
    for (const auto& visible : list->ItemList()) {
        const int index = visible ? visible->ItemIndex() : -1;
        // A close may have emptied the goods while rows still show.
        if (visible && index >= 0 && static_cast<size_t>(index) < items.size())
            Bind(*visible, index);
    }
}

// An index outside items still returns the row, but unbound.
std::shared_ptr<IListItem> MerchantGoodsList::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = RowFor(list);
    if (row && index >= 0 && static_cast<size_t>(index) < items.size())
        Bind(*row, index);
    return row;
}

void MerchantGoodsList::ClickHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position) { ExchangeHandler.Raise(good, position); }

void MerchantGoodsList::Exchange(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position)
{
    auto proxy = MapMerchantProxy::Instance();
    const auto& merchant = proxy ? proxy->CurrentMerchant() : nullptr;
    if (!good || !merchant)
        return;
    proxy->ExchangeMerchantItem(merchant->obj_id, good->id(), good->itemId(), good->itemName(), good->count(), { position.x, position.y, position.z });
}

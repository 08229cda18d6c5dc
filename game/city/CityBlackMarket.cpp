/*
 * Fills the merchant's goods page and passes its exchanges on. Opening the tab runs the mediator's
 * OnCreate, which empties the page and asks the proxy for the goods; a successful answer leads to
 * SetData, which gathers the goods into one list and starts the repeating calls, while an error
 * brings the empty view with its text. Clicks come back through the page's ExchangeHandler, which
 * the mediator joins only once goods have arrived and leaves in OnRemove. Both answer callbacks
 * hold weak references, as page and mediator may be gone by then.
 */
#include "game/city/CityBlackMarket.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/city/CityBlackMarketItem.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

// The initialiser does the registering; the value itself is read only by the cast in Awake, which
// keeps it from counting as unused.
const bool registered = ZR::MVC::RegisterAttribute::Register<CityBlackMarket, CityBlackMarketMediator>();

void Active(const engine::Weak<engine::SceneObject>& o, bool on)
{
    if (auto object = o.Get())
        object->SetActive(on);
}

template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    if (auto component = c.Get(); component && component->Object())
        component->Object()->SetActive(on);
}

std::shared_ptr<MapMerchantVO> Current()
{
    auto proxy = MapMerchantProxy::Instance();
    return proxy ? proxy->CurrentMerchant() : nullptr;
}

}

void CityBlackMarket::RemapReferences(const engine::ReferenceMap& map)
{
    MerchantGoodsList::RemapReferences(map);
    map.Remap(itemTemplate);
    map.Remap(empty);
    map.Remap(lblEmpty);
    map.Remap(indicator);
}

void CityBlackMarket::Awake()
{
    (void)registered;
    MerchantGoodsList::Awake();
    if (auto label = lblMarketDesc.Get())
        label->SetText(ZR::Translate("common.eliteshop.shopdesc"));
    if (auto label = lblEmpty.Get())
        label->SetText(ZR::Translate("alert.notice.eliteshop.none"));
    items.clear();
}

void CityBlackMarket::OnDestroy()
{
    // The visible rows are reached through listView, so their timed calls are cancelled before the
    // base class tears down.
    ForEachVisible<engine::Component>(listView, [](const auto& row) { row->CancelInvoke(); });
    MerchantGoodsList::OnDestroy();
}

void CityBlackMarket::initUI(bool showEmptyText)
{
    Active(empty, true);
    Active(slider, false);
    Active(lblEmpty, showEmptyText);
    // A list that is already empty is not reloaded. When goods are dropped, the reload must follow
    // at once, since Bind indexes items without a check.
    if (!items.empty()) {
        items.clear();
        if (auto list = listView.Get())
            list->ReloadData();
    }
}

void CityBlackMarket::SetData()
{
    Active(empty, false);
    Active(slider, true);
    merchantVO = Current();
    items.clear();
    // No merchant, or none of this type's tabs, leaves items empty and the list is reloaded with
    // no rows.
    if (const auto* tabs = merchantVO ? merchantVO->GetItemTabsByType(type) : nullptr) {
        for (const auto& [key, unused] : *tabs) {
            // Negative keys are skipped, as are null goods and goods without a price. Tabs -1, 0
            // and 1 holding 4, 3 and 2 goods, one in tab 1 without a price, give 3 + 1 = 4 rows.
            if (key < 0)
                continue;
            if (const auto* goods = merchantVO->GetItemsByTypeAndTab(type, key))
                for (const auto& good : *goods)
                    if (good && !good->buyItems.empty())
                        items.push_back(good);
        }
    }
    // SetData runs again each time the tab opens; the check keeps the timer already running
    // instead of adding another beside it.
    if (!IsInvoking(UPDATE_TIME))
        InvokeRepeating(UPDATE_TIME, 0, 1);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    if (!IsInvoking(REFRESH_ITEM_LIST))
        InvokeRepeating(REFRESH_ITEM_LIST, 0, REFRESH_PERIOD);
}

std::shared_ptr<IListItem> CityBlackMarket::RowFor(ZRListView& list) { return PooledRow(list, itemTemplate); }

// The index must be below items.size(); the row also uses it for its striped background.
void CityBlackMarket::Bind(IListItem& row, int index)
{
    if (auto* good = dynamic_cast<CityBlackMarketItem*>(&row))
        good->SetData(items[static_cast<size_t>(index)], index);
}

void CityBlackMarketMediator::OnCreate(const std::any&)
{
    auto page = View();
    auto proxy = MapMerchantProxy::Instance();
    if (!page)
        return;
    // The no-goods text stays hidden while the answer is awaited, so that it shows only after a
    // failure.
    page->initUI(false);
    if (!proxy)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->Mask = true;
    busy->trigger = page->indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    const engine::Weak<CityBlackMarket> weak(page);
    // The answer may come after this mediator is removed.
    const std::weak_ptr<CityBlackMarketMediator> me = weak_from_this();
    proxy->GetMerchantItemListInCity(
        false,
        [me, weak] {
            auto self = me.lock();
            auto view = weak.Get();
            if (!self || !view)
                return;
            view->SetData();
            // The page can outlive one opening of the tab, so the handler of an earlier answer is
            // taken off first. Otherwise, after two openings, one click would run the exchange
            // twice.
            if (self->m_exchangeId)
                view->ExchangeHandler.Remove(*self->m_exchangeId);
            self->m_exchangeId = view->ExchangeHandler.Add([me](const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 at) {
                if (auto mediator = me.lock())
                    mediator->ExchangeHandler(good, at);
            });
        },
        [weak](const ZR::Net::ServerPacket::Error&) {
            // Only the page is needed here, so the mediator is not checked.
            if (auto view = weak.Get())
                view->initUI(true);
        },
        busy);
}

ZR::MVC::NotificationInterests CityBlackMarketMediator::ListNotificationInterests()
{
    return { { MapMerchantProxy::UPDATE_MARCHANT_ITEMS, [this](const ZR::MVC::NotificationPtr&) { UpdateItemList(); } },
             { MapMerchantProxy::REFRESH_MARCHANT_DATA, [this](const ZR::MVC::NotificationPtr&) { RefreshData(); } } };
}

void CityBlackMarketMediator::OnRemove()
{
    // The handler comes off before the base class's OnRemove, while the page can still be reached
    // through View(). The id is dropped even when the page is gone, as it means nothing without
    // that page's handler list.
    if (auto view = View(); view && m_exchangeId)
        view->ExchangeHandler.Remove(*m_exchangeId);
    m_exchangeId.reset();
    ZRContentMediator::OnRemove();
}

void CityBlackMarketMediator::UpdateItemList()
{
    if (auto view = View())
        view->ReloadData();
}

void CityBlackMarketMediator::RefreshData()
{
    if (auto view = View())
        view->RefreshItemList();
}

void CityBlackMarketMediator::ExchangeHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position) { MerchantGoodsList::Exchange(good, position); }

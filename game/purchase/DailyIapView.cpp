/*
 * Splits the daily packs into pages of three, shows them in a paged list and keeps the list in
 * step with the shop's state. The mediator clears and refills the view when it opens and again on
 * each daily update. If the shop is not initialised yet, it shows the indicator and starts the
 * initialisation; the matching notification then hides the indicator and asks for the list. Buy
 * and detail clicks arrive from the rows as messages carrying the pack.
 */
#include "game/purchase/DailyIapView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/PackDialogIndicator.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include <functional>
#include <string>

namespace {

// The registration that ties the view to its mediator is a side effect of initialising this
// constant; the value itself carries no information.
const bool registered = ZR::MVC::RegisterAttribute::Register<DailyIapView, DailyIapViewMediator>();

}

// RefreshIapList and the two click handlers can be called by name through this table; the rows
// send the click names, so both spellings have to agree.
const engine::MethodTable& DailyIapView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DailyIapView>(PagedListView::Methods(),
        { { "RefreshIapList", &DailyIapView::RefreshIapList }, { "OnClickPaymentBuy", &DailyIapView::OnClickPaymentBuy },
            { "OnClickPaymentMore", &DailyIapView::OnClickPaymentMore } });
    return t;
}

void DailyIapView::Awake()
{
    (void)registered;
    PagedListView::Awake();
    // Looked up once here; ItemForRowAtIndexPath reads the panel's depth from it for each row it
    // fills.
    if (auto parent = pagePointsParent.Get())
        pagePointsPanel = parent->GetComponent<engine::UIPanel>();
    if (auto label = tip.Get())
        label->SetText(ZR::Translate("iap.daily.tip"));
}

// Appends to itemDataList without emptying it, so clearData has to come first, as it does at each
// call in the mediator; otherwise the old pages would appear twice.
void DailyIapView::initData()
{
    initUI();
    auto payment = PaymentProxy::Instance();
    if (payment) {
        const auto& packs = payment->iapDailyList;
        // Page p covers packs 3p to 3p+2. Seven packs give pages starting at 0, 3 and 6, the last
        // with one pack and two null slots; p = 3 stops the loop because 9 is not below 7.
        for (size_t p = 0; p < DailyIapView::MAX_PAGES && 3 * p < packs.size(); ++p) {
            DailyIAPItem::Page page;
            bool any = false;
            for (size_t k = 0; k < 3; ++k)
                if (3 * p + k < packs.size() && packs[3 * p + k]) {
                    page[k] = packs[3 * p + k];
                    any = true;
                }
            // A page whose three entries are all null is dropped, so the list and the page points
            // do not count an empty page.
            if (any)
                itemDataList.push_back(page);
        }
    }
    // Runs even when there are no packs, so that the list drops the rows of the former pages. The
    // page points come afterwards, once itemDataList has its final size.
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    initPagePoints();
    setPageUI();
}

void DailyIapView::clearData()
{
    PagedListView::clearData();
    itemDataList.clear();
}

std::shared_ptr<IListItem> DailyIapView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    auto page = std::dynamic_pointer_cast<DailyIAPItem>(row);
    // The list may hand back no row or one of another type, and the index may lie outside the
    // pages; the row is then returned unfilled.
    if (page && index >= 0 && static_cast<size_t>(index) < itemDataList.size()) {
        const auto panel = pagePointsPanel.Get();
        page->initData(itemDataList[static_cast<size_t>(index)], (panel ? panel->Depth() : 0) + 1);
    }
    return row;
}

// Reports no rows while the list view is missing, whatever itemDataList holds.
int DailyIapView::GetTotalNum(ZRListView&) { return listView.Get() ? static_cast<int>(itemDataList.size()) : 0; }

void DailyIapView::ShowDialogIndicator() { PackDialogIndicator::Show(INDICATOR, indicator); }

void DailyIapView::HideDialogIndicator() { PackDialogIndicator::Hide(INDICATOR); }

// Redraws from the pages already held; packs that were added or removed need clearData and
// initData.
void DailyIapView::updateStatus()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void DailyIapView::RefreshIapList()
{
    // The same hide callback is passed for both of the request's callbacks. The pages are not
    // rebuilt here but when PURCHASE_DAILY_UPDATED arrives.
    PackDialogIndicator::WhileAsking(INDICATOR, indicator, [](NetProxy& net, const std::function<void()>& hide) { net.OnDailyIapList(hide, hide); });
}

void DailyIapView::OnClickPaymentBuy(std::any pack) { PurchaseBlocks::BuyPack(pack); }

void DailyIapView::OnClickPaymentMore(std::any pack) { PurchaseBlocks::OpenPackDetails(pack); }

// ---- the mediator ----

void DailyIapViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("iap.daily.title"));
    auto view = m_view.lock();
    if (!view)
        return;
    view->clearData();
    view->initData();
    // With the shop ready, the packs at hand are already on screen, and the server is asked only
    // if the daily list is empty.
    if (PaymentProxy::isIAPInitialized()) {
        auto payment = PaymentProxy::Instance();
        if (payment && payment->iapDailyList.empty())
            UpdateIapList();
        return;
    }
    // Not ready yet: the indicator stays up until IAP_INITIALIZED hides it, and that handler also
    // sends the request skipped here.
    view->ShowDialogIndicator();
    if (auto payment = PaymentProxy::Instance())
        payment->InitIAPForLogic();
}

void DailyIapViewMediator::UpdateIapList()
{
    if (auto view = m_view.lock())
        view->RefreshIapList();
}

ZR::MVC::NotificationInterests DailyIapViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DefaultNotication::PURCHASE_DAILY_UPDATED, [this](const ZR::MVC::NotificationPtr&) {
        // The view can still be owned by someone after its scene object was destroyed, so a
        // successful lock alone is not enough.
        if (auto view = m_view.lock(); view && !view->IsDestroyed()) {
            view->clearData();
            view->initData();
        }
    });
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.lock(); view && !view->IsDestroyed()) {
            view->HideDialogIndicator();
            view->RefreshIapList();
        }
    });
    return interests;
}

void DailyIapViewMediator::OnRemove()
{
    // Stops the view's timed calls before the base class takes the mediator down.
    if (auto view = m_view.lock())
        view->CancelInvoke();
    ZRContentMediator::OnRemove();
}

/*
 * Runs the random pack dialog. The mediator clears and refills the view when it is created and
 * when the list or the purchase service reports a change; initData builds the pages, starts a
 * once-a-second countdown and hands the first page to the block. The countdown asks the server for
 * a new list when the time runs out, and PURCHASE_RANDOM_UPDATED refills the view. Messages sent
 * up by the block arrive in the OnClick methods.
 */
#include "game/purchase/IAPRandomView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/PackDialogIndicator.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include <functional>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<IAPRandomView, IAPRandomViewMediator>();

bool CatalogueEmpty()
{
    auto payment = PaymentProxy::Instance();
    return !payment || payment->iapRandomList.empty();
}

}

const engine::MethodTable& IAPRandomView::Methods() const
{
    // Delayed calls and messages from the block use these names, so a renamed method needs its
    // string changed here and at each caller.
    static const engine::MethodTable t = engine::MethodTable::Of<IAPRandomView>(ZRContent::Methods(),
        { { "refreshToNextHourTime", &IAPRandomView::refreshToNextHourTime }, { "timeRefreshIapList", &IAPRandomView::timeRefreshIapList },
            { "OnClickPaymentBuy", &IAPRandomView::OnClickPaymentBuy }, { "OnClickPaymentMore", &IAPRandomView::OnClickPaymentMore },
            { "OnClickPaymentRefresh", &IAPRandomView::OnClickPaymentRefresh } });
    return t;
}

void IAPRandomView::Awake()
{
    (void)registered;
    ZRContent::Awake();
}

void IAPRandomView::initData()
{
    if (auto w = window.Get())
        w->ChangeMaskClickEvent(false);
    // Appends without clearing, so clearData has to run first or the old packs stay in front and
    // the first of them is shown again.
    if (auto payment = PaymentProxy::Instance())
        for (const auto& pack : payment->iapRandomList)
            if (pack)
                itemDataList.emplace_back(RANDOM_PAGE, std::vector<ZRClient::IapPtr> { pack });
    if (!IsInvoking("refreshToNextHourTime"))
        InvokeRepeating("refreshToNextHourTime", 0, 1);
    if (auto block = item.Get(); block && !itemDataList.empty())
        block->initData(itemDataList.front());
}

void IAPRandomView::clearData()
{
    itemDataList.clear();
    // Drops the countdown and also a list request still waiting, so a request has to be scheduled
    // after this call, as OnCreate does.
    CancelInvoke();
}

void IAPRandomView::refreshToNextHourTime()
{
    auto payment = PaymentProxy::Instance();
    const ZRClient::IapPtr first = payment && !payment->iapRandomList.empty() ? payment->iapRandomList.front() : nullptr;
    if (!first) {
        CancelInvoke("refreshToNextHourTime");
        if (auto w = window.Get())
            w->CloseWindow();
        return;
    }
    // A draw due at 1060 with the server clock at 1000 leaves 60. It is stored before the block is
    // refreshed, because the block formats this value.
    refreshIapTime = first->NextRefreshTime() - Settings::ServerTime();
    // One second or less counts as run out. The request waits 1.5 seconds, and the IsInvoking test
    // keeps the next ticks from queuing another.
    if (m_listRefresh.Due(refreshIapTime <= 1, engine::Time::RealtimeSinceStartup()) && !IsInvoking("timeRefreshIapList"))
        Invoke("timeRefreshIapList", 1.5f);
    if (auto block = item.Get())
        block->refreshToNextHourTime();
}

void IAPRandomView::ShowDialogIndicator() { PackDialogIndicator::Show(INDICATOR, indicator); }

void IAPRandomView::HideDialogIndicator() { PackDialogIndicator::Hide(INDICATOR); }

void IAPRandomView::timeRefreshIapList()
{
    // The same hide goes in as both callbacks, so whichever one OnIapRandomList calls takes the
    // indicator away.
    PackDialogIndicator::WhileAsking(INDICATOR, indicator, [](NetProxy& net, const std::function<void()>& hide) { net.OnIapRandomList(hide, hide); });
}

void IAPRandomView::OnClickPaymentBuy(std::any pack) { PurchaseBlocks::BuyPack(pack); }

void IAPRandomView::OnClickPaymentMore(std::any pack) { PurchaseBlocks::OpenPackDetails(pack); }

void IAPRandomView::OnClickPaymentRefresh(std::any) { timeRefreshIapList(); }

void IAPRandomView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(indicator);
    map.Remap(item);
}

// ---- the mediator ----

std::shared_ptr<IAPRandomView> IAPRandomViewMediator::View() const
{
    // A view can be destroyed while a pointer to it still lives, so both are tested.
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void IAPRandomViewMediator::OnCreate(const std::any&)
{
    SetTitle(std::string());
    auto view = View();
    if (!view)
        return;
    view->clearData();
    view->initData();
    if (CatalogueEmpty()) {
        // With no packs the list is asked for first; starting the purchase service is left to the
        // handler of PURCHASE_RANDOM_UPDATED.
        UpdateIapList();
        return;
    }
    if (!PaymentProxy::isIAPInitialized()) {
        view->ShowDialogIndicator();
        if (auto payment = PaymentProxy::Instance())
            payment->InitIAPForLogic();
    }
}

void IAPRandomViewMediator::UpdateIapList()
{
    if (auto view = View())
        view->Invoke("timeRefreshIapList", 0.1f);
}

ZR::MVC::NotificationInterests IAPRandomViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DefaultNotication::PURCHASE_RANDOM_UPDATED, [this](const ZR::MVC::NotificationPtr&) {
        auto view = View();
        if (!view)
            return;
        view->clearData();
        view->initData();
        if (!PaymentProxy::isIAPInitialized()) {
            view->ShowDialogIndicator();
            if (auto payment = PaymentProxy::Instance())
                payment->InitIAPForLogic();
        }
    });
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) {
        auto view = View();
        if (!view)
            return;
        view->HideDialogIndicator();
        // An empty list is not refilled here: the countdown started by initData would close the
        // dialog at its first tick.
        if (!CatalogueEmpty()) {
            view->clearData();
            view->initData();
        }
    });
    return interests;
}

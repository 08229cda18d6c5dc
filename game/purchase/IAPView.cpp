/*
 * Turns the packs of one view type into list pages and rebuilds them when the catalogue or the
 * store changes. The mediator decides when: on creation if there are packs, after a catalogue
 * update if Differs reports a difference, and once the store is initialised. A rebuild is
 * clearData followed by initData, because initData adds to itemDataList and preIDList without
 * emptying them. With no packs at creation, the mediator has the view ask for the list and builds
 * nothing until a notification comes.
 */
#include "game/purchase/IAPView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/IAPItem.h"
#include "game/purchase/PackDialogIndicator.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <functional>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<IAPView, IAPViewMediator>();

constexpr int32_t FUNCTION_PACKS = 11;

// View types whose title is the focused pack's name; the mediator leaves the window title empty
// for them.
bool TitledType(int32_t type)
{
    return type == IAPViewTypeConstants::GIFT || type == IAPViewTypeConstants::GIFT_2 || type == IAPViewTypeConstants::FUNCTION;
}

// Packs on one page. Seven packs of type 2 in a row fill pages of 2, 2, 2 and 1.
size_t PageSize(int32_t packType) { return packType == 1 ? 1 : packType == 2 ? 2 : 6; }

}

const engine::MethodTable& IAPView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<IAPView>(PagedListView::Methods(),
        { { "timeRefreshIapList", &IAPView::timeRefreshIapList },
            { "delayTimeRefreshIapList", &IAPView::delayTimeRefreshIapList }, { "OnClickPaymentBuy", &IAPView::OnClickPaymentBuy },
            { "OnClickPaymentMore", &IAPView::OnClickPaymentMore } });
    return t;
}

void IAPView::Awake()
{
    (void)registered;
    PagedListView::Awake();
    if (auto parent = pagePointsParent.Get())
        pagePointsPanel = parent->GetComponent<engine::UIPanel>();
    ViewEvents::SetActive(lblTitle, false);
    ViewEvents::SetActive(spTitle, false);
}

// Also called without initData when there are no packs yet, because timeRefreshIapList reads both
// values from the view.
void IAPView::setType(int32_t viewType, int32_t packClass)
{
    type = viewType;
    iapClass = packClass;
}

void IAPView::initData(int32_t viewType, int32_t packClass)
{
    setType(viewType, packClass);
    if (auto w = window.Get())
        w->ChangeMaskClickEvent(false);
    initUI();
    auto payment = PaymentProxy::Instance();
    std::vector<ZRClient::IapPtr> packs;
    // A class of 0 or less takes the packs of all classes.
    if (payment)
        for (const auto& pack : payment->getIapList(type))
            if (pack && (iapClass <= 0 || pack->IapGDS().iap_class == iapClass))
                packs.push_back(pack);

    // A type coming again after another one starts a run, and pages, of its own.
    std::vector<std::pair<int32_t, std::vector<ZRClient::IapPtr>>> runs;
    int32_t previous = -888;
    for (const auto& pack : packs) {
        // Goes before IapGDS() is read, so a grouped pack is sorted by the type of its first
        // option. The pack is shared, so other holders see the reset as well.
        pack->GroupIndex(0);
        preIDList[pack->Id()] = pack->LimitLeft();
        const int32_t packType = pack->IapGDS().iap_type;
        // The empty test opens the first run whatever previous starts with. Types 1, 1, 2, 1 give
        // three runs, of 2, 1 and 1 packs.
        if (packType != previous || runs.empty())
            runs.push_back({ packType, {} });
        runs.back().second.push_back(pack);
        previous = packType;
    }
    for (const auto& [packType, run] : runs) {
        const size_t size = PageSize(packType);
        // The min cuts the last page short: 13 packs at 6 a page give the ranges 0-6, 6-12 and
        // 12-13, the end excluded.
        for (size_t i = 0; i < run.size(); i += size)
            itemDataList.emplace_back(packType, std::vector<ZRClient::IapPtr>(run.begin() + static_cast<std::ptrdiff_t>(i),
                                                    run.begin() + static_cast<std::ptrdiff_t>(std::min(run.size(), i + size))));
    }
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    ViewEvents::SetActive(lblTitle, TitledType(type));
    ViewEvents::SetActive(spTitle, TitledType(type));
    initPagePoints();
    setPageUI();
    // A store page without packs closes its own window, so callers that want it to stay open check
    // HasData first.
    if (itemDataList.empty())
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::PAYMENT_DIALOG));
}

void IAPView::clearData()
{
    PagedListView::clearData();
    itemDataList.clear();
    preIDList.clear();
}

std::shared_ptr<IListItem> IAPView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    auto page = std::dynamic_pointer_cast<IAPItem>(row);
    if (page && index >= 0 && static_cast<size_t>(index) < itemDataList.size()) {
        // The page is placed one above the page points' panel: depth 10 there gives 11, and a
        // missing panel gives 1.
        const auto panel = pagePointsPanel.Get();
        page->initData(itemDataList[static_cast<size_t>(index)], (panel ? panel->Depth() : 0) + 1, type);
    }
    return row;
}

int IAPView::GetTotalNum(ZRListView&) { return listView.Get() ? static_cast<int>(itemDataList.size()) : 0; }

void IAPView::setPageUI()
{
    if (itemDataList.empty())
        return;
    PagedListView::setPageUI();
    // currentIndex has to name an existing page here; the return above keeps index 0 from being
    // read when there are none.
    const auto& page = itemDataList[static_cast<size_t>(currentIndex)];
    if (!page.voList.empty() && page.voList[0])
        setIAPTitle(page.voList[0]->Name());
}

void IAPView::setIAPTitle(const std::string& name)
{
    auto label = lblTitle.Get();
    if (!label)
        return;
    // The text goes in before the width is read, so the sprite fits the new name: a label 300 wide
    // gives a sprite of 516.
    label->SetText(name);
    if (auto sprite = spTitle.Get())
        sprite->SetWidth(label->Width() + 216);
}

void IAPView::ShowDialogIndicator() { PackDialogIndicator::Show(INDICATOR, indicator); }

void IAPView::HideDialogIndicator() { PackDialogIndicator::Hide(INDICATOR); }

void IAPView::timeRefreshIapList()
{
    const int32_t packs = type == IAPViewTypeConstants::FUNCTION ? FUNCTION_PACKS : 0;
    // The lambda captures this but runs, if at all, before WhileAsking returns. The same hide
    // serves as both callbacks of the request.
    PackDialogIndicator::WhileAsking(
        INDICATOR, indicator, [this, packs](NetProxy& net, const std::function<void()>& hide) { net.OnIapList(hide, hide, iapClass, packs); });
}

void IAPView::delayTimeRefreshIapList()
{
    // Rows ending together ask once.
    if (!IsInvoking("timeRefreshIapList"))
        Invoke("timeRefreshIapList", 1.5f);
}

void IAPView::OnClickPaymentBuy(std::any pack) { PurchaseBlocks::BuyPack(pack); }

void IAPView::OnClickPaymentMore(std::any pack) { PurchaseBlocks::OpenPackDetails(pack); }

bool IAPView::Differs(const std::vector<ZRClient::IapPtr>& catalogue) const
{
    // The loop walks only the catalogue, so a pack that vanished shows up here: pages built from
    // 1, 2, 3 against a catalogue of 1, 2 would otherwise pass as equal.
    if (catalogue.size() != preIDList.size())
        return true;
    for (const auto& pack : catalogue) {
        if (!pack)
            return true;
        auto it = preIDList.find(pack->Id());
        if (it == preIDList.end() || it->second != pack->LimitLeft())
            return true;
    }
    return false;
}

// ---- the mediator ----

void IAPViewMediator::OnCreate(const std::any& data)
{
    // Missing numbers become 0, so {3} means type 3 and class 0. Data of another type leaves both
    // fields as they were.
    if (const auto* pair = std::any_cast<std::vector<int32_t>>(&data)) {
        type = pair->size() > 0 ? (*pair)[0] : 0;
        iapClass = pair->size() > 1 ? (*pair)[1] : 0;
    }
    SetTitle(TitledType(type) ? std::string() : ZR::Translate("common.get_gold"));
    auto view = m_view.lock();
    if (!view)
        return;
    if (!HasData()) {
        view->setType(type, iapClass);
        UpdateIapList();
        return;
    }
    view->clearData();
    view->initData(type, iapClass);
    // The pages are already built; the indicator stays over them until IapInitialized hides it.
    if (!PaymentProxy::isIAPInitialized()) {
        view->ShowDialogIndicator();
        if (auto payment = PaymentProxy::Instance())
            payment->InitIAPForLogic();
    }
}

bool IAPViewMediator::HasData() const
{
    auto payment = PaymentProxy::Instance();
    if (!payment)
        return false;
    const auto packs = payment->getIapList(type);
    // The class counts only for the function type; for the others a single pack of any class is
    // enough.
    if (type != IAPViewTypeConstants::FUNCTION)
        return !packs.empty();
    return std::any_of(packs.begin(), packs.end(), [this](const ZRClient::IapPtr& p) { return p && p->IapGDS().iap_class == iapClass; });
}

void IAPViewMediator::UpdateIapList()
{
    if (auto view = m_view.lock())
        view->Invoke("timeRefreshIapList", 0.1f);
}

ZR::MVC::NotificationInterests IAPViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // The handlers hold a bare pointer to the mediator, so they must not be called after it is
    // gone.
    interests.emplace_back(DefaultNotication::PURCHASE_IAP_UPDATED, [this](const ZR::MVC::NotificationPtr&) { IapListLoaded(); });
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) { IapInitialized(); });
    return interests;
}

void IAPViewMediator::IapListLoaded()
{
    auto view = m_view.lock();
    auto payment = PaymentProxy::Instance();
    // A view can still be held by a shared pointer after it was destroyed, so locking alone does
    // not tell.
    if (!view || view->IsDestroyed() || !payment)
        return;
    // Equal data keeps the pages, since initData would throw the list back to its start.
    if (view->Differs(payment->getIapList(type))) {
        view->clearData();
        view->initData(type, iapClass);
    }
    if (!PaymentProxy::isIAPInitialized()) {
        view->ShowDialogIndicator();
        payment->InitIAPForLogic();
    }
}

void IAPViewMediator::IapInitialized()
{
    auto view = m_view.lock();
    if (!view || view->IsDestroyed())
        return;
    view->HideDialogIndicator();
    // Differs is not asked, as ids and purchases left need not change when the store becomes
    // ready. Without packs the view is left alone, because initData would close the window.
    if (HasData()) {
        view->clearData();
        view->initData(type, iapClass);
    }
}

#include "game/purchase/DailyIapView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<DailyIapView, DailyIapViewMediator>();

constexpr float ARROW_SECONDS = 0.5f;
constexpr float ARROW_REFRESH = 0.52f;

template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

}

const engine::MethodTable& DailyIapView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DailyIapView>(BaseListView::Methods(),
        { { "setPageUI", &DailyIapView::setPageUI }, { "OnClickLeftArrow", &DailyIapView::OnClickLeftArrow },
            { "OnClickRightArrow", &DailyIapView::OnClickRightArrow }, { "onDragBegin", &DailyIapView::onDragBegin },
            { "OnClickPagePoint", &DailyIapView::OnClickPagePoint }, { "RefreshIapList", &DailyIapView::RefreshIapList },
            { "OnClickPaymentBuy", &DailyIapView::OnClickPaymentBuy }, { "OnClickPaymentMore", &DailyIapView::OnClickPaymentMore } });
    return t;
}

void DailyIapView::Awake()
{
    (void)registered;
    isFocusItem = true;
    BaseListView::Awake();
    if (auto point = pagePointTemp.Get()) {
        point->SetActive(false);
        pagePointCenterX = point->LocalPosition().x;
        pagePointY = point->LocalPosition().y;
    }
    if (auto parent = pagePointsParent.Get())
        pagePointsPanel = parent->GetComponent<engine::UIPanel>();
    if (auto label = tip.Get())
        label->SetText(ZR::Translate("iap.daily.tip"));
    auto list = listView.Get();
    if (!list)
        return;
    const engine::Weak<DailyIapView> weak(std::static_pointer_cast<DailyIapView>(shared_from_this()));
    list->onListViewDragBegin = [weak] {
        if (auto view = weak.Get())
            view->onDragBegin();
    };
    list->onListViewDragFinished = [weak] {
        if (auto view = weak.Get())
            view->setPageUI();
    };
}

void DailyIapView::initData()
{
    initUI();
    auto payment = PaymentProxy::Instance();
    if (payment) {
        const auto& packs = payment->iapDailyList;
        for (size_t p = 0; p < DailyIapView::MAX_PAGES && 3 * p < packs.size(); ++p) {
            DailyIAPItem::Page page;
            bool any = false;
            for (size_t k = 0; k < 3; ++k)
                if (3 * p + k < packs.size() && packs[3 * p + k]) {
                    page[k] = packs[3 * p + k];
                    any = true;
                }
            if (any)
                itemDataList.push_back(page);
        }
    }
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    initPagePoints();
    setPageUI();
}

void DailyIapView::clearData()
{
    BaseListView::clearData();
    itemDataList.clear();
    currentIndex = -1;
    if (auto parent = pagePointsParent.Get(); parent && parent->ActiveSelf())
        while (parent->ChildCount() > 0)
            engine::SceneObject::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
    CancelInvoke();
}

std::shared_ptr<IListItem> DailyIapView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    auto page = std::dynamic_pointer_cast<DailyIAPItem>(row);
    if (page && index >= 0 && static_cast<size_t>(index) < itemDataList.size()) {
        const auto panel = pagePointsPanel.Get();
        page->initData(itemDataList[static_cast<size_t>(index)], (panel ? panel->Depth() : 0) + 1);
    }
    return row;
}

int DailyIapView::GetTotalNum(ZRListView&) { return listView.Get() ? static_cast<int>(itemDataList.size()) : 0; }

bool DailyIapView::PointsShown() const
{
    auto parent = pagePointsParent.Get();
    return parent && parent->ActiveSelf();
}

void DailyIapView::initPagePoints()
{
    auto parent = pagePointsParent.Get();
    auto point = pagePointTemp.Get();
    const size_t n = itemDataList.size();
    if (!PointsShown() || !point || n < 1)
        return;
    for (size_t i = 0; i < n; ++i) {
        auto copy = engine::SceneObject::Instantiate(*point, parent);
        copy->ResetTransform();
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        if (auto off = copy->Find("off"))
            off->SetActive(true);
        if (auto on = copy->Find("on"))
            on->SetActive(false);
        const float x = pagePointCenterX - static_cast<float>(n - 1) * 0.5f * PAGE_POINT_GAP + PAGE_POINT_GAP * static_cast<float>(i);
        copy->SetLocalPosition({ x, pagePointY, 0 });
    }
}

void DailyIapView::Point(int32_t index, bool on)
{
    if (!PointsShown())
        return;
    auto point = pagePointsParent.Get()->Find(std::to_string(index));
    if (!point)
        return;
    if (auto off = point->Find("off"))
        off->SetActive(!on);
    if (auto lit = point->Find("on"))
        lit->SetActive(on);
}

void DailyIapView::setPageUI()
{
    auto list = listView.Get();
    const int32_t n = static_cast<int32_t>(itemDataList.size());
    const int32_t index = n > 0 ? std::clamp(list ? list->FocusedItemIndex() : 0, 0, n - 1) : 0;
    setArrows(index);
    isPageMoving = false;
    if (currentIndex >= 0)
        Point(currentIndex, false);
    Point(index, true);
    currentIndex = index;
}

void DailyIapView::setArrows(int32_t index)
{
    auto parent = pagePointsParent.Get();
    const int32_t points = parent ? parent->ChildCount() : 0;
    const bool left = index > 0;
    const bool right = index < points - 1;
    SetShown(leftArrow, left);
    SetShown(rightArrow, right);
    if (left && right)
        for (const auto& arrow : { leftArrow.Get(), rightArrow.Get() })
            if (auto tween = arrow ? arrow->GetComponent<engine::TweenPosition>() : nullptr) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
}

void DailyIapView::hideArrows()
{
    SetShown(leftArrow, false);
    SetShown(rightArrow, false);
}

void DailyIapView::changePage(int32_t moveKind, const std::shared_ptr<engine::SceneObject>&)
{
    std::lock_guard lock(lockObject);
    if (isPageMoving)
        return;
    auto list = listView.Get();
    if (!list)
        return;
    const int32_t f = list->FocusedItemIndex();
    const int32_t count = static_cast<int32_t>(itemDataList.size());
    int32_t target = f;
    switch (moveKind) {
    case MOVE_TYPE_LEFT:
        target = std::max(f - 1, 0);
        break;
    case MOVE_TYPE_RIGHT:
        if (f + 1 > count - 1)
            return;
        target = f + 1;
        break;
    case MOVE_TYPE_DRAG:
        isPageMoving = true;
        hideArrows();
        return;
    default:
        return;
    }
    if (target == f)
        return;
    isPageMoving = true;
    list->Focus(target, ARROW_SECONDS, false);
    hideArrows();
    Invoke("setPageUI", ARROW_REFRESH);
}

void DailyIapView::ShowDialogIndicator()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
}

void DailyIapView::HideDialogIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); }

void DailyIapView::updateStatus()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void DailyIapView::RefreshIapList()
{
    ShowDialogIndicator();
    auto net = NetProxy::Instance();
    if (!net) {
        HideDialogIndicator();
        return;
    }
    auto hide = [] { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); };
    net->OnDailyIapList(hide, hide);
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
    if (PaymentProxy::isIAPInitialized()) {
        auto payment = PaymentProxy::Instance();
        if (payment && payment->iapDailyList.empty())
            UpdateIapList();
        return;
    }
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
    if (auto view = m_view.lock())
        view->CancelInvoke();
    ZRContentMediator::OnRemove();
}

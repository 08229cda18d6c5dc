/*
 * Fills the page of one pack and reacts to its buttons. The mediator clears the view and calls
 * initData, which sets the texts, puts the choosable rewards and then the gifts into rewardDatas,
 * reloads the list and settles one of three states: purchase complete, daily pack, or pack with a
 * running countdown. The list reads rewardDatas and optionCount back while it builds its tiles, so
 * both must be complete before ReloadData.
 */
#include "game/purchase/IAPRewardView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<IAPRewardView, IAPRewardViewMediator>();

constexpr int32_t DAILY = 8;

engine::SceneObject* ParentOf(const engine::Weak<engine::UILabel>& label)
{
    // A label that is gone or has no scene object gives null, so callers test the result before
    // using it.
    auto l = label.Get();
    return l && l->Object() ? l->Object()->Parent() : nullptr;
}

void CloseDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::IAPREWARDVIEW_DIALOG));
}

}

const engine::MethodTable& IAPRewardView::Methods() const
{
    // The timer calls in initData name refreshToNextHourTime by the same text, so a rename has to
    // cover both places.
    static const engine::MethodTable t = engine::MethodTable::Of<IAPRewardView>(BaseListView::Methods(),
        { { "OnClickPaymentBuy", &IAPRewardView::OnClickPaymentBuy }, { "OnClickConfirmButton", &IAPRewardView::OnClickConfirmButton },
            { "refreshToNextHourTime", &IAPRewardView::refreshToNextHourTime } });
    return t;
}

void IAPRewardView::Awake()
{
    (void)registered;
    BaseListView::Awake();
}

void IAPRewardView::initData(const ZRClient::IapPtr& pack)
{
    iapVO = pack;
    if (!iapVO)
        return;
    initUI();
    // The fixed texts are translated once for each view; clearData leaves the flag set, so a
    // refill skips them.
    if (!m_labelsSet) {
        m_labelsSet = true;
        ViewEvents::SetText(youReceivedLabel, ZR::Translate("common.purchase_completed_receive"));
        ViewEvents::SetText(confirmLabel, ZR::Translate("common.confirm"));
    }
    // For a grouped pack this is the value of the chosen option, while Gold() below reads the
    // pack's own row.
    const int32_t v = iapVO->IapGDS().iap_value;
    ViewEvents::SetText(extraRewardLabel, PurchaseBlocks::BonusText(v));
    const std::string productID = PaymentProxy::getPrefabProductID(*iapVO);
    PurchaseBlocks::SetComparisonPrice(buyLabel, productID, v, false);
    ViewEvents::SetText(priceLabel, PaymentProxy::localizedPriceString(productID));
    ViewEvents::SetText(goldLabel, ExtraMethods::FormatWithComma(iapVO->Gold()));

    rewardDatas.clear();
    if (auto options = iapVO->RewardChoose())
        rewardDatas = *options;
    // Taken before the gifts are appended, so it marks where the options end: 2 options and 3
    // gifts give 5 rows, of which 0 and 1 carry the option mark.
    optionCount = static_cast<int32_t>(rewardDatas.size());
    const auto& gifts = iapVO->gifts();
    rewardDatas.insert(rewardDatas.end(), gifts.begin(), gifts.end());
    if (auto list = listView.Get())
        list->ReloadData();

    auto* buyButton = ParentOf(buyLabel);
    auto* timeParent = ParentOf(timeLabel);
    if (iapVO->isShowComplete) {
        ViewEvents::SetText(titleLabel, ZR::Translate("common.congratulation"));
        if (timeParent)
            timeParent->SetActive(false);
        // The same view may have started the countdown while the pack was still on sale.
        CancelInvoke("refreshToNextHourTime");
        if (buyButton)
            buyButton->SetActive(false);
        if (auto group = receivedGroup.Get())
            group->SetActive(true);
        return;
    }
    ViewEvents::SetText(titleLabel, iapVO->Name());
    if (buyButton)
        buyButton->SetActive(true);
    if (auto group = receivedGroup.Get())
        group->SetActive(false);
    if (iapVO->_iapGds.iap_type == DAILY) {
        if (timeParent)
            timeParent->SetActive(false);
        if (iapVO->BoughtCount() > 0 && buyButton)
            Utils::disabledButton(buyButton->GetComponent<engine::UIButton>().get());
        return;
    }
    if (timeParent)
        timeParent->SetActive(true);
    // initData can run again on one view; the test keeps a single timer. Each tick reads iapVO
    // afresh, so a timer already running serves the new pack too.
    if (!IsInvoking("refreshToNextHourTime"))
        InvokeRepeating("refreshToNextHourTime", 0, 1);
}

void IAPRewardView::clearData()
{
    BaseListView::clearData();
    rewardDatas.clear();
    optionCount = 0;
}

std::shared_ptr<IListItem> IAPRewardView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    auto tile = std::dynamic_pointer_cast<IAPRewardItem>(row);
    if (tile && index >= 0 && static_cast<size_t>(index) < rewardDatas.size())
        setItem(*tile, index, index < optionCount);
    return row;
}

int IAPRewardView::GetTotalNum(ZRListView&) { return listView.Get() ? static_cast<int>(rewardDatas.size()) : 0; }

void IAPRewardView::setItem(IAPRewardItem& tile, int index, bool isOption)
{
    if (index >= 0 && static_cast<size_t>(index) < rewardDatas.size())
        tile.setItem(rewardDatas[static_cast<size_t>(index)], index, isOption);
}

void IAPRewardView::OnClickPaymentBuy()
{
    // The local copy keeps the pack alive and reachable whatever closing the dialog does to this
    // view.
    const auto pack = iapVO;
    CloseDialog();
    auto payment = PaymentProxy::Instance();
    if (!pack || !payment)
        return;
    payment->BuyProductID(PaymentProxy::getPrefabProductID(*pack), pack->IapId(), pack);
}

void IAPRewardView::OnClickConfirmButton() { CloseDialog(); }

void IAPRewardView::refreshToNextHourTime()
{
    // A hidden label makes the tick do nothing. The daily state relies on this, as it hides the
    // label's parent without cancelling a timer.
    auto label = timeLabel.Get();
    if (!iapVO || !label || !label->Object() || !label->Object()->ActiveInHierarchy())
        return;
    label->SetText(Formatter::FormatTime(PaymentProxy::toNextTime(iapVO->IapGDS()), false));
}

void IAPRewardViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* pack = std::any_cast<ZRClient::IapPtr>(&data);
    if (!view || !pack || !*pack)
        return;
    view->clearData();
    view->initData(*pack);
}

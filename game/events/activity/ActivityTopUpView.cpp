/*
 * Fills the top-up event page and its reward tiers. ActivityTopUpViewMediator::OnCreate checks the
 * data it is given and passes it to ActivityTopUpView::RefreshUI, which stores it, starts the
 * countdown and reloads the list. The list then calls back into the view for a row count and for
 * each row, and ActivityTopUpItem::SetData draws one tier. The list callbacks are set in Awake, so
 * Awake has to run before the first RefreshUI for rows to appear.
 */
#include "game/events/activity/ActivityTopUpView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/events/activity/ActivityRows.h"
#include "game/events/activity/StageProgressUI.h"
#include "game/items/ItemProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"

using ViewEvents::SetActive;
using ViewEvents::SetText;

namespace {

// Pairs the view with its mediator when this constant is initialised; nothing reads the result,
// and Awake names it only to keep it used.
const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityTopUpView, ActivityTopUpViewMediator>();

constexpr engine::Vector3 HELP_AT { 300, -190, 0 };

}

void ActivityTopUpItem::Awake() { SetText(lblBtnText, ZR::Translate("common.get_gold")); }

// floor is zero-based and shown one higher, so floor 0 is titled as tier 1. Meeting the threshold
// exactly counts: with gold 500, a myGold of 499 shows the button and 500 shows cliamed instead.
void ActivityTopUpItem::SetData(const ZRView::RewardArrays& items, int32_t floor, int32_t gold, int32_t myGold)
{
    SetText(lblTitle, ZR::Translate("common.topup.reward", { { "num", std::to_string(floor + 1) }, { "gold", std::to_string(gold) } }));
    const bool reached = myGold >= gold;
    SetActive(btn, !reached);
    SetActive(cliamed, reached);
    auto g = grid.Get();
    if (!g || !g->Object())
        return;
    auto tmpl = rewardItemTemp.Get();
    // Rows pair with items by position, and items[j] is read unchecked below, so there must be no
    // more rows than items. A null row, or an entry ItemOf rejects, is skipped without shifting
    // the others.
    const auto rows = ActivityRows::ByIndex(*g->Object(), tmpl ? tmpl->Object() : nullptr, items.size(), true, REWARD_SCALE);
    auto itemProxy = ItemProxy::Instance();
    for (size_t j = 0; j < rows.size(); ++j) {
        ActivityRows::ItemCount item;
        auto row = rows[j] ? rows[j]->GetComponent<RewardListItem>() : nullptr;
        if (!row || !itemProxy || !ActivityRows::ItemOf(items[j], item))
            continue;
        const auto info = itemProxy->getGdsItemVO(item.id);
        auto reward = std::make_shared<ZRClient::RewardVO>();
        reward->item = info.record;
        reward->item_ico = info.icon;
        reward->itemCount = item.count;
        reward->itemName = info.name;
        reward->itemDesc = info.desc;
        row->SetData(reward);
    }
    g->Reposition();
}

void ActivityTopUpItem::OnPurchase()
{
    if (auto frames = ZRFrameManager::Instance()) {
        frames->Hide(std::string(WindowID::ACTIVITY_DIALOG));
        frames->Hide(std::string(WindowID::ACTIVITY_TOPUP_DIALOG));
    }
    // Checked apart from the frame manager, so the purchase view is still requested when there are
    // no windows to hide.
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
}

const engine::MethodTable& ActivityTopUpItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityTopUpItem>(ViewListItem::Methods(), { { "OnPurchase", &ActivityTopUpItem::OnPurchase } });
    return t;
}

// Covers the base class's references first, then each engine::Weak field of the item; a newly
// added one belongs here too.
void ActivityTopUpItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(rewardItemTemp);
    map.Remap(lblTitle);
    map.Remap(lblBtnText);
    map.Remap(grid);
    map.Remap(cliamed);
    map.Remap(btn);
}

void ActivityTopUpView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblPurchasedTxt, ZR::Translate("common.purchased") + ":");
    if (auto list = listView.Get()) {
        list->Init();
        // The callbacks hold the view weakly, so the list it refers to does not keep it alive;
        // once the view is gone they answer 0 rows and a null item.
        const engine::Weak<ActivityTopUpView> self(std::static_pointer_cast<ActivityTopUpView>(shared_from_this()));
        list->numOfRows = [self](ZRListView& l) { auto me = self.Get(); return me ? me->GetTotal(l) : 0; };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto me = self.Get();
            return me ? me->ItemForRowAtIndexPath(l, i) : nullptr;
        };
    }
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, HELP_AT);
}

void ActivityTopUpView::RefreshUI(const ZRView::PaymentDataPtr& vo)
{
    // Stored before the check, so a null page also replaces the old one and a countdown tick still
    // scheduled returns early in UpdateTime.
    activityVO = vo;
    if (!vo || !vo->info)
        return;
    // Copies the parsed tiers; GetTotal and ItemForRowAtIndexPath read this copy, so it must be
    // set before ReloadData below.
    rewardList = vo->rewardGDSList();
    const std::string title = vo->info->activity_title();
    if (auto w = window.Get())
        if (auto head = w->head.Get())
            SetText(head->lblTitle, title);
    if (auto help = helpContent.Get()) {
        const engine::Weak<ActivityTopUpView> self(std::static_pointer_cast<ActivityTopUpView>(shared_from_this()));
        // The callback brings the help button back and hides the help panel. It captures the view
        // weakly because the panel may hold the callback longer than the view lives.
        help->SetAttr(title, ZR::Translate("common.topup.rebate.help.content"), [self] {
            auto me = self.Get();
            if (!me)
                return;
            SetActive(me->lblHelp, true);
            if (auto h = me->helpContent.Get())
                h->Hide();
        }, false, std::array<int32_t, 2> { HELP_WIDTH, HELP_HEIGHT });
    }
    SetText(lblPurchasedValue, std::to_string(vo->info->event_point));
    UpdateTime();
    // The direct call above fills the label at once. Cancelling first keeps a second RefreshUI
    // from adding another repeating call beside the running one.
    CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 0, 1);
    if (auto progress = m_progress.Get())
        progress->InitProgress(vo->info->requirement, vo->info->event_point);
    if (auto list = listView.Get())
        list->ReloadData();
}

// Keeps no counter of its own: end_left_time is worked out against the server clock at each call,
// so a late tick causes no drift. lblStartValue, despite its name, shows the time left until the
// end.
void ActivityTopUpView::UpdateTime()
{
    if (!activityVO || !activityVO->info)
        return;
    SetText(lblStartValue, ZR::Translate("event.active.time") + ": " + Formatter::FormatTime(activityVO->info->end_left_time(), false));
    if (auto label = lblStartValue.Get())
        label->SetColor(ActivityRows::Hex(ActivityRows::RUNNING_COLOUR));
}

void ActivityTopUpView::OnClickHelp() { UIHelpContent::Open(helpContent, lblHelp); }

std::shared_ptr<IListItem> ActivityTopUpView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // A null page leaves rewardList as it was, so the page is checked here as well as the index.
    if (!activityVO || !activityVO->info || index < 0 || static_cast<size_t>(index) >= rewardList.size())
        return nullptr;
    // Reuses a row queued under TYPE_NAME first; when there is none, or it is of another class, a
    // new one is made from temp. Without temp the row is null.
    auto row = std::dynamic_pointer_cast<ActivityTopUpItem>(list.DequeueReusableItem(std::string(ActivityTopUpItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = temp.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    }
    if (!row)
        return nullptr;
    const auto i = static_cast<size_t>(index);
    const auto& requirement = activityVO->info->requirement;
    // A tier without a threshold counts as reached at 0.
    const int32_t gold = i < requirement.size() ? requirement[i] : 0;
    row->SetData(rewardList[i], index, gold, activityVO->info->event_point);
    return row;
}

// Rewards, not thresholds, set the row count: 5 reward entries with 3 thresholds give 5 rows, the
// last two with gold 0.
int ActivityTopUpView::GetTotal(ZRListView&) const { return static_cast<int>(rewardList.size()); }

const engine::MethodTable& ActivityTopUpView::Methods() const
{
    // The key "UpdateTime" has to stay equal to the string RefreshUI passes to CancelInvoke and
    // InvokeRepeating.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityTopUpView>(ZRContent::Methods(),
        { { "UpdateTime", &ActivityTopUpView::UpdateTime }, { "OnClickHelp", &ActivityTopUpView::OnClickHelp } });
    return t;
}

void ActivityTopUpView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblStartValue);
    map.Remap(lblPurchasedTxt);
    map.Remap(lblPurchasedValue);
    map.Remap(listView);
    map.Remap(temp);
    map.Remap(helpContent);
    map.Remap(lblHelp);
    map.Remap(m_progress);
}

void ActivityTopUpViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    // The pointer form of any_cast yields null on a mismatch instead of throwing. The match is
    // exact: data must hold a PaymentDataPtr itself, not a plain ActivityVO pointer.
    const auto* page = std::any_cast<ZRView::PaymentDataPtr>(&data);
    if (!page || !*page || !(*page)->info) {
        ZRLog::PrintfError("ActivityTopUpViewMediator: the data is no event page");
        return;
    }
    if (view)
        view->RefreshUI(*page);
}

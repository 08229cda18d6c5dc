/*
 * Shows an event's past periods as rows of a scrolling list and moves the request for them out,
 * and the reply back in, through a mediator. Show empties the list and calls RequestData, which
 * OnRegister has bound to the mediator; the mediator asks NetProxy, and the notification it
 * listens for brings the periods to UpdateList. The list view reads logList through callbacks for
 * row count, row and height, so logList has to be changed before ReloadData is called. The lord
 * page shares this path and differs in its mediator's proxy call and notification name.
 */
#include "game/events/activity/ActivityTabLogView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityRows.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

using ViewEvents::SetActive;
using ViewEvents::SetText;

namespace {

// Runs during static initialisation, pairing each view type with its mediator. The && tries the
// second registration only when the first returned true.
const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityTabLogView, ActivityTabLogViewMediator>()
    && ZR::MVC::RegisterAttribute::Register<ActivityLordView, ActivityLordViewMediator>();

}

void ActivityLogSubItem::Awake() { SetText(lblCheckRewardName, ZR::Translate("common.checkreward")); }

void ActivityLogSubItem::SetData(const ZRClient::Activity_PaymentLogSubVO& entry)
{
    ExtraMethods::Reset(Object());
    // Kept as a member because OnCheckReward needs the entry's rewards later, when the button is
    // pressed.
    vo = entry;
    if (!entry.titleName.empty()) {
        SetActive(body, false);
        SetActive(btnCheck, false);
        SetText(lblTitle, entry.titleName);
        SetActive(titleBg, true);
        // Read after the text is set, so the background follows the new title: a label 100 wide
        // gives 100 + 224 = 324, and a missing label leaves 224.
        auto title = lblTitle.Get();
        if (auto back = titleBg.Get())
            back->SetWidth((title ? title->Width() : 0) + TITLE_PADDING);
        return;
    }
    // Turns back on what the heading branch hides, since an object may be filled first as a
    // heading and later as a ranked entry.
    SetActive(body, true);
    SetText(lblName, entry.title_name());
    SetText(lblTitle, "");
    SetActive(titleBg, false);
    SetActive(lblRank, false);
    if (LanguageManager::isGameLangRTL())
        if (auto badge = rank.Get(); badge && badge->Object())
            badge->Object()->SetLocalScale({ -1, 1, 1 });
    // Order 2 picks the sprite "rank_2". Order 4, and also 0 or a negative order, is written as
    // text instead; lblRank was hidden above, so the sprite branch need not hide it.
    if (entry.order >= 1 && entry.order <= 3) {
        SetActive(rank, true);
        if (auto badge = rank.Get())
            badge->SetSpriteName("rank_" + std::to_string(entry.order));
    } else {
        SetActive(rank, false);
        SetActive(lblRank, true);
        SetText(lblRank, ExtraMethods::FormatWithComma(entry.order));
    }
    SetActive(btnCheck, !entry.isKingdom);
}

void ActivityLogSubItem::OnCheckReward()
{
    // The receiver of "CheckMore" has to unwrap the std::any with exactly the type that rewards()
    // returns.
    if (auto* o = Object())
        o->SendMessageUpwards("CheckMore", std::any(vo.rewards()));
}

const engine::MethodTable& ActivityLogSubItem::Methods() const
{
    // The string is the name by which the button built in LogEntry finds this method, so renaming
    // one means renaming both.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityLogSubItem>(Component::Methods(), { { "OnCheckReward", &ActivityLogSubItem::OnCheckReward } });
    return t;
}

void ActivityLogSubItem::RemapReferences(const engine::ReferenceMap& map)
{
    // Each weak reference of the class passes through the map; a field added to the class needs
    // its own line here. vo is plain data and needs none.
    map.Remap(lblName);
    map.Remap(lblCheckRewardName);
    map.Remap(lblRank);
    map.Remap(lblTitle);
    map.Remap(rank);
    map.Remap(titleBg);
    map.Remap(body);
    map.Remap(btnCheck);
}

void ActivityLogItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null for another type instead of throwing, so only an
    // exact Activity_PaymentLogVO fills the row.
    if (const auto* period = std::any_cast<ZRClient::Activity_PaymentLogVO>(&value))
        SetData(*period);
}

void ActivityLogItem::SetData(const ZRClient::Activity_PaymentLogVO& period)
{
    SetText(lblDesc, ZR::Translate("event.tab.view.log.time", { { "start", period.StartTime() }, { "end", period.EndTime() } }));
    auto g = grid.Get();
    if (g && g->Object()) {
        auto tmpl = item.Get();
        // Asks for one row per entry. The loop below indexes period.list by the rows returned, so
        // it relies on getting no more of them than it asked for.
        const auto rows = ActivityRows::ByIndex(*g->Object(), tmpl ? tmpl->Object() : nullptr, period.list.size());
        for (size_t j = 0; j < rows.size(); ++j)
            if (auto entry = rows[j] ? rows[j]->GetComponent<ActivityLogSubItem>() : nullptr)
                entry->SetData(period.list[j]);
        g->Reposition();
    }
    // With cells 60 high, five entries give h = 300, a background of 380 and a border of 384.
    // Without a grid h is 0, which leaves 80 and 84.
    const auto h = static_cast<int32_t>(std::trunc((g ? g->CellHeight : 0) * static_cast<float>(period.list.size())));
    if (auto b = bg.Get())
        b->SetHeight(h + 80);
    if (auto b = border.Get())
        b->SetHeight(h + 84);
    auto desc = lblDesc.Get();
    auto* descObject = desc ? desc->Object() : nullptr;
    const int32_t descHalf = ActivityRows::Half(desc ? desc->Width() : 0);
    const bool rtl = LanguageManager::isGameLangRTL();
    // The description starts at 16 and moves right past the stage badge. A stage label 70 wide
    // makes a badge of 100, so the text lands at 116; right-to-left languages add half the
    // description's width as well.
    float x = TEXT_X;
    if (period.total_stage < 1) {
        SetActive(stage, false);
        if (rtl)
            x += static_cast<float>(descHalf);
    } else {
        SetText(lblStage, ZR::Translate("event.tab.stage", { { "now", std::to_string(period.cur_stage) }, { "total", std::to_string(period.total_stage) } }));
        SetActive(stage, true);
        auto badge = stage.Get();
        auto label = lblStage.Get();
        if (badge)
            badge->SetWidth((label ? label->Width() : 0) + STAGE_PADDING);
        x += static_cast<float>(badge ? badge->Width() : 0) + (rtl ? static_cast<float>(descHalf) : 0.f);
    }
    if (descObject)
        descObject->SetLocalPosition({ x, TEXT_Y, 0 });
}

// Has to agree with the border height set in SetData, plus a gap of 10: five entries of 60 give
// 300 + 84 + 10 = 394. It needs no filled row, so GetHeight can call it on the template.
float ActivityLogItem::getHeight(const ZRClient::Activity_PaymentLogVO& period) const
{
    auto g = grid.Get();
    return (g ? g->CellHeight : 0) * static_cast<float>(period.list.size()) + 84 + 10;
}

void ActivityLogItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblDesc);
    map.Remap(lblStage);
    map.Remap(grid);
    map.Remap(border);
    map.Remap(bg);
    map.Remap(stage);
    map.Remap(item);
}

void ActivityTabLogView::Awake()
{
    (void)registered;
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The list stores these callbacks, so they hold the page weakly: a strong pointer could keep
    // the page alive through its own list. Once the page is gone they answer with no rows.
    const engine::Weak<ActivityTabLogView> self(std::static_pointer_cast<ActivityTabLogView>(shared_from_this()));
    list->numOfRows = [self](ZRListView& l) { auto me = self.Get(); return me ? me->GetTotalNum(l) : 0; };
    list->itemForRowAtIndexPath = [self](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
        auto me = self.Get();
        return me ? me->ItemForRowAtIndexPath(l, i) : nullptr;
    };
    list->heightForRowAtIndexPath = [self](ZRListView& l, int i) { auto me = self.Get(); return me ? me->GetHeight(l, i) : 0.f; };
}

void ActivityTabLogView::Show(const ZRView::PaymentDataPtr& vo)
{
    if (!vo || !vo->info)
        return;
    // A type other than 1 or 2 leaves the description as it was, but the log is still requested.
    const int32_t type = vo->info->event_type;
    if (type == 1)
        SetText(lblDesc, ZR::Translate("event.tab.view.log.desc"));
    else if (type == 2)
        SetText(lblDesc, ZR::Translate("event.tab.view.log.alliance.desc"));
    logList.clear();
    if (auto list = listView.Get())
        list->ReloadData();
    if (RequestData) {
        // Calling a copy keeps the function object alive even if RequestData is reset during the
        // call.
        auto request = RequestData;
        request(vo->id, type);
    }
}

void ActivityTabLogView::UpdateList(const std::vector<ZRClient::Activity_PaymentLogVO>& list)
{
    SetActive(empty, list.empty());
    logList = list;
    if (auto l = listView.Get())
        l->ReloadData();
}

void ActivityTabLogView::ResetScrollPos()
{
    if (auto l = listView.Get())
        l->ResetPosition();
}

std::shared_ptr<IListItem> ActivityTabLogView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // The negative check comes first because the cast to size_t would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= logList.size())
        return nullptr;
    // Reuses a row of this type if the list has one to spare; a null result or a failed cast falls
    // through to a new copy of the template.
    auto row = std::dynamic_pointer_cast<ActivityLogItem>(list.DequeueReusableItem(std::string(ActivityLogItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = logItem.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    }
    // Wrapped in std::any to choose the overload that also hands the data to ViewListItem.
    if (row)
        row->SetData(std::any(logList[static_cast<size_t>(index)]));
    return row;
}

int ActivityTabLogView::GetTotalNum(ZRListView&) const { return static_cast<int>(logList.size()); }

float ActivityTabLogView::GetHeight(ZRListView&, int index) const
{
    auto tmpl = logItem.Get();
    if (!tmpl || index < 0 || static_cast<size_t>(index) >= logList.size())
        return 0;
    return tmpl->getHeight(logList[static_cast<size_t>(index)]);
}

void ActivityTabLogView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(listView);
    map.Remap(lblDesc);
    map.Remap(logItem);
    map.Remap(empty);
}

ActivityTabLogViewMediator::ActivityTabLogViewMediator(std::string_view name, const std::shared_ptr<ActivityTabLogView>& view)
    : Mediator(name, std::any(view))
    , m_view(view)
{
}

std::string_view ActivityTabLogViewMediator::Notification() const { return ActivityNotification::GET_PAYMENT_ACTIVITY_LOG; }
std::string_view ActivityLordViewMediator::Notification() const { return ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG; }

namespace {

NetProxy::Indicator ListIndicator(const std::shared_ptr<ActivityTabLogView>& view)
{
    auto busy = std::make_shared<NetIndicatorVO>();
    // Without a view or list the trigger stays unset, but the indicator is still returned.
    auto list = view ? view->listView.Get() : nullptr;
    if (list)
        busy->trigger = list->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    return busy;
}

}

void ActivityTabLogViewMediator::RequestLogData(int64_t id, int32_t type)
{
    if (auto net = NetProxy::Instance())
        net->OnGetActivityLog(id, 1, type, ListIndicator(View()));
}

void ActivityLordViewMediator::RequestLogData(int64_t id, int32_t type)
{
    if (auto net = NetProxy::Instance())
        net->OnGetActivityLordLog(id, 1, type, ListIndicator(View()));
}

void ActivityTabLogViewMediator::UpdateList(const ZR::MVC::NotificationPtr& notification)
{
    // A page already gone, a notification of another class or one without a log leaves the shown
    // list untouched.
    auto view = View();
    auto note = std::dynamic_pointer_cast<ActivityNotification>(notification);
    if (!view || !note || !note->log)
        return;
    view->UpdateList(note->log->list);
}

ZR::MVC::NotificationInterests ActivityTabLogViewMediator::ListNotificationInterests()
{
    // Notification() is virtual, so the lord mediator inherits this binding and still hears its
    // own name.
    return { { Notification(), [this](const ZR::MVC::NotificationPtr& n) { UpdateList(n); } } };
}

void ActivityTabLogViewMediator::OnRegister()
{
    // The lambda holds a raw this, which is why OnRemove has to clear RequestData: otherwise the
    // page could call a mediator that no longer exists.
    if (auto view = View())
        view->RequestData = [this](int64_t id, int32_t type) { RequestLogData(id, type); };
}

void ActivityTabLogViewMediator::OnRemove()
{
    if (auto view = View())
        view->RequestData = nullptr;
}

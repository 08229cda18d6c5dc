/*
 * Shows the alliance's help list and sends the player's help requests. The mediator asks for the
 * list in OnCreate, and the reply goes through SetData into entries, from which the list view
 * draws its rows. A press travels through helpHandler or helpAllHandler to the mediator, which
 * disables the button, sends the help and, on success, asks for the list again. Replies hold the
 * view weakly, so one that comes after the dialog has gone is dropped.
 */
#include "game/alliance/AllianceHelp.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/alliance/DoubleListItem.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {
// Registers the view with its mediator during static initialisation; Awake mentions the constant
// only to keep it used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceHelp, AllianceHelpMediator>();

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// The dialog of a reply, while its widgets are there.
std::shared_ptr<AllianceHelp> Alive(const std::weak_ptr<AllianceHelp>& weak)
{
    // The component can outlive its scene object while something still holds it, so a successful
    // lock is not enough and the object is checked too.
    auto view = weak.lock();
    return view && view->Object() && !view->Object()->IsDestroyed() ? view : nullptr;
}
}

const engine::MethodTable& AllianceHelp::Methods() const
{
    // Built once, at the first call, on top of ZRContent's table. The strings are the names that
    // the buttons are bound by, so they must match the template.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceHelp>(
        ZRContent::Methods(), { { "OnClickHelp", &AllianceHelp::OnClickHelp }, { "OnClickHelpAll", &AllianceHelp::OnClickHelpAll } });
    return table;
}

void AllianceHelp::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblDesc, ZR::Translate("dialogs.alliancehelp.desc"));
    ViewEvents::SetText(lblHelpAll, ZR::Translate("common.helpall"));
    ShowPoints(0, 0);
    // Until the first reply nothing is known about the list, so neither the empty marker nor the
    // help-all button shows yet.
    SetShown(emptyMarker.Get(), false);
    if (auto button = btnHelpAll.Get())
        SetShown(button->ObjectPtr(), false);
    // The copy is made before SetTexts, so the texts go to the dialog's own panel and not to the
    // template's.
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
    UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("dialogs.alliancehelp.title"), ZR::Translate("alliance.help.helpcontent"));
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak reference, so the view and its list do not keep each other alive.
        std::weak_ptr<AllianceHelp> self = std::static_pointer_cast<AllianceHelp>(shared_from_this());
        list->AskRowsOf(self);
    }
}

void AllianceHelp::ShowPoints(int32_t currPoint, int32_t totalPoint)
{
    ViewEvents::SetText(lblPoints, ZR::Translate("dialogs.alliancehelp.dailyfunds") + ": " + std::to_string(currPoint) + "/" + ZR::FormatN0(int64_t { totalPoint }));
    // 50 of 200 sets the bar to 0.25; a total of 0, as in Awake, gives an empty bar instead of a
    // division by zero.
    if (auto bar = pointsBar.Get())
        bar->SetValue(totalPoint > 0 ? static_cast<float>(currPoint) / static_cast<float>(totalPoint) : 0.0f);
}

void AllianceHelp::SetData(int32_t currPoint, int32_t totalPoint, const AllianceHelpProxy::Helps& helpList)
{
    if (!Object() || Object()->IsDestroyed())
        return;
    ShowPoints(currPoint, totalPoint);
    entries.clear();
    // Null helps are left out, so the emptiness test and the row count see only jobs that can be
    // drawn.
    for (const auto& help : helpList)
        if (help)
            entries.emplace_back(help);
    auto list = listView.Get();
    const bool empty = entries.empty();
    SetShown(emptyMarker.Get(), empty);
    if (list)
        SetShown(list->ObjectPtr(), !empty);
    // Asked of helpList because entries holds its jobs as std::any. Three jobs that are all the
    // player's own show a list without the button; one job of another member brings it up.
    const bool othersAsk = std::any_of(helpList.begin(), helpList.end(), [](const auto& help) { return help && !help->isSelf(); });
    if (auto button = btnHelpAll.Get())
        SetShown(button->ObjectPtr(), !empty && othersAsk);
    // Comes last, when entries is filled and the list is shown, since reloading asks this view for
    // its rows. An empty list is hidden instead of reloaded.
    if (list && !empty)
        list->ReloadData();
}

void AllianceHelp::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

void AllianceHelp::OnClickHelpAll()
{
    if (helpAllHandler)
        helpAllHandler();
}

// Two jobs share a row, so five entries need three rows.
int AllianceHelp::GetTotalNum(ZRListView&) { return DoubleListItem::RowCount(entries.size()); }

std::shared_ptr<IListItem> AllianceHelp::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto tmpl = rowTemplate.Get();
    if (!tmpl || index < 0)
        return nullptr;
    // The cast gives null when no row is waiting for reuse, and then a new one is made from the
    // template.
    auto row = std::dynamic_pointer_cast<DoubleAllianceHelpListItem>(list.DequeueReusableItem(tmpl->Type()));
    if (!row) {
        row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        // Set only on a new row, as a reused one keeps its handlers. They look up the view and its
        // helpHandler at the press, so a row needs no rewiring when the mediator sets or clears
        // that handler, and it does not keep the view alive.
        std::weak_ptr<AllianceHelp> self = std::static_pointer_cast<AllianceHelp>(shared_from_this());
        for (const auto& half : { row->left.Get(), row->right.Get() })
            if (auto item = std::dynamic_pointer_cast<AllianceHelpListItem>(half))
                item->helpHandler = [self](int64_t workerId, const engine::Weak<engine::UIButton>& button) {
                    if (auto me = self.lock(); me && me->helpHandler)
                        me->helpHandler(workerId, button);
                };
    }
    // Done for new and reused rows alike, because a reused one still shows its earlier jobs.
    row->SetRow(entries, index);
    return row;
}

ZR::MVC::NotificationInterests AllianceHelpMediator::ListNotificationInterests()
{
    // This refresh runs without a busy indicator, unlike the first load in OnCreate.
    return { { DefaultNotication::UPDATE_NOTICE_TIP, [this](const ZR::MVC::NotificationPtr&) { Refresh(); } } };
}

void AllianceHelpMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // Both handlers capture a bare this, so they must not outlive the mediator; OnRemove
        // clears them.
        view->helpHandler = [this](int64_t workerId, const engine::Weak<engine::UIButton>& button) { OnHelp(workerId, button); };
        view->helpAllHandler = [this] { OnHelpAll(); };
    }
}

void AllianceHelpMediator::OnRemove()
{
    // The view may live on after the mediator. With its handlers empty, a later press finds
    // nothing to call and does nothing.
    if (auto view = View()) {
        view->helpHandler = nullptr;
        view->helpAllHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceHelpMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.alliancehelp.title"));
    auto busy = std::make_shared<NetIndicatorVO>();
    // The indicator is tied to the list's object when there is one; otherwise the trigger stays as
    // constructed.
    if (auto view = View(); view && view->listView.Get())
        busy->trigger = view->listView.Get()->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    Refresh(std::move(busy));
}

void AllianceHelpMediator::Refresh(std::shared_ptr<NetIndicatorVO> busy, std::function<void()> after) { RefreshList(View(), std::move(busy), std::move(after)); }

// Static and given the view instead of this, so a late reply does not depend on the mediator still
// being there.
void AllianceHelpMediator::RefreshList(const std::weak_ptr<AllianceHelp>& weak, std::shared_ptr<NetIndicatorVO> busy, std::function<void()> after)
{
    auto helps = AllianceHelpProxy::Instance();
    if (!helps)
        return;
    helps->GetAllianceHelpList(
        [weak, after = std::move(after)](const ZRServer::ReceiveAllianceHelpListVO& reply) {
            auto view = Alive(weak);
            if (!view)
                return;
            view->SetData(reply.cur_point, reply.max_point, AllianceHelpProxy::GetHelps(reply.list));
            // Runs only after the view is filled, so Help gives the button back once the new list
            // is in place.
            if (after)
                after();
        },
        std::move(busy));
}

void AllianceHelpMediator::Help(const engine::Weak<engine::UIButton>& button, const std::function<void(std::function<void()>, std::function<void()>)>& send)
{
    // Disabled before sending, so a second press cannot send the same help while the first is
    // under way.
    Utils::disabledButton(button.Get().get());
    std::weak_ptr<AllianceHelp> weak = View();
    // Captures only weak references, so a pending request keeps neither the dialog nor the button
    // alive.
    auto done = [weak, button] {
        // After a help: the list again, the counters, and the pressed button back.
        RefreshList(weak, {}, [button] {
            if (auto tips = AllianceTipProxy::Instance())
                tips->GetTipList();
            Utils::enabledButton(button.Get().get());
        });
    };
    // A refused help may be tried again.
    auto failed = [button] { Utils::enabledButton(button.Get().get()); };
    send(std::move(done), std::move(failed));
}

void AllianceHelpMediator::OnHelp(int64_t workerId, const engine::Weak<engine::UIButton>& button)
{
    // The lambda captures by reference, which holds because Help calls send before it returns;
    // storing send for later would leave those references dangling.
    if (auto helps = AllianceHelpProxy::Instance())
        Help(button, [&](std::function<void()> done, std::function<void()> failed) { helps->HelpMembers(workerId, std::move(done), std::move(failed)); });
}

void AllianceHelpMediator::OnHelpAll()
{
    auto helps = AllianceHelpProxy::Instance();
    // Both are tested first, so without the proxy or the view no button is disabled and nothing is
    // sent.
    if (auto view = View(); helps && view)
        Help(view->btnHelpAll, [&](std::function<void()> done, std::function<void()> failed) { helps->HelpAll(std::move(done), std::move(failed)); });
}

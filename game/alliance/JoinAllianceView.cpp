/*
 * Runs the page that lists alliances to join and the requests behind it. The view holds the loaded
 * rows, the next page number, the total and the search keys, and passes taps on through handlers
 * that its mediator sets in OnRegister. The mediator asks NetProxy, and replies come back through
 * a weak pointer to the view, which AddPage then fills and redraws. Opening runs in a fixed order:
 * ResetList, the player's applied list, then the first page. Both the recommended list and a
 * search end in AddPage, so paging goes on the same way for either.
 */
#include "game/alliance/JoinAllianceView.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/AllianceButton.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "core/widgets/DoingText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/JoinAllianceItem.h"
#include "game/alliance/LoadMoreRow.h"
#include "ui/list/ReusedRow.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/AllianceRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <map>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<JoinAllianceView, JoinAllianceViewMediator>();

void Notice(std::string_view key)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr,
        "", ZRAlert::ALIGN_CENTER);
}
}

const engine::MethodTable& JoinAllianceView::Methods() const
{
    // SetSearchWaiting passes "UpdateDots" as text to InvokeRepeating and CancelInvoke, so the
    // name here must stay equal to the one used there.
    static const engine::MethodTable table = engine::MethodTable::Of<JoinAllianceView>(
        ZRContent::Methods(), { { "onClickSearch", &JoinAllianceView::onClickSearch }, { "UpdateDots", &JoinAllianceView::UpdateDots } });
    return table;
}

void JoinAllianceView::Awake()
{
    (void)registered;
    if (auto field = input.Get())
        field->SetDefaultText(ZR::Translate("alliance.search.input.limit"));
    if (auto label = lblSearch.Get()) {
        label->SetText(ZR::Translate("common.search"));
        // The resting x of the label, kept before any dots are added; SetSearchWaiting hands it
        // back to resetDoingText when a search ends.
        searchLabelX = label->Object()->LocalPosition().x;
    }
    if (auto list = listView.Get()) {
        list->Init();
        std::weak_ptr<JoinAllianceView> self = std::static_pointer_cast<JoinAllianceView>(shared_from_this());
        list->AskRowsOf(self);
    }
}

void JoinAllianceView::OnDisable()
{
    alliances.clear();
    CancelInvoke("UpdateDots");
}

void JoinAllianceView::ResetList()
{
    alliances.clear();
    page = 1;
    maxCount = 0;
    searchKey.reset();
    tempSearchKey.reset();
    SetSearchWaiting(false);
    if (auto list = listView.Get()) {
        list->ReloadData();
        list->ResetPosition();
    }
}

void JoinAllianceView::AddPage(const ZRServer::AllianceRecommentResponseVO& reply)
{
    maxCount = reply.count;
    // page still names the page just received and moves on only after the append. With count 45
    // and 20 entries on page 1, the list holds 20, page becomes 2, and the footer shows because 20
    // < 45.
    alliances.insert(alliances.end(), reply.list.begin(), reply.list.end());
    Redraw();
    ++page;
}

void JoinAllianceView::Redraw()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void JoinAllianceView::ShowEmpty(bool show)
{
    if (auto empty = emptyWarning.Get())
        empty->SetActive(show);
}

void JoinAllianceView::SetSearchWaiting(bool waiting)
{
    isButtonDoing = waiting;
    if (auto button = btnSearch.Get())
        button->SetIsEnabled(!waiting);
    if (waiting) {
        InvokeRepeating("UpdateDots", DOTS_PERIOD, DOTS_PERIOD);
        return;
    }
    // Also runs when no search was waiting, as from ResetList, so the label and the timer end in
    // the same state either way.
    CancelInvoke("UpdateDots");
    Utils::resetDoingText(lblSearch.Get().get(), ZR::Translate("common.search"), searchLabelX);
}

void JoinAllianceView::UpdateDots() { Utils::updateDoingText(lblSearch.Get().get()); }

void JoinAllianceView::onClickSearch()
{
    auto field = input.Get();
    if (field && OnSearchHandler)
        OnSearchHandler(field->Value());
}

// The footer counts as one more row: 20 loaded of 45 gives 21, while 45 of 45 gives 45 and no
// footer.
int JoinAllianceView::GetTotalNum(ZRListView&) { return static_cast<int>(alliances.size()) + (ShowsLoadMore() ? 1 : 0); }

std::shared_ptr<IListItem> JoinAllianceView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    std::weak_ptr<JoinAllianceView> self = std::static_pointer_cast<JoinAllianceView>(shared_from_this());
    // The first index past the loaded alliances is the footer. It exists only when GetTotalNum has
    // added its extra row.
    if (static_cast<size_t>(index) >= alliances.size())
        return LoadMoreRow(list, moreTemplate, [self] {
            if (auto me = self.lock(); me && me->OnLoadMoreHandler)
                me->OnLoadMoreHandler();
        });
    auto row = TemplateRow(list, itemTemplate);
    if (!row)
        return nullptr;
    // The callbacks hold the view weakly, so a row that outlives it does nothing when tapped. They
    // are set on each fetch, along with the data.
    row->OnClickRow = [self](const ZRServer::AllianceInfoVO& alliance) {
        if (auto me = self.lock(); me && me->OnClickRowHandler)
            me->OnClickRowHandler(alliance);
    };
    row->OnClickJoin = [self](const ZRServer::AllianceInfoVO& alliance) {
        if (auto me = self.lock(); me && me->OnJoinHandler)
            me->OnJoinHandler(alliance);
    };
    // The any must hold exactly an AllianceInfoVO, since SetData casts to that type and ignores
    // anything else.
    row->SetData(std::any(alliances[static_cast<size_t>(index)]));
    return row;
}

void JoinAllianceViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // These handlers capture the mediator's bare this pointer, so OnRemove has to clear them
    // before the mediator goes away.
    view->OnSearchHandler = [this](const std::string& text) { OnSearch(text); };
    view->OnLoadMoreHandler = [this] { LoadPage(); };
    view->OnClickRowHandler = [this](const ZRServer::AllianceInfoVO& a) { OnClickRow(a); };
    view->OnJoinHandler = [this](const ZRServer::AllianceInfoVO& a) { OnJoin(a); };
}

void JoinAllianceViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnSearchHandler = nullptr;
        view->OnLoadMoreHandler = nullptr;
        view->OnClickRowHandler = nullptr;
        view->OnJoinHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

std::shared_ptr<JoinAllianceView> JoinAllianceViewMediator::Shown(const std::weak_ptr<JoinAllianceView>& weak)
{
    auto view = weak.lock();
    // A page that is closed, or still alive but hidden, yields null, and the callers then drop the
    // reply's effect on the list.
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

std::shared_ptr<JoinAllianceViewMediator> JoinAllianceViewMediator::Of(const std::shared_ptr<JoinAllianceView>& view)
{
    auto mediator = std::dynamic_pointer_cast<JoinAllianceViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(NAME));
    // The lookup goes by name, so the registered mediator may by now serve another view. Comparing
    // its page keeps a late reply for an old view from loading pages into a new one.
    return mediator && mediator->Page() == view ? mediator : nullptr;
}

std::shared_ptr<NetIndicatorVO> JoinAllianceViewMediator::Busy() const
{
    auto vo = std::make_shared<NetIndicatorVO>();
    if (auto view = View(); view && view->listView.Get())
        vo->trigger = view->listView.Get()->ObjectPtr();
    vo->POS = INDICATOR_POS::LIST;
    vo->Mask = true;
    return vo;
}

void JoinAllianceViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.join") + " " + ZR::Translate("common.alliance"));
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    // Emptying the list also sets maxCount to 0, which is what lets WantsPage pass for the first
    // page.
    view->ResetList();
    std::weak_ptr<JoinAllianceView> weak = view;
    // The applied list is fetched before the first page because JoinText reads it for each row;
    // rows drawn earlier could offer to join where an application is already pending. The mediator
    // is looked up again on reply instead of being captured.
    net->OnGetPlayerAllianceAppliedList([weak] {
        if (auto shown = weak.lock())
            if (auto mediator = Of(shown))
                mediator->LoadPage();
    });
}

void JoinAllianceViewMediator::LoadPage()
{
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !net || !view->WantsPage())
        return;
    view->ShowEmpty(false);
    std::weak_ptr<JoinAllianceView> weak = view;
    // Passing searchKey makes "load more" continue the current search, or the recommended list
    // when it is empty. page was already moved on by the last AddPage.
    net->OnGetAllianceRecommentList(
        view->page, view->searchKey,
        [weak](const ZRServer::AllianceRecommentResponseVO& reply) {
            if (auto shown = Shown(weak))
                shown->AddPage(reply);
        },
        Busy());
}

void JoinAllianceViewMediator::OnSearch(const std::string& text)
{
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    // A set tempSearchKey means a search is still unanswered, so a second one is refused with a
    // notice.
    if (view->tempSearchKey) {
        Notice("alert.notice.alliance.search.waitting");
        return;
    }
    const std::string key = Utils::Trim(text);
    // An empty or rejected name ends here with no request, and the list on screen stays as it is.
    if (key.empty() || !AllianceProxy::VerifyAllianceName(key))
        return;
    view->SetSearchWaiting(true);
    // Kept apart from searchKey until the reply, so that the shown list and its paging still
    // belong to the old key if nothing is found.
    view->tempSearchKey = key;
    std::weak_ptr<JoinAllianceView> weak = view;
    net->OnGetAllianceRecommentList(
        1, key,
        [weak](const ZRServer::AllianceRecommentResponseVO& reply) {
            auto shown = Shown(weak);
            if (!shown)
                return;
            shown->SetSearchWaiting(false);
            // No hits: the notice appears, while rows, page and searchKey keep their earlier
            // values.
            if (reply.count < 1) {
                Notice("alert.notice.search.nothing");
            } else {
                // The search asked for page 1, so page is set back to 1 and AddPage raises it to 2
                // for the next load. The key must be copied before tempSearchKey is reset below,
                // and the old rows cleared before the new ones are appended.
                shown->page = 1;
                shown->searchKey = shown->tempSearchKey;
                shown->alliances.clear();
                shown->AddPage(reply);
            }
            shown->tempSearchKey.reset();
        },
        Busy());
}

void JoinAllianceViewMediator::OnClickRow(const ZRServer::AllianceInfoVO& alliance)
{
    auto view = View();
    auto window = view ? view->window.Get() : nullptr;
    if (!window)
        return;
    // std::any_cast needs the exact type, so "from" is spelled as int32_t and a change of type
    // here must be matched by whoever reads it.
    std::map<std::string, std::any> data { { "id", alliance.id }, { "from", int32_t { 0 } } };
    window->ShowContent(std::string(ContentID::ALLIANCE_DIALOG), std::any(std::move(data)));
}

void JoinAllianceViewMediator::OnJoin(const ZRServer::AllianceInfoVO& alliance)
{
    auto net = NetProxy::Instance();
    auto alliances = AllianceProxy::Instance();
    if (!net || !alliances)
        return;
    std::weak_ptr<JoinAllianceView> weak = View();
    const auto& applied = alliances->AppliedDictionary();
    // One button serves both ways: an alliance found among the applied ones is cancelled, any
    // other is joined. The key is the alliance id, the value the id of the application, which is
    // what the cancel request takes.
    if (auto at = applied.find(std::to_string(alliance.id)); at != applied.end()) {
        net->OnCancelAllianceApplied(at->second, [weak](const ZRServer::CancelAllianceAppliedResponseVO& reply) {
            auto model = AllianceProxy::Instance();
            if (!model || !reply.player_apply)
                return;
            auto list = model->AppliedDictionary();
            // The reply names the application, not the alliance, so the entry is searched by value
            // in a copy, and the shortened copy is then stored back. The redraw after it turns the
            // button from cancel to apply or join.
            const auto cancelled = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.second == reply.player_apply->id; });
            if (cancelled != list.end()) {
                list.erase(cancelled);
                model->SetAppliedDictionary(std::move(list));
            }
            if (auto shown = Shown(weak))
                shown->Redraw();
        });
        return;
    }
    net->OnJoinAlliance(alliance.id, [weak](const ZRServer::AllianceJoinResponseVO& reply) {
        auto toaster = ToasterProxy::Instance();
        // With need_check 1 the player has only applied. The applied list is fetched again so that
        // the redraw shows cancel, and the toast does not wait for that second reply.
        if (reply.need_check == 1) {
            if (auto requests = NetProxy::Instance())
                requests->OnGetPlayerAllianceAppliedList([weak] {
                    if (auto shown = Shown(weak))
                        shown->Redraw();
                });
            if (toaster)
                toaster->ShowToaster(ZR::Translate("toaster.application.send.successfully"), std::string(TOAST_ICON), 0);
            return;
        }
        // Joined at once: this part does not look at the view, so it also runs when the page has
        // been closed before the reply came.
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(JoinAllianceView::WINDOW_ID));
        Utils::PressAllianceButton(false);
        if (toaster)
            toaster->ShowToaster(ZR::Translate("toaster.joined.alliance"), std::string(TOAST_ICON), 0);
        if (auto requests = NetProxy::Instance())
            requests->OnGetChatList(ALLIANCE_EVENTS_CHANNEL, 0);
    });
}

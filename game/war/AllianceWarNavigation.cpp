/*
 * Runs the alliance battles dialog, in which three tabs share two page objects. The mediator's
 * OnCreate picks a tab number and calls initData, which has MakePages build the pages and then
 * opens the tab; later tab clicks arrive in Tab_ToggleSelected. When a page opens,
 * SelectTabHandler passes currentIndex to the mediator, which requests the history if that is the
 * history tab. Tab numbers and type count from 1, currentIndex and page indexes from 0.
 */
#include "game/war/AllianceWarNavigation.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "game/alliance/AllianceProxy.h"
#include "game/war/AllianceWarHistory.h"
#include "game/war/AllianceWarView.h"
#include "net/records/WarRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

// Runs during static initialization, so view and mediator are paired without a call from
// elsewhere.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceWarNavigation, AllianceWarNavigationMediator>();

constexpr std::string_view OWNER = "AllianceWarNavigation";
constexpr std::string_view RALLY_PAGE = "1", DEFENSE_PAGE = "2", HISTORY_PAGE = "3";
constexpr int32_t TAB_COUNT = 3;

void HideHistoryIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(AllianceWarHistory::INDICATOR)); }

// Takes a pointer to a list; a null one counts as 0 entries.
template <typename Entries>
int EntriesOf(const Entries& entries)
{
    return entries ? static_cast<int>(entries->size()) : 0;
}

}

const engine::MethodTable& AllianceWarNavigation::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceWarNavigation>(ZRContent::Methods(), {
        { "updateAllianceWarPoints", &AllianceWarNavigation::updateAllianceWarPoints },
        { "OnClickHelp", &AllianceWarNavigation::OnClickHelp },
    });
    return t;
}

void AllianceWarNavigation::Awake()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // Held weakly, because the panel keeps this handler: a shared pointer in it would keep the
    // dialog alive as long as the panel does.
    const engine::Weak<AllianceWarNavigation> self(std::static_pointer_cast<AllianceWarNavigation>(shared_from_this()));
    // Raised with the index kept when the page opened, which initData sets only afterwards.
    m_openToken = panel->TabPageOpenHandler.Add([self](int) {
        auto me = self.Get();
        if (me && me->SelectTabHandler)
            me->SelectTabHandler(me->currentIndex);
    });
}

bool AllianceWarNavigation::MakePages()
{
    auto panel = tabPage.Get();
    auto templates = PrefabManager::Instance();
    if (!panel || !templates)
        return false;
    auto listObject = AddWindowPage(panel, templates->GetContentPath(AllianceWarView::CONTENT_ID), window, std::string(RALLY_PAGE),
        ZR::Translate("common.war_rally"), OWNER, [](engine::SceneObject& o) {
            if (auto page = o.GetComponent<AllianceWarView>())
                page->type = AllianceWarView::TYPE_WAR_RALLY;
        });
    auto list = listObject ? listObject->GetComponent<AllianceWarView>() : nullptr;
    if (!list) {
        ZRLog::PrintfError(std::string(OWNER) + ": the list page has no AllianceWarView");
        return false;
    }
    warView = list;
    // The same object goes in under a second id, so the panel counts three pages. Which of the two
    // lists it shows depends on its type, which Tab_ToggleSelected switches.
    panel->AddPage(std::string(DEFENSE_PAGE), ZR::Translate("common.war.defense"), listObject);
    auto historyObject = AddWindowPage(panel, templates->GetContentPath(AllianceWarHistory::CONTENT_ID), window, std::string(HISTORY_PAGE),
        ZR::Translate("common.history"), OWNER, [](engine::SceneObject& o) {
            if (auto page = o.GetComponent<AllianceWarHistory>())
                page->type = AllianceWarView::TYPE_WAR_HISTORY;
        });
    auto history = historyObject ? historyObject->GetComponent<AllianceWarHistory>() : nullptr;
    if (!history) {
        ZRLog::PrintfError(std::string(OWNER) + ": the history page has no AllianceWarHistory");
        return false;
    }
    warHistory = history;
    // The page's placement was reset after the panel took it: out of sight until its tab opens.
    SwapPage::SetContentVisible(historyObject, false);
    history->Hide();
    // The second tab on the same object moved the open list page out of sight.
    listObject->SetLocalPosition({ 0, 0, 0 });
    // The token is kept so that OnDestroy can drop this route again.
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<AllianceWarNavigation>(shared_from_this()));
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
    UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("common.alliancebattles"), ZR::Translate("building.hallofwar.tips"));
    // History carries no count: its flag is set to 0 here, and updateAllianceWarPoints touches
    // just the other two tabs.
    if (auto bar = panel->tab.Get())
        if (auto tab = bar->GetTabById(std::string(HISTORY_PAGE)))
            tab->SetFlag(0);
    return true;
}

void AllianceWarNavigation::initData(int32_t tab)
{
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // A live warView means the pages exist, so a repeated call goes straight to opening the tab.
    if (!warView.Get() && !MakePages())
        return;
    // Tab 0 or 4 falls back to the first, and so does a number beyond the pages the panel really
    // holds.
    if (tab < 1 || tab > TAB_COUNT || tab > panel->NumPages()) {
        ZRLog::PrintfWarning(std::string(OWNER) + ": no tab " + std::to_string(tab) + ", the first opens");
        tab = 1;
    }
    type = tab;
    // From here on the 1-based number becomes an index: tab 3 is index 2, which equals
    // HISTORY_INDEX.
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(tab - 1);
    panel->DrawLayout();
    panel->OpenPageAt(tab - 1, {});
    currentIndex = tab - 1;
}

void AllianceWarNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    auto panel = tabPage.Get();
    // A repeated toggle of the open tab ends here, so it neither reopens the page nor requests the
    // history again.
    if (index == currentIndex || !panel || index < 0 || index >= panel->NumPages())
        return;
    type = index + 1;
    // Must be set before OpenPageAt: the handler added in Awake passes currentIndex on, and with
    // the old value the mediator would act for the tab just left.
    currentIndex = index;
    const std::string page = id.value_or("");
    // The shared list page has to know its list before it opens. The history tab leaves that type
    // as it was.
    if (page != HISTORY_PAGE)
        if (auto list = warView.Get())
            list->type = page == DEFENSE_PAGE ? AllianceWarView::TYPE_WAR_DEFENSE : AllianceWarView::TYPE_WAR_RALLY;
    // Opened without data: handed itself, the page would hold itself for good.
    panel->OpenPageAt(index, {});
}

void AllianceWarNavigation::updateAllianceWarPoints()
{
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    auto alliance = AllianceProxy::Instance();
    const auto reply = alliance ? alliance->RallyListResponse() : nullptr;
    // Without a stored reply the flags keep their last counts; they are not reset to 0.
    if (!bar || !reply)
        return;
    if (auto tab = bar->GetTabById(std::string(RALLY_PAGE)))
        tab->SetFlag(EntriesOf(reply->rally_attack));
    if (auto tab = bar->GetTabById(std::string(DEFENSE_PAGE)))
        tab->SetFlag(EntriesOf(reply->rally_defend));
}

void AllianceWarNavigation::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

void AllianceWarNavigation::OnDisable()
{
    // Counterpart of setHNavigationWindowPaper in OnCreate: the window outlasts this content's
    // being shown, so its paper is put back here.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void AllianceWarNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get()) {
        // Both subscriptions sit in the panel and are removed with the tokens from Awake and
        // MakePages. If the panel is already gone there is nothing to remove them from.
        panel->DropRoute(m_toggleToken);
        panel->TabPageOpenHandler.Remove(m_openToken);
    }
    m_toggleToken = 0;
    m_openToken = 0;
    SelectTabHandler = nullptr;
    // The indicator belongs to NetIndicatorManager and not to this dialog, so closing during a
    // request would leave it on screen.
    HideHistoryIndicator();
    // Two objects for three tabs: the list object serves rally and defence and is destroyed once.
    // Either page may be null, if it was not made or is already gone.
    for (auto* page : { static_cast<ZRContent*>(warView.Get().get()), static_cast<ZRContent*>(warHistory.Get().get()) })
        if (page && page->Object())
            engine::SceneObject::Destroy(page->ObjectPtr());
    ZRContent::OnDestroy();
}

void AllianceWarNavigationMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.Get())
        view->SelectTabHandler = [this](int index) { OnSelectTab(index); };
}

void AllianceWarNavigationMediator::OnRemove()
{
    // The handler captures the raw mediator pointer, so it must be cleared before the mediator
    // goes, or the next page opening would call into a dead object.
    if (auto view = m_view.Get())
        view->SelectTabHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceWarNavigationMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.alliancebattles"));
    auto view = m_view.Get();
    if (!view || view->IsDestroyed())
        return;
    // A tab that was already open wins over data: with type 3 the history opens whatever data
    // holds. With type 0, data 2 opens the defence tab, and data that is not exactly an int32_t
    // opens the first.
    int32_t tab = view->type;
    if (tab == 0) {
        const auto* number = std::any_cast<int32_t>(&data);
        tab = number ? *number : 1;
    }
    view->initData(tab);
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}

void AllianceWarNavigationMediator::OnSelectTab(int index)
{
    auto view = m_view.Get();
    auto page = view ? view->warHistory.Get() : nullptr;
    if (index != AllianceWarNavigation::HISTORY_INDEX || !page)
        return;
    // A notice left from an earlier answer would otherwise show beside the busy indicator.
    page->ShowEmptyNotice(false);
    if (auto list = page->listView.Get()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = list->ObjectPtr();
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = true;
        NetIndicatorManager::Instance().ShowIndicator(std::string(AllianceWarHistory::INDICATOR), busy);
    }
    // The reply may come after the dialog has closed, so the view is held weakly and also asked
    // whether it is destroyed. The indicator is hidden in either case, and on failure too.
    const engine::Weak<AllianceWarNavigation> weak(view);
    if (auto alliance = AllianceProxy::Instance())
        alliance->GetWarHistoryList(
            0,
            [weak](int64_t minHisId, const std::vector<AlianceWarHistoryItemVO>& rows) {
                auto shown = weak.Get();
                if (shown && !shown->IsDestroyed())
                    if (auto history = shown->warHistory.Get())
                        history->UpdateData(rows, minHisId);
                HideHistoryIndicator();
            },
            [] { HideHistoryIndicator(); });
}

/*
 * Runs the store history window: two tabs that share one page object, filled anew for the tab
 * chosen. A tab change reaches Tab_ToggleSelected, which drops repeats and passes the index
 * through SelectTabHandler to the mediator's OpenPageHandler. That sets the column headers at
 * once, asks AllianceStoreProxy for the records and hands the finished text rows to the page when
 * the reply comes. The handler exists only between the mediator's OnRegister and OnRemove.
 */
#include "game/alliance/AllianceStoreHistory.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceStoreHistoryPage.h"
#include "game/alliance/AllianceStoreProxy.h"
#include "game/items/ItemProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceStoreHistory, AllianceStoreHistoryMediator>();

constexpr const char* INDICATOR = "ALLIANCE_STORE_HISTORY";
constexpr int PURCHASES = 1;

// Gives an empty name when there is no item proxy, so a purchase row still shows its count, as in
// " x 3".
std::string ItemName(int32_t id)
{
    auto items = ItemProxy::Instance();
    return items ? items->getGdsItemVO(id).name : std::string();
}

}

void AllianceStoreHistory::Awake()
{
    (void)registered;
    if (auto panel = tabPage.Get()) {
        // The panel's handler holds this content weakly, so the subscription does not keep it
        // alive and a late call does nothing.
        const engine::Weak<AllianceStoreHistory> self(std::static_pointer_cast<AllianceStoreHistory>(shared_from_this()));
        m_openToken = panel->TabPageOpenHandler.Add([self](int index) {
            if (auto me = self.Get())
                me->TabPageOpenHandler(index);
        });
    }
}

void AllianceStoreHistory::Start()
{
    ZRContent::Start();
    auto panel = tabPage.Get();
    auto page = historyPage.Get();
    if (!panel || !page)
        return;
    // Both tabs get the same page object, so only the index tells them apart. The order of the two
    // calls matters: OpenPageHandler takes index 1, the second tab, for the purchases.
    panel->AddPage(std::string("Total"), ZR::Translate("dialogs.alliancestore.total"), page->ObjectPtr());
    panel->AddPage(std::string("History"), ZR::Translate("dialogs.alliancestore.history"), page->ObjectPtr());
    if (auto bar = panel->tab.Get()) {
        bar->setButtonToggleGroup(2);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<AllianceStoreHistory>(shared_from_this()));
    // No tab has index -1, so the next selection passes the check in Tab_ToggleSelected, even one
    // for tab 0.
    currentIndex = -1;
    page->ObjectPtr()->SetLocalPosition({ 0, 0, 0 });
}

void AllianceStoreHistory::TabPageOpenHandler(int index) { Tab_ToggleSelected(index); }

// Both the panel's open handler and the routed toggle end here, so one change of tab can arrive
// twice. The second call with the same index returns at once, which saves a second request to the
// server.
void AllianceStoreHistory::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId&)
{
    if (index == currentIndex)
        return;
    if (auto page = historyPage.Get())
        page->ObjectPtr()->SetLocalPosition({ 0, 0, 0 });
    if (auto panel = tabPage.Get())
        if (auto bar = panel->tab.Get())
            bar->setColorButtonColor(index);
    // Stored before the handler runs, so a call for the same tab made from within the handler is
    // dropped too.
    currentIndex = index;
    if (SelectTabHandler)
        SelectTabHandler(index);
}

// Undoes the window paper that the mediator's OnCreate sets, so the window does not keep it after
// this content is hidden.
void AllianceStoreHistory::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

// Uses the tokens kept from Awake and Start to take both subscriptions off the panel, which may
// outlive this content.
void AllianceStoreHistory::OnDestroy()
{
    if (auto panel = tabPage.Get()) {
        panel->DropRoute(m_toggleToken);
        panel->TabPageOpenHandler.Remove(m_openToken);
    }
    m_toggleToken = 0;
    ZRContent::OnDestroy();
}

void AllianceStoreHistoryMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The lambda captures the mediator as a plain pointer, so it must not outlive it; OnRemove
    // clears it for that reason.
    if (auto view = View())
        view->SelectTabHandler = [this](int index) { OpenPageHandler(index); };
}

void AllianceStoreHistoryMediator::OnRemove()
{
    if (auto view = View())
        view->SelectTabHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceStoreHistoryMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.storehistory"));
    if (auto view = View())
        if (auto w = view->window.Get())
            Utils::setHNavigationWindowPaper(w.get());
}

// The indicator and the headers appear at once, the rows only with the reply. Nothing is requested
// without both a page and a store proxy.
void AllianceStoreHistoryMediator::OpenPageHandler(int index)
{
    auto view = View();
    auto page = view ? view->historyPage.Get() : nullptr;
    auto store = AllianceStoreProxy::Instance();
    if (!page || !store)
        return;
    if (auto empty = page->empty.Get(); empty && empty->Object())
        empty->Object()->SetActive(false);
    if (auto list = page->listView.Get()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = list->ObjectPtr();
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = true;
        NetIndicatorManager::Instance().ShowIndicator(INDICATOR, busy);
    }
    // The replies come later, perhaps after the window has closed, so they hold the page weakly
    // and drop the data if it is gone.
    const engine::Weak<AllianceStoreHistoryPage> weak(page);
    using Row = AllianceStoreHistoryPage::Row;
    if (index == PURCHASES) {
        page->SetData(ZR::Translate("alliancestore.history.membername"), ZR::Translate("alliancestore.history.itempurchased"),
            ZR::Translate("alliancestore.history.time"));
        store->GetBuyHistory([weak](const std::vector<ZRServer::ApiAllianceShopBuyVO>& list) {
            auto shown = weak.Get();
            if (!shown)
                return;
            std::vector<Row> rows;
            // The three texts follow the order of the headers set above: member, item with its
            // count, time.
            for (const auto& buy : list)
                rows.push_back({ buy.player_name.Markup(), ItemName(buy.item_id) + " x " + ExtraMethods::FormatWithComma(buy.item_count), Utils::FormatTime(buy.time) });
            shown->UpdateData(std::move(rows));
        });
        return;
    }
    page->SetData(ZR::Translate("alliancestore.history.membername"), ZR::Translate("alliancestore.history.fundsearned"),
        ZR::Translate("alliancestore.history.loyaltyspent"));
    store->GetTotalHistory([weak](const std::vector<ZRServer::ApiAllianceShopVO>* list) {
        auto shown = weak.Get();
        if (!shown)
            return;
        // A null list counts as an empty one, which makes UpdateData show the empty sprite. The
        // copy is needed because the reply is const and the sort works in place.
        std::vector<ZRServer::ApiAllianceShopVO> members = list ? *list : std::vector<ZRServer::ApiAllianceShopVO> {};
        // Highest alliance_point first, with ties left in the order of the reply: A 50, B 80, C 50
        // becomes B, A, C.
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.alliance_point > b.alliance_point; });
        std::vector<Row> rows;
        for (const auto& m : members)
            rows.push_back({ m.player_name.Markup(), ExtraMethods::FormatWithComma(m.alliance_point), ExtraMethods::FormatWithComma(m.clan_point) });
        shown->UpdateData(std::move(rows));
    });
}

/*
 * Builds the merchant's tabs and switches a single goods list between them. The mediator calls
 * initData when the content is created; it clears the pages, creates the list if needed, adds one
 * page per filled tab and routes the toggles to Tab_ToggleSelected. Each page carries its tab
 * number as a text id, which the toggle handler turns back into the list's tab. When the
 * merchant's status changes, the mediator hides the whole shop and opens it again unless the
 * merchant is closed.
 */
#include "game/march/MapMarketNavigation.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/Resources.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapMarketItemListView.h"
#include "game/march/MapMerchantProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <charconv>
#include <string>

namespace {

// The initializer performs the registration as the program starts; the value itself carries
// nothing of use.
const bool registered = ZR::MVC::RegisterAttribute::Register<MapMarketNavigation, MapMarketNavigationMediator>();

}

void MapMarketNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // Removes from the end, so the indexes still to be visited do not shift.
    for (int i = panel->NumPages() - 1; i >= 0; --i)
        panel->RemovePageAt(i);
    auto bar = panel->tab.Get();
    if (bar) {
        bar->isHorizontal = false;
        bar->isOverlay = true;
        bar->setTabButtonHeight(TAB_HEIGHT);
        bar->setTabButtonWidth(TAB_WIDTH);
    }
    // The list is created once and kept for later rebuilds. It stays inactive until a page shows
    // it, and needs its window before the depth can be updated.
    if (!mapMarketItems.Get()) {
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(LIST_CONTENT_ID));
        if (!tmpl)
            return;
        auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
        auto list = object->GetComponent<MapMarketItemListView>();
        if (!list)
            return;
        list->window = window;
        object->SetActive(false);
        if (auto w = window.Get())
            ZRWindow::UpdateWindowDepth(*object, *w);
        mapMarketItems = list;
    }
    auto list = mapMarketItems.Get();
    auto proxy = MapMerchantProxy::Instance();
    const auto& merchant = proxy ? proxy->CurrentMerchant() : nullptr;
    // No proxy, no merchant or no goods of this type leaves the panel without pages, but the rest
    // of the setup still runs.
    if (const auto* tabs = merchant ? merchant->GetItemTabsByType(type) : nullptr) {
        // A copy: showing the first page may reseed nothing, but keys are read as they were.
        const auto keys = *tabs;
        for (const auto& [tab, goods] : keys) {
            // Negative tabs and tabs without goods get no button, so a page's index can differ
            // from its tab number.
            if (tab < 0 || goods.empty())
                continue;
            list->type = type;
            list->tab = tab;
            // Every page is given the same list object; what tells the pages apart is the id, "3"
            // for tab 3.
            panel->AddPage(std::to_string(tab), MapMerchantProxy::GetTabNames(type, tab), list->ObjectPtr());
        }
    }
    if (auto view = list->listView.Get())
        view->ResetPosition();
    // The loop left the list on the last tab added, so it is hidden and put back to tab 1.
    list->Hide();
    list->tab = 1;
    if (bar) {
        bar->setButtonToggleGroup(TOGGLE_GROUP);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    // The earlier route goes first, or a rebuild would leave two and handle each toggle twice.
    panel->DropRoute(m_toggleToken);
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<MapMarketNavigation>(shared_from_this()));
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*panel->Object(), *w);
    // No index equals -1, so the first toggle after a rebuild is not taken for a repeat.
    currentIndex = -1;
}

void MapMarketNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    auto panel = tabPage.Get();
    auto list = mapMarketItems.Get();
    // Ignores a repeat of the current tab and any index outside the pages.
    if (index == currentIndex || !panel || !list || index < 0 || index >= panel->NumPages())
        return;
    int32_t tab = 0;
    const std::string text = id.value_or("");
    // A missing id becomes an empty text, which fails to parse and leaves the current tab as it
    // is.
    if (std::from_chars(text.data(), text.data() + text.size(), tab).ec != std::errc {})
        return;
    currentIndex = index;
    list->tab = tab;
    // The first tab is open since the page was built (showing tab 1): opening it again
    // changes no page, so the list is shown again by hand.
    auto swap = panel->page.Get();
    // Has to be read before OpenPageAt, which may change the current page.
    const bool alreadyOpen = swap && swap->CurrentPageIndex() == index;
    // Without data: handed its own object, the list would hold itself for good.
    panel->OpenPageAt(index, {});
    if (alreadyOpen) {
        list->Hide();
        list->Show({}, false);
    }
}

// Counterpart of the mediator's OnCreate, which sets the window's paper for this page.
void MapMarketNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeVNavigationWindowPaper(w.get());
}

void MapMarketNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    // The list was instantiated by this page, so it is destroyed here along with it.
    if (auto list = mapMarketItems.Get(); list && list->Object())
        engine::SceneObject::Destroy(list->ObjectPtr());
    ZRContent::OnDestroy();
}

void MapMarketNavigationMediator::OnCreate(const std::any&)
{
    auto view = m_view.Get();
    if (!view)
        return;
    view->initData();
    if (auto w = view->window.Get())
        Utils::setVNavigationWindowPaper(w.get());
}

ZR::MVC::NotificationInterests MapMarketNavigationMediator::ListNotificationInterests()
{
    // The handler captures nothing and ReopenShop is static, so no mediator member is touched
    // while the shop is being hidden.
    return { { UpdateMapNotication::UPDATE_MARCHANT_STATUS, [](const ZR::MVC::NotificationPtr&) { ReopenShop(); } } };
}

void MapMarketNavigationMediator::ReopenShop()
{
    auto proxy = MapMerchantProxy::Instance();
    // Holds its own reference, so the merchant outlives whatever hiding the shop sets off.
    const auto merchant = proxy ? proxy->CurrentMerchant() : nullptr;
    if (!merchant)
        return;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::MAP_MARKET_DIALOG));
    if (merchant->status != MapMerchantStatus::CLOSE)
        ZRFrameManager::Open(WindowID::MAP_MARKET_DIALOG, ContentID::MAP_MARKET_CONTENT, std::any(), WindowStyle::BIG_TAB_WINDOW);
}

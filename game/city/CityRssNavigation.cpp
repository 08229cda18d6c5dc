/*
 * Builds one list page and registers it under four tabs, then changes that page's resource as the
 * player switches. A selected tab passes the unlock check first; after that its type is written to
 * the page and the page is opened again, which makes it recompute. currentIndex holds the last
 * accepted tab, and a refused selection falls back to it. The route from the tab bar is set up
 * last in the build and dropped on destruction.
 */
#include "game/city/CityRssNavigation.h"
#include "content/resources/PrefabManager.h"
#include "content/resources/ResourceManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "game/city/CityIncome.h"
#include "game/city/CityRssInfoList.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <array>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<CityRssNavigation, CityRssNavigationMediator>();

struct Tab {
    std::string_view id;
    ItemTypeConstants type;
    std::string_view title;
};
// The position here is the tab index, so STONE_TAB and ORE_TAB must change with the order. The id
// is what Tab_ToggleSelected looks up.
constexpr std::array<Tab, 4> TABS { {
    { "WOOD", ItemTypeConstants::WOOD, "common.wood.name" },
    { "FOOD", ItemTypeConstants::FOOD, "common.food.name" },
    { "STONE", ItemTypeConstants::STONE, "common.stone.name" },
    { "ORE", ItemTypeConstants::ORE, "common.ore.name" },
} };
constexpr int STONE_TAB = 2, ORE_TAB = 3;

}

void CityRssNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    auto templates = PrefabManager::Instance();
    // A live cityRssInfo marks the page as built. A missing template leaves it empty, so a later
    // call tries again.
    if (!panel || !templates || cityRssInfo.Get())
        return;
    const auto tmpl = engine::Resources::LoadTemplate(templates->GetContentPath(LIST_CONTENT_ID));
    if (!tmpl) {
        ZRLog::PrintfError("CityRssNavigation: no template for " + std::string(LIST_CONTENT_ID));
        return;
    }
    auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
    auto page = object->GetComponent<CityRssInfoList>();
    if (!page) {
        ZRLog::PrintfError("CityRssNavigation: the list page has no CityRssInfoList");
        return;
    }
    // Window and tab are set before AddPage, because the first page added is opened at once and
    // reads its tab to fill itself.
    page->window = window;
    page->tab = ItemTypeConstants::WOOD;
    cityRssInfo = page;
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*object, *w);
    for (const auto& tab : TABS)
        panel->AddPage(std::string(tab.id), ZR::Translate(tab.title), object);
    // Adding a page moves its content out of view, so the tabs after the first hid the
    // one instance the first has opened.
    SwapPage::SetContentVisible(object, true);
    auto bar = panel->tab.Get();
    if (bar) {
        bar->setColorButtonColor(0);
        bar->DrawLayout();
        // The token is kept so that OnDestroy can drop this same route.
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<CityRssNavigation>(shared_from_this()));
    }
    currentIndex = 0;
}

void CityRssNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    if (index == currentIndex)
        return;
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    // True means the resource is still locked: a toaster says so, and the buttons return to the
    // old tab. currentIndex and the page stay untouched.
    const auto refuse = [&](ResourceConstants resource, const char* key) {
        if (CityIncome::IsResDisplay(resource))
            return false;
        ResourceManager::Instance().showUnlockToaster(key, static_cast<int32_t>(resource));
        if (bar) {
            bar->setButtonToggleValue(index, false);
            bar->setButtonToggleValue(currentIndex, true);
        }
        return true;
    };
    if (index == STONE_TAB && refuse(ResourceConstants::STONE, "toaster.unlock.stone"))
        return;
    if (index == ORE_TAB && refuse(ResourceConstants::ORE, "toaster.unlock.ore"))
        return;
    const Tab* tab = nullptr;
    // Without an id nothing matches, tab stays null and the selection is dropped below.
    for (const auto& t : TABS)
        if (id && *id == t.id)
            tab = &t;
    auto page = cityRssInfo.Get();
    if (!tab || !page || !panel)
        return;
    currentIndex = index;
    // Has to precede OpenPageAt: opening fills the page from its tab, which would otherwise still
    // be the previous resource.
    page->tab = tab->type;
    panel->OpenPageAt(index, {});
}

// Counterpart to the window paper set in the mediator's OnCreate.
void CityRssNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void CityRssNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    ZRContent::OnDestroy();
}

void CityRssNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("city.rss.info"));
    auto page = std::dynamic_pointer_cast<CityRssNavigation>(Page());
    if (!page)
        return;
    page->initData();
    if (auto w = page->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}

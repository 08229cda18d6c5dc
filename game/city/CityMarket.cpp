/*
 * Fills the market window with a peddler page and an elite shop page under one tab bar, and keeps
 * the bar and the open page in step. The mediator calls initData when the dialog is created; that
 * makes both pages, then replaces the panel's tab handler with Tab_ToggleSelected. From then on
 * currentIndex records the open page for both taps and switchToWhiteMarket. OnDestroy undoes the
 * subscription and destroys the pages.
 */
#include "game/city/CityMarket.h"
#include "ui/frame/WindowPage.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "game/city/City.h"
#include "game/city/CityBlackMarket.h"
#include "game/city/CityWhiteMarket.h"
#include "game/city/InCityUI.h"
#include "game/mainscene/MainGame.h"
#include "core/services/IContentLayout.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<CityMarket, CityMarketMediator>();

// Tabs count from 1 in the page components but from 0 in the panel and its bar, so the two sets
// must not be mixed.
constexpr int WHITE_MARKET_TAB = 1, BLACK_MARKET_TAB = 2;
constexpr int WHITE_MARKET_INDEX = 0, BLACK_MARKET_INDEX = 1;

}

const engine::MethodTable& CityMarket::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<CityMarket>(ZRContent::Methods(), { { "switchToWhiteMarket", &CityMarket::switchToWhiteMarket } });
    return table;
}

std::shared_ptr<engine::SceneObject> CityMarket::MakePage(const std::string& path, const std::string& id, const std::string& title)
{
    auto templates = PrefabManager::Instance();
    return AddWindowPage(tabPage.Get(), templates ? templates->GetContentPath(path) : std::string(), window, id, title, "CityMarket",
        [](engine::SceneObject& page) {
            // One callback serves both templates: each lookup finds its component or null, and
            // just the matching page is configured.
            if (auto black = page.GetComponent<CityBlackMarket>()) {
                black->type = ELITE_SHOP_TYPE;
                black->tab = BLACK_MARKET_TAB;
            }
            if (auto white = page.GetComponent<CityWhiteMarket>())
                white->tab = WHITE_MARKET_TAB;
        });
}

void CityMarket::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    // Shown again (back from another dialog), the market keeps its pages.
    if (!panel || whiteMarket.Get() || blackMarket.Get())
        return;
    auto bar = panel->tab.Get();
    if (bar) {
        bar->isOverlay = false;
        bar->isScale = false;
        bar->isCenter = true;
        bar->isColor = true;
        bar->colorType = COLOR_TYPE;
        if (auto layout = Object() ? Object()->GetComponent<IContentLayout>() : nullptr)
            bar->Width = layout->LayoutWidth();
    }
    if (auto white = MakePage(whiteMarketPrefab, "1", ZR::Translate("common.peddler")))
        whiteMarket = white->GetComponent<CityWhiteMarket>();
    if (auto black = MakePage(blackMarketPrefab, "2", ZR::Translate("common.eliteshop"))) {
        blackMarket = black->GetComponent<CityBlackMarket>();
        // Both pages exist from the start, so the elite shop is hidden until its tab is chosen;
        // this matches the currentIndex of 0 set at the end.
        black->SetActive(false);
    }
    if (bar) {
        bar->setButtonToggleGroup(TOGGLE_GROUP);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    if (bar) {
        // The panel's own handler comes off the bar first, otherwise one tap would be handled both
        // there and in Tab_ToggleSelected. The new handler holds the market weakly, so the bar
        // neither keeps it alive nor calls into it once it is gone.
        bar->ToggleSelected.Remove(panel->ToggleSelectedToken());
        const engine::Weak<CityMarket> self(std::static_pointer_cast<CityMarket>(shared_from_this()));
        m_toggleToken = bar->ToggleSelected.Add([self](int index, const ZRPageViewContainer::PageId& id) {
            if (auto market = self.Get())
                market->Tab_ToggleSelected(index, id);
        });
    }
    currentIndex = 0;
}

void CityMarket::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId&)
{
    auto panel = tabPage.Get();
    // With two pages and currentIndex 0, index 1 opens the elite shop, while 0 is a repeat and 2
    // is out of range.
    if (!panel || index == currentIndex || index < 0 || index >= panel->NumPages())
        return;
    currentIndex = index;
    panel->OpenPageAt(index, {});
}

void CityMarket::switchToWhiteMarket()
{
    auto panel = tabPage.Get();
    if (!panel || panel->NumPages() <= WHITE_MARKET_INDEX)
        return;
    // Set before the toggles change, so that a selection of index 0 reported by the bar is dropped
    // as a repeat in Tab_ToggleSelected; the page is then opened directly below.
    currentIndex = WHITE_MARKET_INDEX;
    if (auto bar = panel->tab.Get()) {
        if (bar->NumPages() > BLACK_MARKET_INDEX)
            bar->setButtonToggleValue(BLACK_MARKET_INDEX, false);
        bar->setButtonToggleValue(WHITE_MARKET_INDEX, true);
        bar->currentId = WHITE_MARKET_INDEX;
    }
    panel->OpenPageAt(WHITE_MARKET_INDEX, {});
}

void CityMarket::OnDestroy()
{
    // The panel or its bar may already be gone here, and then there is no handler left to remove.
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    if (bar && m_toggleToken)
        bar->ToggleSelected.Remove(*m_toggleToken);
    m_toggleToken.reset();
    if (auto white = whiteMarket.Get())
        engine::SceneObject::Destroy(white->ObjectPtr());
    if (auto black = blackMarket.Get())
        engine::SceneObject::Destroy(black->ObjectPtr());
    ZRContent::OnDestroy();
}

void CityMarketMediator::OnCreate(const std::any&)
{
    if (auto page = std::dynamic_pointer_cast<CityMarket>(Page()))
        page->initData();
    // The flag comes down even if the page was not a CityMarket; each link from the game to the
    // overlay may be null.
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    if (auto ui = city ? city->cityUI.Get() : nullptr)
        ui->RemoveMerchantPeddlerFlag();
}

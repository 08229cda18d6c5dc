/*
 * Fills the shop window with two tabs and keeps track of the open one. The mediator's OnCreate
 * runs initData, which styles the tab bar, adds the merchant page "0" and the bare page "1", lays
 * the panel out and routes its tab toggles to this view. Tab_ToggleSelected then opens a page or
 * turns the tap back, and OnDestroy drops the route.
 */
#include "game/march/MapMarket.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IContentLayout.h"
#include "core/utils/Translate.h"
#include "game/map/TileMenuActions.h"
#include "game/march/MapMarketNavigation.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowPage.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MapMarket, MapMarketViewMediator>();

constexpr int MERCHANT_INDEX = 0;

}

void MapMarket::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    // A set marketNavigation marks the pages as built, so a second call does not add them again.
    if (!panel || marketNavigation.Get())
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
    auto page = AddWindowPage(panel, FrameTemplates::ContentPath(NAVIGATION_CONTENT_ID), window, "0", ZR::Translate("common.eliteshop"), "MapMarket",
        [](engine::SceneObject& o) {
            if (auto navigation = o.GetComponent<MapMarketNavigation>())
                navigation->type = SHOP_TYPE;
        });
    if (page)
        marketNavigation = page->GetComponent<MapMarketNavigation>();
    // This object gets no content; it gives the second tab a page, whose id "1" Tab_ToggleSelected
    // looks for.
    auto personal = engine::SceneObject::Create("personalshop", panel->ObjectPtr());
    panel->AddPage(std::string("1"), ZR::Translate("common.personalshop"), personal);
    if (bar) {
        bar->setButtonToggleGroup(TOGGLE_GROUP);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<MapMarket>(shared_from_this()));
    currentIndex = 0;
}

void MapMarket::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    auto panel = tabPage.Get();
    if (index == currentIndex || !panel || index < 0 || index >= panel->NumPages())
        return;
    // The personal shop never opens. With page 0 open, a tap on tab 1 shows the notice, turns
    // button 1 off and button 0 on again and sets the bar's currentId back to 0; currentIndex
    // stays 0, so it still matches the page in view.
    if (id == std::optional<std::string>("1")) {
        TileMenuActions::Notice("common.comingsoon");
        if (auto bar = panel->tab.Get()) {
            bar->setButtonToggleValue(index, false);
            bar->setButtonToggleValue(currentIndex, true);
            bar->currentId = currentIndex;
        }
        return;
    }
    currentIndex = index;
    panel->OpenPageAt(index, {});
    if (index == MERCHANT_INDEX)
        if (auto navigation = marketNavigation.Get())
            navigation->type = SHOP_TYPE;
}

void MapMarket::OnDestroy()
{
    // If the panel is already gone there is no route to drop, and just the token is reset.
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    if (auto navigation = marketNavigation.Get(); navigation && navigation->Object())
        engine::SceneObject::Destroy(navigation->ObjectPtr());
    ZRContent::OnDestroy();
}

void MapMarketViewMediator::OnCreate(const std::any&)
{
    if (auto view = m_view.Get())
        view->initData();
}

/*
 * Builds the item dialog's two tab pages and switches between them. The mediator's OnCreate runs
 * initData, which adds the bag as page 0 and the store as page 1 and routes the tab panel's
 * toggles to Tab_ToggleSelected; a target passed on creation then opens the store page. OnDestroy
 * drops the route and destroys both pages.
 */
#include "game/items/ItemNavigation.h"
#include "ui/frame/WindowPage.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IContentLayout.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "ui/frame/ZRWindow.h"

namespace {

// Registration happens while this constant is initialised; nothing depends on its value.
const bool registered = ZR::MVC::RegisterAttribute::Register<ItemNavigation, ItemNavigationMediator>();

// Must match the order of the AddPage calls in initData: bag first, so the store is at index 1.
constexpr int STORE_PAGE = 1;

}

std::shared_ptr<engine::SceneObject> ItemNavigation::AddPage(const std::string& path, const std::string& id, const std::string& title)
{
    // Made while the window loads the dialog, which then re-bases them with it.
    return AddWindowPage(tabPage.Get(), path, window, id, title, "ItemNavigation", {}, false);
}

void ItemNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel || panel->NumPages() > 0)
        return;
    auto bar = panel->tab.Get();
    if (bar) {
        bar->isOverlay = false;
        bar->isScale = false;
        bar->isCenter = true;
        bar->colorType = COLOR_TYPE;
        if (auto layout = Object() ? Object()->GetComponent<IContentLayout>() : nullptr)
            bar->Width = layout->LayoutWidth();
    }
    playerItemListView = AddPage(playerItemTemplate, "0", ZR::Translate("player.item.title"));
    auto store = AddPage(storeTemplate, "1", ZR::Translate("store.item.title"));
    storNavigation = store;
    if (store)
        store->SetActive(false);
    if (bar) {
        bar->setButtonToggleGroup(TOGGLE_GROUP);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<ItemNavigation>(shared_from_this()));
    // No page counts as current yet, so the first toggle, even to index 0, passes the check in
    // Tab_ToggleSelected.
    currentIndex = -1;
}

void ItemNavigation::Tab_ToggleSelected(int index, const TabPanel::PageId&)
{
    auto panel = tabPage.Get();
    if (!panel || index == currentIndex || index < 0 || index >= panel->NumPages())
        return;
    currentIndex = index;
    panel->OpenPageAt(index, {});
}

void ItemNavigation::jumpStoreTargetPoint(const std::any& target)
{
    auto panel = tabPage.Get();
    if (panel && panel->NumPages() > STORE_PAGE)
        panel->OpenPageAt(STORE_PAGE, target);
}

void ItemNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    for (auto* page : { &storNavigation, &playerItemListView })
        if (auto object = page->Get())
            engine::SceneObject::Destroy(object);
}

void ItemNavigationMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<ItemNavigation>(Page());
    if (!view)
        return;
    // The pages have to exist first: jumpStoreTargetPoint does nothing while the panel has fewer
    // than two.
    view->initData();
    if (data.has_value())
        view->jumpStoreTargetPoint(data);
}

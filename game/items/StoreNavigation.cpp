/*
 * Builds the tabs of the store page and moves one shared list between them. The mediator calls
 * initData first, which creates the list object and adds it as the content of each page, with the
 * tab number as text for the page id. Toggles routed from the panel and jumps from outside both
 * end in Tab_ToggleSelected, which writes the tab into the list and then opens the page.
 * currentIndex remembers the selected page, so selecting it again does nothing.
 */
#include "game/items/StoreNavigation.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/items/StoreItemListView.h"
#include "game/items/StoreProxy.h"
#include "content/tables/ItemConstants.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<StoreNavigation, StoreNavigationMediator>();

constexpr int TAB_HEIGHT = 78;
constexpr int TAB_WIDTH = 190;
constexpr int TOGGLE_GROUP = 2;

}

std::shared_ptr<StoreItemListView> StoreNavigation::List() const
{
    auto object = storeItems.Get();
    return object ? object->GetComponent<StoreItemListView>() : nullptr;
}

void StoreNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    // Built once, also when the catalogue gave no page.
    if (!panel || panel->NumPages() > 0 || storeItems.Get())
        return;
    auto bar = panel->tab.Get();
    if (bar) {
        bar->isHorizontal = false;
        bar->isOverlay = true;
        bar->setTabButtonHeight(TAB_HEIGHT);
        bar->setTabButtonWidth(TAB_WIDTH);
    }
    bool hot = false;
    const auto tmpl = listTemplate.empty() ? nullptr : engine::Resources::LoadTemplate(listTemplate);
    if (!tmpl)
        ZRLog::PrintfError("StoreNavigation: no template for the store list");
    else {
        auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
        storeItems = object;
        auto list = object->GetComponent<StoreItemListView>();
        if (list)
            list->window = window;
        auto store = StoreProxy::Instance();
        if (store && list) {
            // The catalogue is an ordered map, so pages are added by rising tab number and the hot
            // tab, 0, comes before the other tabs. Negative keys get no page: keys -1, 0, 2 and 5
            // give the pages "0", "2" and "5".
            for (const auto& [key, offers] : store->storeMap()) {
                if (key < 0)
                    continue;
                list->tab = key;
                panel->AddPage(std::to_string(key), StoreProxy::getTabName(key), object);
                hot = hot || key == StoreProxy::HOT_TAB;
            }
        }
        object->ResetTransform();
        object->SetActive(false);
        // The loop leaves the last tab's number in the list, so the starting tab is set here: the
        // hot tab if it got a page, otherwise the resource tab.
        if (list)
            list->tab = hot ? StoreProxy::HOT_TAB : static_cast<int32_t>(StoreTabConstants::RESOURCE);
    }
    if (bar) {
        bar->setButtonToggleGroup(TOGGLE_GROUP);
        bar->setColorButtonColor(0);
    }
    panel->DrawLayout();
    // The token is kept because OnDestroy needs it to drop this route again.
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<StoreNavigation>(shared_from_this()));
    if (auto w = window.Get(); w && Object())
        ZRWindow::UpdateWindowDepth(*Object(), *w);
    // No page counts as selected yet. With 0 here, the first selection of page 0 would be taken
    // for a repeat and ignored.
    currentIndex = -1;
    if (auto label = labelHotsale.Get()) {
        label->SetText(ZR::Translate("common.hot_sale"));
        if (auto* o = label->Object())
            o->SetActive(hot);
    }
}

void StoreNavigation::Tab_ToggleSelected(int index, const TabPanel::PageId& id)
{
    if (index == currentIndex)
        return;
    auto panel = tabPage.Get();
    if (!panel || index < 0 || index >= panel->NumPages())
        return;
    const auto tab = id ? ParseIdText<int32_t>(*id) : std::nullopt;
    // A missing or non-numeric id returns before anything is changed, so the current page and the
    // list's tab stay as they were.
    if (!tab) {
        ZRLog::PrintfError("StoreNavigation: the page id \"" + id.value_or("") + "\" is no tab");
        return;
    }
    // The index and the tab are both stored before the page opens: a second toggle for the same
    // index then returns early, and the list already has the new tab when it is filled.
    currentIndex = index;
    if (auto list = List())
        list->tab = *tab;
    // The shared list reads its tab; its object as the page's data would be held by the
    // list itself.
    panel->OpenPageAt(index, {});
}

// The pointer form of any_cast gives null on another type instead of throwing. The match is exact,
// so only an int32_t or a StoreTabConstants is taken; text such as "2" is refused with a warning,
// while the number 2 looks for the page "2".
void StoreNavigation::jumpStoreTargetPoint(const std::any& target)
{
    const auto* tab = std::any_cast<int32_t>(&target);
    const auto* named = std::any_cast<StoreTabConstants>(&target);
    if (!tab && !named) {
        ZRLog::PrintfWarning("StoreNavigation: the jump target is no store tab");
        return;
    }
    const std::string id = std::to_string(tab ? *tab : static_cast<int32_t>(*named));
    auto panel = tabPage.Get();
    if (!panel || !panel->ContainsPage(id))
        return;
    // Takes the same path as a toggle, so a jump to the page already selected changes nothing.
    Tab_ToggleSelected(panel->GetPageIndex(id), id);
}

// Counterpart of the setVNavigationWindowPaper call in the mediator's OnCreate.
void StoreNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeVNavigationWindowPaper(w.get());
}

void StoreNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    // initData created the list object, so this view also has to destroy it.
    if (auto object = storeItems.Get())
        engine::SceneObject::Destroy(object);
}

void StoreNavigationMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<StoreNavigation>(Page());
    if (!view)
        return;
    // Has to run before the jump, which looks for its target among the pages made here and would
    // find none.
    view->initData();
    if (data.has_value())
        view->jumpStoreTargetPoint(data);
    if (auto w = view->window.Get())
        Utils::setVNavigationWindowPaper(w.get());
}

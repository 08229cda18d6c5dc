/*
 * Builds a two-tab window content and switches its pages on toggles. The mediator's OnCreate calls
 * initTabs, which adds both pages to the tab panel and routes the panel's toggles to this view; an
 * accepted toggle then opens its page in Tab_ToggleSelected. OnCreate also sets the window's
 * paper, which OnDisable resumes, while OnDestroy drops the route and destroys the pages.
 */
#include "game/property/HelperNavigation.h"
#include "ui/frame/WindowPage.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<HelperNavigation, HelperNavigationMediator>();

// The bar leaves the tabs' colours alone.
constexpr int COLOR_STYLE = 0;

}

std::shared_ptr<engine::SceneObject> HelperNavigation::AddPage(const std::string& path, int id, const std::string& title)
{
    // Made while the window loads the dialog, which then re-bases them with it.
    return AddWindowPage(tabPage.Get(), path, window, std::to_string(id), title, "HelperNavigation", {}, false);
}

void HelperNavigation::initTabs()
{
    (void)registered;
    auto panel = tabPage.Get();
    // Existing pages mean an earlier call did the work; a second run would add them twice.
    if (!panel || panel->NumPages() > 0)
        return;
    buffList = AddPage(buffListTemplate, BUFF_PAGE_ID, ZR::Translate("city.buff.info"));
    auto talents = AddPage(dragonTalentTemplate, DRAGON_TALENT_PAGE_ID, ZR::Translate("dialog.dragontalent.title"));
    dragonTalentView = talents;
    if (talents)
        talents->SetActive(false);
    auto bar = panel->tab.Get();
    if (bar)
        bar->colorType = COLOR_STYLE;
    panel->DrawLayout();
    // OnDestroy needs this token to drop the route again.
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<HelperNavigation>(shared_from_this()));
    currentIndex = -1;
}

void HelperNavigation::Tab_ToggleSelected(int index, const TabPanel::PageId&)
{
    auto panel = tabPage.Get();
    // currentIndex starts at -1, so the first toggle passes even for page 0; the page already open
    // or an index out of range changes nothing.
    if (!panel || index == currentIndex || index < 0 || index >= panel->NumPages())
        return;
    currentIndex = index;
    panel->OpenPageAt(index, {});
}

void HelperNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void HelperNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    // The references are weak, so a page already gone reads as null and is skipped.
    for (auto* page : { &buffList, &dragonTalentView })
        if (auto object = page->Get())
            engine::SceneObject::Destroy(object);
}

void HelperNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.buff"));
    auto view = std::dynamic_pointer_cast<HelperNavigation>(Page());
    if (!view)
        return;
    view->initTabs();
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}

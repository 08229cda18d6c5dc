/*
 * Runs a dialog of two tabs that hand the same record to whichever page is opened. The pages are
 * added while the panel has none; a later initData resets the panel and opens page 0 again with
 * the new record. currentIndex keeps the open page from being opened twice, and ResetContainer
 * sets it to -1 so that the next open goes through.
 */
#include "game/equip/MaterialsTabView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IContentLayout.h"
#include "core/utils/Translate.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MaterialsTabView, MaterialsTabViewMediator>();

}

void MaterialsTabView::initData(const std::any& data)
{
    (void)registered;
    // Stored before the panel check, as onTabPage also passes it to a page opened later by a tab
    // click.
    m_data = data;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    auto bar = panel->tab.Get();
    if (panel->NumPages() == 0) {
        if (bar) {
            bar->isOverlay = false;
            bar->isScale = false;
            bar->isCenter = true;
            if (auto layout = Object() ? Object()->GetComponent<IContentLayout>() : nullptr)
                bar->Width = layout->LayoutWidth();
        }
        combinePage = AddWindowPage(panel, combineTemplate, window, "0", ZR::Translate("common.equipment.combine"), "MaterialsTabView");
        auto decompose = AddWindowPage(panel, decomposeTemplate, window, "1", ZR::Translate("common.breakitem"), "MaterialsTabView");
        decomposePage = decompose;
        if (decompose)
            decompose->SetActive(false);
        if (bar)
            bar->setButtonToggleGroup(TOGGLE_GROUP);
        panel->DrawLayout();
        // OnDestroy needs this token to drop the route again.
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<MaterialsTabView>(shared_from_this()));
    }
    if (bar)
        bar->setColorButtonColor(0);
    // The first page opened itself without the record when it was added.
    ResetContainer();
    onTabPage(0, "0");
}

void MaterialsTabView::onTabPage(int index, const TabPanel::PageId&)
{
    auto panel = tabPage.Get();
    if (!panel || index == currentIndex || index < 0 || index >= panel->NumPages())
        return;
    currentIndex = index;
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(index);
    panel->OpenPageAt(index, m_data);
}

void MaterialsTabView::ResetContainer()
{
    currentIndex = -1;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    if (auto swap = panel->page.Get()) {
        swap->CloseCurrentPage();
        swap->Reset();
    }
    if (auto bar = panel->tab.Get())
        bar->Reset();
    panel->Reset();
}

void MaterialsTabView::OnDisable()
{
    ResetContainer();
    // Undoes the paper setting made in the mediator's OnCreate, if the window still exists.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
    ZRContent::OnDisable();
}

void MaterialsTabView::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
}

void MaterialsTabViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    if (!view || !data.has_value())
        return;
    view->initData(data);
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
    // initData has opened page 0 by now, so a record of the top quality, 6, moves on from there to
    // the decompose page. The pointer cast gives null for data of another type.
    if (const auto* item = std::any_cast<ItemPtr>(&data); item && *item && (*item)->quality() == 6)
        view->JumpToDecomposeTab();
}

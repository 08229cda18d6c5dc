/*
 * Carries the chosen cell from the opening of the explore dialog to the explore request. OnCreate
 * keeps the cell and fills the page, and the page's explore button calls back into
 * OnExploreHandler here.
 */
#include "game/march/ExploreViewMediator.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/march/ExploreView.h"
#include "game/march/MapFogProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

ExploreViewMediator::ExploreViewMediator(const std::shared_ptr<ExploreView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<ExploreView> ExploreViewMediator::View() const { return std::dynamic_pointer_cast<ExploreView>(Page()); }

void ExploreViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The lambda captures this, so OnRemove must clear it: a page that outlives the mediator would
    // otherwise call into a destroyed object.
    if (auto view = View())
        view->OnExploreHandler = [this] { OnExploreHandler(); };
}

void ExploreViewMediator::OnRemove()
{
    if (auto view = View())
        view->OnExploreHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void ExploreViewMediator::OnCreate(const std::any& data)
{
    // The cast needs exactly this shared pointer type; a raw pointer or a pointer to const gives
    // null. An empty shared pointer is refused as well.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    if (!cell || !*cell)
        return;
    m_cell = *cell;
    SetTitle(ZR::Translate("common.explore"));
    if (auto view = View())
        view->UpdateData(*m_cell);
}

void ExploreViewMediator::OnExploreHandler()
{
    if (!m_cell)
        return;
    // Kept: closing the window removes this mediator.
    const auto cell = m_cell;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::EXPLORE_VIEW_DIALOG));
    MapFogProxy::Explore(cell->localX, cell->localY);
}

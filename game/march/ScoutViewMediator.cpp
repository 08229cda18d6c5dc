#include "game/march/ScoutViewMediator.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchProxy.h"
#include "game/march/ScoutView.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

ScoutViewMediator::ScoutViewMediator(const std::shared_ptr<ScoutView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<ScoutView> ScoutViewMediator::View() const { return std::dynamic_pointer_cast<ScoutView>(Page()); }

void ScoutViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View())
        view->OnScoutHandler = [this] { OnScoutHandler(); };
}

void ScoutViewMediator::OnRemove()
{
    if (auto view = View())
        view->OnScoutHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void ScoutViewMediator::OnCreate(const std::any& data)
{
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    if (!cell || !*cell)
        return;
    m_cell = *cell;
    SetTitle(ZR::Translate("common.spy"));
    const int32_t cost = MapProxy::GetScoutCost(m_cell->soutLevel());
    const int32_t time = MarchProxy::GetScoutTime(*m_cell);
    if (auto view = View())
        view->UpdateData(m_cell->localX, m_cell->localY, cost, time);
}

void ScoutViewMediator::OnScoutHandler()
{
    if (!m_cell)
        return;
    // The cell, not the mediator: the dialog may be gone by the time the player answers.
    auto cell = m_cell;
    MarchProxy::CheckProtection(
        *cell,
        [cell](int32_t doBreakPeaceShield) {
            MarchProxy::CreateMarch(*cell, MarchSubType::SPY, {}, nullptr, doBreakPeaceShield, {}, 0, 0, 0, 0, -1, 0);
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(std::string(WindowID::SCOUT_VIEW_DIALOG));
        },
        true);
}

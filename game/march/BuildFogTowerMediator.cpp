/*
 * Connects the fog tower build page to the march and window code. OnCreate turns the coordinates
 * the dialog opens with into a tower record for the page, and two static handlers placed on the
 * page answer its buttons. The tower list button opens the list and closes this dialog, while the
 * march button only sends the march.
 */
#include "game/march/BuildFogTowerMediator.h"
#include "content/tables/CostRecords.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapTowerVO.h"
#include "game/march/BuildFogTower.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <array>
#include <string>
#include <utility>

namespace {

void CloseDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::BUILD_FOG_TOWER_DIALOG));
}

}

BuildFogTowerMediator::BuildFogTowerMediator(const std::shared_ptr<BuildFogTower>& view) : ZRContentMediator(NAME, view) { }

// The cast gives null when the page is gone or of another type, so callers test the result.
std::shared_ptr<BuildFogTower> BuildFogTowerMediator::View() const { return std::dynamic_pointer_cast<BuildFogTower>(Page()); }

void BuildFogTowerMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        view->OnOpenTowerListHandler = &BuildFogTowerMediator::OnOpenTowerListHandler;
        view->OnMarchHandler = &BuildFogTowerMediator::OnMarchHandler;
    }
}

void BuildFogTowerMediator::OnRemove()
{
    // The handlers come off before the base class does its own removal, the reverse of the order
    // in OnRegister.
    if (auto view = View()) {
        view->OnOpenTowerListHandler = nullptr;
        view->OnMarchHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void BuildFogTowerMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // accepted forms can be tried in turn. A pair {12, 34} and an array {12, 34} both give x 12
    // and y 34. The element type must match exactly: a pair of int64_t is ignored.
    std::array<int32_t, 2> pos {};
    if (const auto* pair = std::any_cast<std::pair<int32_t, int32_t>>(&data))
        pos = { pair->first, pair->second };
    else if (const auto* array = std::any_cast<std::array<int32_t, 2>>(&data))
        pos = *array;
    else
        return;
    SetTitle(ZR::Translate("dialogs.createmaptower.title"));
    if (auto view = View())
        view->SetData(ZRClient::MapTowerVO::Make(pos[0], pos[1]));
}

ZR::MVC::NotificationInterests BuildFogTowerMediator::ListNotificationInterests()
{
    return { { DefaultNotication::BUILD_TOWER_SUCCESSSED, [](const ZR::MVC::NotificationPtr&) { CloseDialog(); } },
        { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
             // Only the cost is redrawn; the count and the state of the march button stay as
             // InitUI left them.
             if (auto view = View())
                 view->UpdateCost();
         } } };
}

void BuildFogTowerMediator::OnOpenTowerListHandler(const std::shared_ptr<ZRClient::MapTowerVO>&)
{
    MapFogProxy::OpenTowerList();
    CloseDialog();
}

void BuildFogTowerMediator::OnMarchHandler(const std::shared_ptr<ZRClient::MapTowerVO>& tower)
{
    if (!tower)
        return;
    // The target is a fresh cell that gets only its coordinates here; the tower is named by its id
    // in the call below.
    ZRClient::MapCellVO cell;
    cell.localX = tower->pos[0];
    cell.localY = tower->pos[1];
    const MarchProxy::Resources resources {
        { static_cast<int32_t>(CostConstants::COST_FOOD), tower->GetResource(CostConstants::COST_FOOD) },
        { static_cast<int32_t>(CostConstants::COST_WOOD), tower->GetResource(CostConstants::COST_WOOD) },
        { static_cast<int32_t>(CostConstants::COST_STONE), tower->GetResource(CostConstants::COST_STONE) },
        { static_cast<int32_t>(CostConstants::COST_ORE), tower->GetResource(CostConstants::COST_ORE) },
    };
    MarchProxy::CreateMarch(cell, MarchSubType::BUILD_FOG_TOWER, {}, nullptr, 0, resources, 0, 0, tower->id, 0, -1, 0);
}

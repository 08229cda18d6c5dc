/*
 * Connects the gathering page to the map: it takes the cell the dialog was opened with, then hands
 * the page a new record on map updates. The title is made once in OnCreate and reused, while the
 * record and the player id come from the latest cell. Both paths end in UpdateMapCell, which
 * leaves the page as it was when a cell yields no gathering record.
 */
#include "game/march/MapGatherInfoMediator.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapGatherInfo.h"
#include "game/march/MapGatherVO.h"
#include "game/march/MonsterProxy.h"

MapGatherInfoMediator::MapGatherInfoMediator(const std::shared_ptr<MapGatherInfo>& view) : ZRContentMediator(NAME, view) { }

// Null when the page is gone or of another type, which UpdateMapCell checks for.
std::shared_ptr<MapGatherInfo> MapGatherInfoMediator::View() const { return std::dynamic_pointer_cast<MapGatherInfo>(Page()); }

std::string MapGatherInfoMediator::Title(const ZRClient::MapCellVO& cell)
{
    const std::string where = " (" + std::to_string(cell.localX) + "," + std::to_string(cell.localY) + ")";
    if (cell.isAllianceResourceSite())
        return ZR::Translate("common.alliance") + " " + cell.objTypeName() + where;
    return MonsterProxy::GetMonsterNameByResourceLevel(cell.obj_type, static_cast<int32_t>(cell.kind), cell.level) + " " + ZR::Translate("common.lv")
        + std::to_string(cell.level) + " " + cell.objTypeName() + where;
}

void MapGatherInfoMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast returns null on another type instead of throwing. The dialog
    // has to be opened with exactly this shared_ptr type.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    if (!cell || !*cell)
        return;
    m_title = Title(**cell);
    SetTitle(m_title);
    // Comes after m_title is set, because the update passes it on to the page.
    UpdateMapCell(*cell);
}

ZR::MVC::NotificationInterests MapGatherInfoMediator::ListNotificationInterests()
{
    return { { UpdateMapNotication::UPDATE_MAP_DATA, [this](const ZR::MVC::NotificationPtr& n) {
                  auto update = std::dynamic_pointer_cast<UpdateMapNotication>(n);
                  if (update && !update->updateList.empty())
                      UpdateMapCell(update->updateList.front());
              } } };
}

void MapGatherInfoMediator::UpdateMapCell(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    if (!cell)
        return;
    auto record = ZRView::MapGatherVO::From(*cell);
    auto view = View();
    if (!record || !view)
        return;
    view->UpdateData(*record, m_title, cell->playerId);
}

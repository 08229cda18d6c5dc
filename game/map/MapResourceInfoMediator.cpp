/*
 * Sets the dialog's general title and hands the cell record to the page.
 */
#include "game/map/MapResourceInfoMediator.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapResourceInfo.h"

MapResourceInfoMediator::MapResourceInfoMediator(const std::shared_ptr<MapResourceInfo>& view) : ZRContentMediator(NAME, view) { }

void MapResourceInfoMediator::OnCreate(const std::any& data)
{
    // Must come before SetData, which replaces this title for a throne tower.
    SetTitle(ZR::Translate("common.details"));
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    auto page = std::dynamic_pointer_cast<MapResourceInfo>(Page());
    if (cell && *cell && page)
        page->SetData(**cell);
}

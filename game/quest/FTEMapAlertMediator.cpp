/*
 * Connects the two cell explanations with the data they are opened with. Both mediators set the
 * same title, then hand the cell to their page; the title is set even when the data or the page
 * does not fit.
 */
#include "game/quest/FTEMapAlertMediator.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/quest/FTEMapAlert.h"
#include "game/quest/FTEMonsterResAlert.h"

namespace {

std::shared_ptr<ZRClient::MapCellVO> CellOf(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    return cell ? *cell : nullptr;
}

}

FTEMapAlertMediator::FTEMapAlertMediator(const std::shared_ptr<FTEMapAlert>& view) : ZRContentMediator(NAME, view) { }

void FTEMapAlertMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.details"));
    auto view = std::dynamic_pointer_cast<FTEMapAlert>(Page());
    if (auto cell = CellOf(data); cell && view)
        view->SetData(cell);
}

FTEMonsterResAlertMediator::FTEMonsterResAlertMediator(const std::shared_ptr<FTEMonsterResAlert>& view) : ZRContentMediator(NAME, view) { }

void FTEMonsterResAlertMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.details"));
    auto view = std::dynamic_pointer_cast<FTEMonsterResAlert>(Page());
    if (auto cell = CellOf(data); cell && view)
        view->SetData(cell);
}

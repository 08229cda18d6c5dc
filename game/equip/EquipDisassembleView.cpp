/*
 * Shows what dismantling a piece gives back and sends the request once the player confirms. Awake
 * gathers the reward cells already laid out under the grid, the mediator's OnCreate hands the
 * piece to setData, and setData fills those cells and keeps the piece for OnEquipBreak. Awake has
 * to run before setData, since without collected cells there is nothing to fill.
 */
#include "game/equip/EquipDisassembleView.h"
#include "content/tables/EquipTables.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<EquipDisassembleView, EquipDisassembleViewMediator>();

RewardPtr Reward(int32_t itemId, int32_t count)
{
    auto reward = std::make_shared<ZRClient::RewardVO>();
    auto items = ItemProxy::Instance();
    auto item = items ? items->getGdsItemRecord(itemId) : nullptr;
    reward->itemCount = count;
    // An item without a record still gets a name and description by its id, but its picture path
    // and item stay unset.
    if (item) {
        reward->item_ico = item->getIcoPath();
        reward->item = item;
        reward->itemName = item->name();
        reward->itemDesc = item->desc();
    } else {
        reward->itemName = ItemProxy::getItemName(itemId);
        reward->itemDesc = ItemProxy::getItemDesc(itemId);
    }
    return reward;
}

}

const engine::MethodTable& EquipDisassembleView::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipDisassembleView>(ZRContent::Methods(), { { "OnEquipBreak", &EquipDisassembleView::OnEquipBreak } });
    return table;
}

void EquipDisassembleView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    if (auto l = lblRewardsTitle.Get())
        l->SetText(ZR::Translate("alert.warning.break.unequipitem"));
    if (auto l = lblConfirm.Get())
        l->SetText(ZR::Translate("common.breakitem"));
    cells.clear();
    if (auto g = grid.Get(); g && g->Object())
        for (const auto& cell : g->Object()->GetComponentsInChildren<RewardListItem>(true))
            cells.push_back(cell);
}

void EquipDisassembleView::setData(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    equipVO = piece;
    // A missing piece or buff row gives an empty list, which hides the cells instead of leaving an
    // earlier piece's rewards on show.
    const RewardList triples = piece && piece->equipmentBuffGDS ? piece->equipmentBuffGDS->ParseDecompose() : RewardList {};
    for (size_t i = 0; i < cells.size(); ++i) {
        auto cell = cells[i].Get();
        if (!cell || !cell->Object())
            continue;
        // The item id stands at 1 and the count at 2, so { 7, 0, 5 } is hidden for its id of 0.
        // Triples beyond the last cell are not shown.
        const bool shown = i < triples.size() && triples[i].size() >= 3 && triples[i][1] > 0;
        cell->Object()->SetActive(shown);
        if (shown)
            cell->SetData(Reward(triples[i][1], triples[i][2]));
    }
    // Comes after the loop because the layout depends on which cells are now active.
    if (auto g = grid.Get())
        g->Reposition();
}

void EquipDisassembleView::OnEquipBreak()
{
    auto net = NetProxy::Instance();
    if (!equipVO || !net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto b = btnConfirm.Get(); b && b->Object())
        busy->trigger = b->Object()->shared_from_this();
    busy->POS = INDICATOR_POS::BUTTON;
    // The window is hidden right after this call; no result is looked at here.
    net->OnEquipmentDecompose(equipVO->PlayerEquipID, busy);
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
}

void EquipDisassembleViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.warning"));
    auto view = m_view.lock();
    // The pointer form of any_cast gives null for another type instead of throwing, and the view
    // is then set to no piece.
    const auto* piece = std::any_cast<std::shared_ptr<ZRClient::EquipVO>>(&data);
    if (view)
        view->setData(piece ? *piece : nullptr);
}

/*
 * Lists the owned pieces that fit a recipe's levels and outer flag and reports the one the player
 * confirms. The mediator passes the window data to setData, which filters the pieces, fills the
 * grid and preselects one. Taps go through clickItem, and OnClickInlay ends the choice by closing
 * the window and sending a notification. The selection is kept in currItem as a PlayerEquipID, so
 * cells are looked up again by id whenever their mark changes.
 */
#include "game/equip/EquipSelectView.h"
#include "content/tables/EquipTables.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <map>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<EquipSelectView, EquipSelectViewMediator>();

// Invoke and CancelInvoke find initDesc by this name, so it must stay the same string as the entry
// in Methods.
constexpr const char* RESTORE = "initDesc";
constexpr engine::Color TEXT_COLOR = RgbColor(0x242217);

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

template <typename T>
void SetShownOf(const engine::Weak<T>& w, bool on)
{
    if (auto c = w.Get(); c && c->Object())
        c->Object()->SetActive(on);
}

// A null piece is a valid message: OnClickInlay sends it when the selected id no longer leads to a
// piece.
void Send(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EquipNotication>(EquipNotication::SELECT_PLAYER_EQUIP, piece));
}

}

const engine::MethodTable& EquipSelectView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipSelectView>(GridItemListView::Methods(),
        { { "clickItem", &EquipSelectView::clickItem }, { "OnClickInlay", &EquipSelectView::OnClickInlay }, { RESTORE, &EquipSelectView::initDesc } });
    return table;
}

void EquipSelectView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    // The list gets a weak pointer, so it does not keep the view alive.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<EquipSelectView>(std::static_pointer_cast<EquipSelectView>(shared_from_this())));
    SetText(lblHeader, ZR::Translate("common.equip.select"));
    SetText(lblSet, ZR::Translate("common.set"));
    SetText(lblEmptyWarning, ZR::Translate("equip.select.empty"));
}

// Takes the last two values as outer flag and chosen piece and all before them as levels. With
// {10, 20, 1, 55}, n is 2: pieces of level 10 or 20 with outer flag 1 match, and 55 is not used
// here. The result follows the order of the levels, then that of the owned pieces.
std::vector<std::shared_ptr<ZRClient::EquipVO>> EquipSelectView::getPlayerEquips() const
{
    std::vector<std::shared_ptr<ZRClient::EquipVO>> pieces;
    auto equips = EquipProxy::Instance();
    if (!equips || data.size() < 2)
        return pieces;
    const size_t n = data.size() - 2;
    const auto owned = equips->GetPlayerEquipments();
    for (size_t i = 0; i < n; ++i)
        for (const auto& piece : owned)
            if (piece && piece->equipmentGDS && piece->equipmentGDS->EQUIP_LV == data[i] && piece->equipmentGDS->EQUIP_OUTER == data[n])
                pieces.push_back(piece);
    return pieces;
}

void EquipSelectView::setData(std::vector<int64_t> array)
{
    data = std::move(array);
    // Too few values are logged but not fatal: getPlayerEquips then returns nothing and the window
    // shows its empty state.
    if (data.size() < 2)
        ZRLog::PrintfError("EquipSelectView: " + std::to_string(data.size()) + " values, no levels and outer flag to list by");
    const auto pieces = getPlayerEquips();
    initData(std::vector<std::shared_ptr<ZRClientVO>>(pieces.begin(), pieces.end()));
    initDesc();
    if (auto b = buttons.Get())
        b->SetActive(!datas.empty());
    SetShownOf(lblName, !datas.empty());
    // A chosen id of 0 leaves currItem as it was. This must come before autoSelect, which looks
    // for the cell of currItem.
    if (data.size() >= 2 && data.back() > 0)
        currItem = data.back();
    autoSelect();
}

void EquipSelectView::initDesc()
{
    if (!requires_) {
        std::map<std::string, std::string> levels;
        // The levels fill the placeholders num1, num2 and so on; {10, 20, 1, 55} gives num1 = 10
        // and num2 = 20. Writing i + 2 < size avoids the wrap-around that size - 2 would have on a
        // shorter list.
        for (size_t i = 0; i + 2 < data.size(); ++i)
            levels["num" + std::to_string(i + 1)] = std::to_string(data[i]);
        requires_ = ZR::Translate("common.requires.equip", levels);
    }
    if (auto l = lblDesc.Get()) {
        l->SetText(*requires_);
        // The colour is set again each time because the warning in OnClickInlay paints the same
        // label red.
        l->SetColor(TEXT_COLOR);
    }
}

std::shared_ptr<IListItem> EquipSelectView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    return PlayerEquipGridItem::RowOf(*this, list, index);
}

std::shared_ptr<PlayerEquipItem> EquipSelectView::VisibleCell(int64_t id) const { return PlayerEquipGridItem::VisibleCell(listView, id); }

void EquipSelectView::Select(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    if (!piece)
        return;
    SetText(lblName, piece->Name() + " " + ZR::Translate("common.lv") + std::to_string(piece->equipmentGDS ? piece->equipmentGDS->EQUIP_LV : 0));
    currItem = piece->PlayerEquipID;
    // The piece counts as selected even if it has no visible cell; only the mark is skipped.
    if (auto cell = VisibleCell(currItem))
        cell->setSelect(true);
}

// Keeps the piece of currItem if its cell is visible, otherwise takes the first piece of the first
// row.
void EquipSelectView::autoSelect()
{
    if (datas.empty())
        return;
    auto cell = VisibleCell(currItem);
    // The downcast holds because setData fills the grid from EquipVO pointers only.
    if (cell && cell->equipVO)
        Select(cell->equipVO);
    else if (!datas.front().empty())
        Select(std::static_pointer_cast<ZRClient::EquipVO>(datas.front().front()));
}

void EquipSelectView::clickItem(std::shared_ptr<ZRClient::EquipVO> piece)
{
    if (!piece)
        return;
    // The old cell is unmarked while currItem still names it, before the base class is given the
    // new id. -1 stands for no selection.
    if (currItem != -1)
        if (auto old = VisibleCell(currItem))
            old->setSelect(false);
    GridItemListView::clickItem(std::to_string(piece->PlayerEquipID));
    SetText(lblName, piece->Name() + " " + ZR::Translate("common.lv") + std::to_string(piece->equipmentGDS ? piece->equipmentGDS->EQUIP_LV : 0));
    initDesc();
    if (auto cell = VisibleCell(piece->PlayerEquipID))
        cell->setSelect(true);
}

void EquipSelectView::HideWindow()
{
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
}

void EquipSelectView::OnClickInlay()
{
    if (currItem <= 0)
        return;
    auto equips = EquipProxy::Instance();
    auto piece = equips ? equips->getPlayerEquipVO(currItem) : nullptr;
    if (!piece) {
        HideWindow();
        Send(nullptr);
        return;
    }
    // Drops a restore still pending from an earlier press. With a delay of 4, a second press at 3
    // would otherwise lose its warning at 4 instead of 7.
    CancelInvoke(RESTORE);
    // A worn piece is not sent: the warning replaces the requirement text for a while and the
    // window stays open.
    if (piece->isEquiped) {
        if (auto l = lblDesc.Get()) {
            l->SetText(ZR::Translate("alert.warning.break.equipitem"));
            l->SetColor(ColorConstants::DARK_RED_COLOR);
        }
        Invoke(RESTORE, RESTORE_DELAY);
        return;
    }
    initDesc();
    HideWindow();
    Send(piece);
}

void EquipSelectViewMediator::OnCreate(const std::any& data)
{
    SetTitle("");
    auto view = m_view.lock();
    if (!view)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing; setData then
    // gets an empty list and logs it.
    const auto* array = std::any_cast<std::vector<int64_t>>(&data);
    view->setData(array ? *array : std::vector<int64_t> {});
}

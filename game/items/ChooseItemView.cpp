/*
 * Runs the choose-item dialog from its record to the use of the boxes. The mediator passes the
 * record to InitUI, which resets the selection and reloads the list; rows are then filled through
 * ItemForRowAtIndexPath. A tapped row reaches OnSelect, which moves the marker. OnConfirm asks the
 * item proxy to use the boxes with the chosen entry, and its callbacks lead to OnClose, which
 * closes the window and runs the record's callback.
 */
#include "game/items/ChooseItemView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/items/ChooseItem.h"
#include "game/items/ItemProxy.h"
#include "game/items/ListRows.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ChooseItemView, ChooseItemViewMediator>();

// The result points into data reached through the record, so callers use it at once and do not
// store it. Null means nothing to list.
const IntArrays* Entries(const ZRView::ChooseItemPtr& vo)
{
    if (!vo || !vo->item)
        return nullptr;
    const auto& entries = vo->item->valueReward();
    return entries ? &*entries : nullptr;
}

}

const engine::MethodTable& ChooseItemView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChooseItemView>(PopupContent::Methods(),
        { { "SelectItem", &ChooseItemView::SelectItem }, { "OnSelect", &ChooseItemView::OnSelect }, { "OnConfirm", &ChooseItemView::OnConfirm },
            { "OnClose", &ChooseItemView::OnClose } });
    return t;
}

void ChooseItemView::Awake()
{
    (void)registered;
    ListRows::Ask(listView, *this);
}

void ChooseItemView::InitUI(const ZRView::ChooseItemPtr& vo)
{
    chooseItemVO = vo;
    if (!vo) {
        ZRLog::PrintfWarning("ChooseItemView: no choose box to show");
        return;
    }
    if (auto label = lblTitle.Get()) {
        label->SetText(ZR::Translate("common.reward"));
        if (auto bg = spTitleBG.Get())
            bg->SetWidth(label->Width() + TITLE_BG_PADDING);
    }
    if (auto label = lblConfirm.Get())
        label->SetText(ZR::Translate("common.confirm"));
    const auto* entries = Entries(vo);
    // Count and selection are set before the reload, because filling the rows reads them.
    itemCount = entries ? static_cast<int32_t>(entries->size()) : 0;
    selectedIndex = 0;
    // Differs from the selected 0, so the delayed SelectItem below does not return early.
    preSelectedIndex = -1;
    if (auto list = listView.Get()) {
        if (list->Object())
            list->Object()->SetActive(true);
        list->ReloadData();
    }
    // Marks the first entry again on the rows visible by then. If the player has already tapped an
    // entry, both indices match and the call does nothing.
    Invoke("SelectItem", SELECT_DELAY);
    if (playAnim)
        PlayAnimation();
}

int ChooseItemView::GetTotalNum(ZRListView&) const { return itemCount; }

std::shared_ptr<IListItem> ChooseItemView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    const auto* entries = Entries(chooseItemVO);
    if (!entries || index < 0 || static_cast<size_t>(index) >= entries->size())
        return nullptr;
    auto row = ShownRow(list, itemTemplate);
    if (row)
        row->SetData((*entries)[static_cast<size_t>(index)], chooseItemVO->count, index, selectedIndex);
    return row;
}

void ChooseItemView::OnSelect(int32_t index)
{
    selectedIndex = index;
    SelectItem();
}

void ChooseItemView::SelectItem()
{
    if (selectedIndex == preSelectedIndex)
        return;
    // Rows out of view need no change here: SetData compares their position with selectedIndex
    // when they are filled.
    ForEachVisible<ChooseItem>(listView, [this](const auto& row) {
        if (row->index == preSelectedIndex)
            row->ShowSelected(false);
        if (row->index == selectedIndex)
            row->ShowSelected(true);
    });
    preSelectedIndex = selectedIndex;
}

void ChooseItemView::OnConfirm()
{
    auto items = ItemProxy::Instance();
    if (!chooseItemVO || !chooseItemVO->item || !items)
        return;
    // The callbacks may run after the dialog is gone, so they hold it weakly and then do nothing.
    const engine::Weak<ChooseItemView> me(std::static_pointer_cast<ChooseItemView>(shared_from_this()));
    auto close = [me] {
        if (auto view = me.Get())
            view->OnClose();
    };
    // List positions start at 0 but the choice is sent counted from 1, so the first entry goes out
    // as 1. Both callbacks close the dialog.
    items->useItem(chooseItemVO->item->id(), chooseItemVO->count, selectedIndex + 1, close, close);
}

void ChooseItemView::OnClose()
{
    // While the opening animation still counts, the request is dropped whole: the window stays and
    // the record's callback does not run.
    if (playAnim && !isReverse)
        return;
    if (playAnim)
        PlayClosing();
    else
        CloseWindow();
    // Held: the callback may drop the last other reference to the record.
    if (auto keep = chooseItemVO; keep && keep->callback)
        keep->callback();
}

void ChooseItemViewMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<ChooseItemView>(Page());
    if (!view)
        return;
    const auto* record = std::any_cast<ZRView::ChooseItemPtr>(&data);
    // Data of another type becomes a null record, which InitUI logs before leaving the widgets
    // untouched.
    view->InitUI(record ? *record : nullptr);
    PopupContent::SendWindowCloseTo(view);
}

/*
 * Connects a page's records to its scrolling list. Awake prepares the list and registers the page
 * as the source of its rows, initUI takes the row size from the template, and the list then asks
 * GetTotalNum and ItemForRowAtIndexPath for what to show. Code that changes datas has to reload
 * the list itself, as clearData does.
 */
#include "ui/list/BaseListView.h"
#include "core/logging/ZRLog.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ViewListItem.h"
#include "ui/list/ZRListView.h"

void BaseListView::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    if (auto sv = list->dragPanel.Get())
        sv->DisableDragIfFits = false;
    if (auto panel = list->panel.Get())
        panel->SetClipSoftness({ 0, 0 });
    // Handed over as a weak pointer, so this reference does not keep the page alive.
    std::weak_ptr<BaseListView> weak = std::static_pointer_cast<BaseListView>(shared_from_this());
    list->AskRowsOf(weak);
    list->heightForRowAtIndexPath = nullptr;
}

void BaseListView::initUI()
{
    auto list = listView.Get();
    if (!list)
        return;
    if (!boxCollider.Get()) {
        auto row = listItem.Get();
        auto box = row && row->Object() ? row->Object()->GetComponent<engine::BoxCollider>() : nullptr;
        if (!box) {
            ZRLog::Printf("-----BoxCollider is not exist!!");
        } else {
            boxCollider = box;
            const auto size = box->Size();
            list->cellWidth = size.x;
            list->cellHeight = size.y;
            // Half a row along the scroll direction: a 200 x 80 row gives 40 in a vertical list
            // and 100 in a horizontal one.
            list->focusOffset = (list->movement == ZRListView::Movement::Horizontal ? size.x : size.y) / 2;
            list->focusScale = 1;
            list->focusItem = isFocusItem;
        }
    }
    if (auto* o = list->Object())
        if (auto own = o->GetComponent<engine::BoxCollider>())
            own->SetEnabled(false);
}

void BaseListView::clearData()
{
    datas.clear();
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> BaseListView::ItemForRowAtIndexPath(ZRListView& list, int)
{
    auto tmpl = listItem.Get();
    if (!tmpl)
        return nullptr;
    // A pooled row was set up when it was created, so initUI is not run on it again.
    if (auto row = list.DequeueReusableItem(tmpl->Type()))
        return row;
    auto row = list.CreateNewItem(tmpl);
    if (row)
        row->initUI();
    return row;
}

int BaseListView::GetTotalNum(ZRListView&) { return static_cast<int>(datas.size()); }

// Neither clearData nor a reload calls this, so it has to follow a change of datas.
void BaseListView::setEmptyWarning() { ShowEmptyNotice(datas.empty()); }

void BaseListView::ShowEmptyNotice(bool show)
{
    if (auto notice = emptyWarning.Get())
        notice->SetActive(show);
    if (auto label = lblEmptyWarning.Get())
        if (auto* o = label->Object())
            o->SetActive(show);
}

void BaseListView::OnDestroy()
{
    CancelInvoke();
    clearData();
}

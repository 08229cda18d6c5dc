#include "game/social/reports/ScoutSingleDialog.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutSingleDialogMediator.h"
#include "game/social/reports/ScoutTemplate.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ScoutSingleDialog, ScoutSingleDialogMediator>();

}

void ScoutSingleDialog::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<ScoutSingleDialog>(std::static_pointer_cast<ScoutSingleDialog>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void ScoutSingleDialog::SetData(const std::shared_ptr<ZRClient::ScoutContent>& value)
{
    vo = value;
    if (auto list = listView.Get())
        list->ReloadData();
    auto self = ObjectPtr();
    if (auto frame = window.Get(); frame && self)
        ZRWindow::UpdateWindowDepth(*self, *frame);
}

void ScoutSingleDialog::ChangeHeight(int height)
{
    itemHeight = height;
    if (auto list = listView.Get())
        list->ReloadData();
}

float ScoutSingleDialog::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    return static_cast<float>(itemHeight) + ScoutTemplate::ROW_MARGIN;
}

std::shared_ptr<IListItem> ScoutSingleDialog::GetItems(ZRListView& list, int index)
{
    // Nothing to show until the mail has come.
    if (!vo || index < 0 || index > 1)
        return nullptr;
    if (index == 0) {
        if (auto pooled = list.DequeueReusableItem(std::string(MessageHeadItem::TYPE_NAME)))
            return pooled;
        auto tmpl = headItemTemplate.Get();
        auto head = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!head)
            return nullptr;
        head->SetVisible(true);
        head->SetData(vo->headbg(), vo);
        return head;
    }
    if (auto pooled = list.DequeueReusableItem(std::string(ScoutListItem::TYPE_NAME)))
        return pooled;
    auto tmpl = itemTemplate.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    std::weak_ptr<ScoutSingleDialog> weak = std::static_pointer_cast<ScoutSingleDialog>(shared_from_this());
    row->OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
    row->SetData(std::shared_ptr<const ZRClient::ScoutContent>(vo));
    ViewEvents::SetActive(row->shardBtn, false);
    return row;
}

void ScoutSingleDialog::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

#include "game/social/reports/ReportSingleDialog.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportSingleDialogMediator.h"
#include "core/mvc/RegisterAttribute.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ReportSingleDialog, ReportSingleDialogMediator>();

}

void ReportSingleDialog::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<ReportSingleDialog>(std::static_pointer_cast<ReportSingleDialog>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void ReportSingleDialog::SetData(const std::shared_ptr<ZRClient::ReportContent>& value, bool attacker)
{
    vo = value;
    isAttacker = attacker;
    if (auto list = listView.Get())
        list->ReloadData();
    auto self = ObjectPtr();
    if (auto frame = window.Get(); frame && self)
        ZRWindow::UpdateWindowDepth(*self, *frame);
}

void ReportSingleDialog::ChangeHeight(int height)
{
    itemHeight = height;
    if (auto list = listView.Get())
        list->ReloadData();
}

float ReportSingleDialog::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    if (vo && vo->GetSinglePVPReportType(isAttacker) == PvPReportTypeConstants::PROTECTION_FAILED)
        return 300;
    return static_cast<float>(itemHeight) + 23;
}

std::shared_ptr<IListItem> ReportSingleDialog::GetItems(ZRListView& list, int index)
{
    // Nothing to show until the mail has come.
    if (!vo || index < 0 || index > 1)
        return nullptr;
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, vo->singleheadbg(isAttacker), vo);
    }
    if (auto pooled = list.DequeueReusableItem(std::string(ReportListItem::TYPE_NAME)))
        return pooled;
    auto tmpl = itemTemplate.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    std::weak_ptr<ReportSingleDialog> weak = std::static_pointer_cast<ReportSingleDialog>(shared_from_this());
    row->OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
    row->SetData(vo, isAttacker, vo->GetSinglePVPReportType(isAttacker));
    if (auto share = row->shardBtn.Get())
        share->ObjectPtr()->SetActive(false);
    row->ChangePos(isAttacker);
    if (auto title = row->lblTitle.Get())
        title->SetText(vo->singleSubTitle(isAttacker));
    return row;
}

void ReportSingleDialog::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

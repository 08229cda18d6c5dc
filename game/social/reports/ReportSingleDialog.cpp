/*
 * Shows one report from one side as a list of two rows, the mail's head at index 0 and the report
 * at index 1. SetData stores the report and reloads the list, which then asks GetHeight and
 * GetItems. The report row sends its height back to ChangeHeight, which reloads again.
 */
#include "game/social/reports/ReportSingleDialog.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportRows.h"
#include "game/social/reports/ReportSingleDialogMediator.h"
#include "core/mvc/RegisterAttribute.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ReportSingleDialog, ReportSingleDialogMediator>();

}

void ReportSingleDialog::SetData(const std::shared_ptr<ZRClient::ReportContent>& value, bool attacker)
{
    // Both fields are set before the reload, since the list's callbacks read them.
    vo = value;
    isAttacker = attacker;
    ReportRows::ReloadInWindow(*this);
}

void ReportSingleDialog::ChangeHeight(int height)
{
    // Stored first, so the reload measures with it. A pooled row that already shows this report is
    // not filled again.
    itemHeight = height;
    ReportRows::Reload(listView);
}

float ReportSingleDialog::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    // This outcome has a fixed height and ignores what the row reports.
    if (vo && vo->GetSinglePVPReportType(isAttacker) == PvPReportTypeConstants::PROTECTION_FAILED)
        return 300;
    // A reported height of 400 gives a cell of 423.
    return static_cast<float>(itemHeight) + 23;
}

std::shared_ptr<IListItem> ReportSingleDialog::GetItems(ZRListView& list, int index)
{
    // Nothing to show until the mail has come.
    if (!vo || index < 0 || index > 1)
        return nullptr;
    if (index == 0)
        return MessageHeadItem::Take(list, headItemTemplate, vo->singleheadbg(isAttacker), vo);
    const std::shared_ptr<const ZRClient::ReportContent> report = vo;
    // The side is compared too, as one report differs in type and title for attacker and defender.
    return ReportRows::Take(
        list, itemTemplate, [&](const ReportListItem& row) { return row.content == report && row.isAttacker == isAttacker; },
        [&](ReportListItem& row) {
            row.SetData(report, isAttacker, vo->GetSinglePVPReportType(isAttacker));
            if (auto share = row.shardBtn.Get())
                share->ObjectPtr()->SetActive(false);
            row.ChangePos(isAttacker);
            if (auto title = row.lblTitle.Get())
                title->SetText(vo->singleSubTitle(isAttacker));
        },
        [this](ReportListItem& row) { ReportRows::ReportHeightTo(*this, row); });
}

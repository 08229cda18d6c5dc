/*
 * Shows a single scout report in a list of two rows, a mail head and the report itself. The report
 * arrives later than the dialog, through SetData, which stores it and reloads the list; the list
 * then asks GetHeight and GetItems for its rows.
 */
#include "game/social/reports/ScoutSingleDialog.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ReportRows.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutSingleDialogMediator.h"
#include "game/social/reports/ScoutTemplate.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

// Runs during static initialisation and pairs the dialog with its mediator; the constant exists
// for that side effect.
const bool registered = ZR::MVC::RegisterAttribute::Register<ScoutSingleDialog, ScoutSingleDialogMediator>();

}

void ScoutSingleDialog::SetData(const std::shared_ptr<ZRClient::ScoutContent>& value)
{
    vo = value;
    ReportRows::ReloadInWindow(*this);
}

// The list is reloaded because GetHeight gives a new answer once itemHeight has changed.
void ScoutSingleDialog::ChangeHeight(int height)
{
    itemHeight = height;
    ReportRows::Reload(listView);
}

// Index 0 is the head with its fixed height; the report row is itemHeight plus the margin.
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
    if (index == 0)
        return ReportRows::TakeHead(list, headItemTemplate, vo->headbg(), vo);
    const std::shared_ptr<const ZRClient::ScoutContent> report = vo;
    // A row counts as showing this report if it holds the very same object; equal contents in
    // another object do not match.
    return ReportRows::Take(
        list, itemTemplate, [&](const ScoutListItem& row) { return row.content == report; },
        [&](ScoutListItem& row) {
            // The button is hidden after SetData, so it ends up hidden whatever SetData does to
            // it.
            row.SetData(report);
            ViewEvents::SetActive(row.shardBtn, false);
        },
        [this](ScoutListItem& row) { ReportRows::ReportHeightTo(*this, row); });
}

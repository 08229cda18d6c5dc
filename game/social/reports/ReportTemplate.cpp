/*
 * Feeds a battle report mail to a list view as a head row followed by one index per entry. Show
 * takes the entries from the mail group and reloads; GetTotal, GetHeight and GetItems then answer
 * for the list, with index 0 as the head and index n as reportList[n - 1]. A report row's height
 * comes back through ChangeHeight, which stores it for the ordinary rows and reloads.
 */
#include "game/social/reports/ReportTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportRows.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneVO.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

const engine::MethodTable& ReportTemplate::Methods() const
{
    // Built once, on the first call, on top of the base's table, so that ShowThroneBuf can be
    // reached by its name as well as the base's entries.
    static const engine::MethodTable table
        = engine::MethodTable::Of<ReportTemplate>(BaseMessageContentTemplate::Methods(), { { "ShowThroneBuf", &ReportTemplate::ShowThroneBuf } });
    return table;
}

void ReportTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    // The base goes first; `message`, which GetItems reads for the head's background, is not set
    // in this class. A null group empties the list.
    BaseMessageContentTemplate::Show(group);
    reportList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    ReportRows::Reload(listView);
}

// The head counts too: 3 reports give 4, and an empty mail still gives 1.
int ReportTemplate::GetTotal(ZRListView&) const { return static_cast<int>(reportList.size()) + 1; }

float ReportTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    const size_t at = static_cast<size_t>(index - 1);
    // An index past the end or an entry of another kind becomes null here and takes the ordinary
    // height, by default 800 + 23 = 823. A PROTECTION_FAILED report takes 300 with no margin
    // added.
    auto report = at < reportList.size() ? std::dynamic_pointer_cast<ZRClient::ReportContent>(reportList[at]) : nullptr;
    if (report && report->GetPvPReportType() == PvPReportTypeConstants::PROTECTION_FAILED)
        return PROTECTION_HEIGHT;
    return static_cast<float>(itemHeight) + ROW_MARGIN;
}

std::shared_ptr<IListItem> ReportTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), reportList.empty() ? nullptr : reportList.front());
    }
    const size_t at = static_cast<size_t>(index - 1);
    if (at >= reportList.size())
        return nullptr;
    // Another kind of content in a battle group shows no row.
    auto report = std::dynamic_pointer_cast<ZRClient::ReportContent>(reportList[at]);
    if (!report)
        return nullptr;
    // The row of a vanished target is filled every time it is asked for.
    if (report->hasCampsiteDisappear())
        return ReportRows::Take(
            list, noMonsterTemplate, [](const NoMonsterListItem&) { return false; }, [&](NoMonsterListItem& row) { row.SetData(reportList[at]); },
            [](NoMonsterListItem&) { });
    // The first lambda compares pointers, so a row that already shows this very report need not be
    // filled again after a reload. The first two lambdas capture locals by reference and may
    // therefore run only during the Take call.
    const std::shared_ptr<const ZRClient::ReportContent> shown = report;
    return ReportRows::Take(
        list, itemTemplate, [&](const ReportListItem& row) { return row.content == shown; },
        [&](ReportListItem& row) { row.SetData(shown, shown->isAttacker(), shown->GetPvPReportType()); },
        [this](ReportListItem& row) { ReportRows::ReportHeightTo(*this, row); });
}

void ReportTemplate::ChangeHeight(int height)
{
    // One value serves all ordinary rows, so the latest height reported wins; the reload lets the
    // list pick it up.
    itemHeight = height;
    ReportRows::Reload(listView);
}

void ReportTemplate::ShowThroneBuf(const ZRClient::ThroneTitleVO& vo)
{
    if (auto panel = throneBuff.Get()) {
        panel->SetData(vo, nullptr);
        panel->Show(0);
    }
}

void ReportTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    // The host handles the references it declares, then this class adds its own. A new
    // engine::Weak field needs a line here as well.
    ReportListHost::RemapReferences(map);
    map.Remap(noMonsterTemplate);
    map.Remap(throneBuff);
}

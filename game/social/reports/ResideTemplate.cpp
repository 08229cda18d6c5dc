/*
 * Serves a reside report mail to a list view, with the head at index 0 and contentList[n - 1] at
 * index n. Show replaces the entries and reloads. Each height reported by a row replaces the
 * shared itemHeight and reloads again.
 */
#include "game/social/reports/ResideTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ResideListItem.h"
#include "game/social/reports/ReportRows.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

void ResideTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    // A null group leaves an empty list, so that just the head row is counted.
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    ReportRows::Reload(listView);
}

// No margin is added here, since ResideListItem already includes its own in the height it reports.
float ResideTemplate::GetHeight(int index) const { return index <= 0 ? MessageHeadItem::HEIGHT : static_cast<float>(itemHeight); }

void ResideTemplate::ChangeHeight(int height)
{
    itemHeight = height;
    ReportRows::Reload(listView);
}

std::shared_ptr<IListItem> ResideTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0)
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), nullptr);
    const size_t at = static_cast<size_t>(index - 1);
    auto report = at < contentList.size() ? std::dynamic_pointer_cast<const ZRClient::ResideContent>(contentList[at]) : nullptr;
    if (!report)
        return nullptr;
    // A fill leads to a height report and a reload that can ask for the same row again. The Holds
    // test ends that circle, as a row already holding the report is not refilled.
    return ReportRows::Take(
        list, itemTemplate, [&](const ResideListItem& row) { return ReportRows::Holds(row.data, report); },
        [&](ResideListItem& row) { row.SetData(report); }, [this](ResideListItem& row) { ReportRows::ReportHeightTo(*this, row); });
}

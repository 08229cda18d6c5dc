/*
 * Shows a group of scout mails as a list: a head at index 0, then a row for each scout report.
 * Show takes over the group's contents and reloads the list, which comes back through GetHeight
 * and GetItems.
 */
#include "game/social/reports/ScoutTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ReportRows.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

void ScoutTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    // A null group empties the list, so nothing of the group before it stays on show.
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    ReportRows::Reload(listView);
}

// One itemHeight serves the rows below the head, so ChangeHeight affects them together.
float ScoutTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    return static_cast<float>(itemHeight) + ROW_MARGIN;
}

void ScoutTemplate::ChangeHeight(int height)
{
    itemHeight = height;
    ReportRows::Reload(listView);
}

std::shared_ptr<IListItem> ScoutTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    // The head is given even for an empty group; its content is then null.
    if (index == 0)
        return ReportRows::TakeHead(list, headItemTemplate, message ? message->headbg() : std::string(), contentList.empty() ? nullptr : contentList.front());
    // The head takes index 0, so index 1 is content 0. With two contents, index 3 gives 2, which
    // is out of range and yields no row.
    const size_t at = static_cast<size_t>(index - 1);
    // Another kind of content in a scout group shows no row.
    auto report = at < contentList.size() ? std::dynamic_pointer_cast<const ZRClient::ScoutContent>(contentList[at]) : nullptr;
    if (!report)
        return nullptr;
    return ReportRows::Take(
        list, itemTemplate, [&](const ScoutListItem& row) { return row.content == report; },
        [&](ScoutListItem& row) {
            // Switched on before SetData, so anything SetData does to the button stands.
            ViewEvents::SetActive(row.shardBtn, true);
            row.SetData(report);
        },
        [this](ScoutListItem& row) { ReportRows::ReportHeightTo(*this, row); });
}

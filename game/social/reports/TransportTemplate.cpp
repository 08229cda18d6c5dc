/*
 * Builds the rows of a resource-help mail. Show copies the group's reports into contentList and
 * reloads the list view; GetHeight and GetItems then answer by index, where 0 is the mail head and
 * the rest are reports filled through TransportListItem::SetData.
 */
#include "game/social/reports/TransportTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ReportRows.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/TransportContent.h"
#include "ui/list/IListItem.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

void TransportListItem::SetData(const std::shared_ptr<const ZRClient::TransportContent>& content)
{
    data = content;
    // A null content is still recorded in data, but the labels and the resource panel keep what
    // they last showed.
    if (!content)
        return;
    ViewEvents::SetText(lblTitle, content->summary());
    ViewEvents::SetActive(linkCoord, false);
    ViewEvents::SetText(lblTime, content->formatTransportTime());
    if (auto panel = resource.Get())
        panel->SetData(*content);
}

void TransportListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(linkCoord);
    map.Remap(resource);
}

void TransportTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    // A null group empties the list, which leaves the head row alone. The copy has to come before
    // the reload, which would otherwise work from the previous reports.
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    ReportRows::Reload(listView);
}

float TransportTemplate::GetHeight(int index) const { return index <= 0 ? MessageHeadItem::HEIGHT : ITEM_HEIGHT; }

std::shared_ptr<IListItem> TransportTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0)
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), nullptr);
    // The head row shifts reports by one: with two reports, index 2 shows contentList[1] and index
    // 3 yields null, as does an entry of another content type.
    const size_t at = static_cast<size_t>(index - 1);
    auto report = at < contentList.size() ? std::dynamic_pointer_cast<const ZRClient::TransportContent>(contentList[at]) : nullptr;
    if (!report)
        return nullptr;
    return ReportRows::Take(
        list, itemTemplate, [&](const TransportListItem& row) { return ReportRows::Holds(row.data, report); },
        [&](TransportListItem& row) { row.SetData(report); }, [](TransportListItem&) { });
}

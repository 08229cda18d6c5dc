#include "game/social/reports/TransportTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/TransportContent.h"
#include "ui/list/IListItem.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

void TransportListItem::SetData(const std::shared_ptr<const ZRClient::TransportContent>& content)
{
    data = content;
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

void TransportTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<TransportTemplate>(std::static_pointer_cast<TransportTemplate>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void TransportTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

float TransportTemplate::GetHeight(int index) const { return index <= 0 ? MessageHeadItem::HEIGHT : ITEM_HEIGHT; }

std::shared_ptr<IListItem> TransportTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), nullptr);
    }
    const size_t at = static_cast<size_t>(index - 1);
    if (at >= contentList.size())
        return nullptr;
    if (auto pooled = list.DequeueReusableItem(std::string(TransportListItem::TYPE_NAME)))
        return pooled;
    auto report = std::dynamic_pointer_cast<ZRClient::TransportContent>(contentList[at]);
    auto tmpl = itemTemplate.Get();
    auto row = report && tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    row->SetData(std::shared_ptr<const ZRClient::TransportContent>(report));
    return row;
}

void TransportTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

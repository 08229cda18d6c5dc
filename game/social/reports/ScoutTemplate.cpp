#include "game/social/reports/ScoutTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

void ScoutTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<ScoutTemplate>(std::static_pointer_cast<ScoutTemplate>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void ScoutTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

float ScoutTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    return static_cast<float>(itemHeight) + ROW_MARGIN;
}

void ScoutTemplate::ChangeHeight(int height)
{
    itemHeight = height;
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> ScoutTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        if (auto pooled = list.DequeueReusableItem(std::string(MessageHeadItem::TYPE_NAME)))
            return pooled;
        auto tmpl = headItemTemplate.Get();
        auto head = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!head)
            return nullptr;
        head->SetVisible(true);
        head->SetData(message ? message->headbg() : std::string(), contentList.empty() ? nullptr : contentList.front());
        return head;
    }
    const size_t at = static_cast<size_t>(index - 1);
    if (at >= contentList.size())
        return nullptr;
    if (auto pooled = list.DequeueReusableItem(std::string(ScoutListItem::TYPE_NAME)))
        return pooled;
    // Another kind of content in a scout group shows no row.
    auto report = std::dynamic_pointer_cast<ZRClient::ScoutContent>(contentList[at]);
    auto tmpl = itemTemplate.Get();
    auto row = report && tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    ViewEvents::SetActive(row->shardBtn, true);
    std::weak_ptr<ScoutTemplate> weak = std::static_pointer_cast<ScoutTemplate>(shared_from_this());
    row->OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
    row->SetData(std::shared_ptr<const ZRClient::ScoutContent>(report));
    return row;
}

void ScoutTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

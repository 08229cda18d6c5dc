#include "game/social/reports/ResideTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ResideListItem.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

void ResideTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<ResideTemplate>(std::static_pointer_cast<ResideTemplate>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void ResideTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    contentList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

float ResideTemplate::GetHeight(int index) const { return index <= 0 ? MessageHeadItem::HEIGHT : static_cast<float>(itemHeight); }

void ResideTemplate::ChangeHeight(int height)
{
    itemHeight = height;
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> ResideTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), nullptr);
    }
    const size_t at = static_cast<size_t>(index - 1);
    if (at >= contentList.size())
        return nullptr;
    if (auto pooled = list.DequeueReusableItem(std::string(ResideListItem::TYPE_NAME)))
        return pooled;
    auto report = std::dynamic_pointer_cast<ZRClient::ResideContent>(contentList[at]);
    auto tmpl = itemTemplate.Get();
    auto row = report && tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    std::weak_ptr<ResideTemplate> weak = std::static_pointer_cast<ResideTemplate>(shared_from_this());
    row->OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
    row->SetData(std::shared_ptr<const ZRClient::ResideContent>(report));
    return row;
}

void ResideTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

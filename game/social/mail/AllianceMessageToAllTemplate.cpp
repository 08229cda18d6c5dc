/*
 * Fills the list of alliance-wide messages and extends it page by page. Show takes the first page
 * from the summary row, ItemForRowAtIndexPath supplies message rows and the footer, and the
 * footer's event reaches ListEndHandler, which appends a page and reloads. The contents,
 * totalCount and currentPage together decide whether a footer remains.
 */
#include "game/social/mail/AllianceMessageToAllTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/TemplateList.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

void AllianceMessageToAllListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* l : { &lblTitle, &lblTime, &lblDesc })
        map.Remap(*l);
    map.Remap(ico_player);
}

void AllianceMessageToAllListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // Matches only this exact pointer type; a value holding another type gets the base handling
    // alone.
    if (const auto* mail = std::any_cast<std::shared_ptr<ZRClient::PrivateContent>>(&value))
        SetData(*mail);
}

void AllianceMessageToAllListItem::SetData(const std::shared_ptr<ZRClient::PrivateContent>& mail)
{
    if (!mail)
        return;
    ViewEvents::SetText(lblTitle, mail->title());
    ViewEvents::SetText(lblTime, mail->formatTime());
    const auto me = PlayerProxy::Instance();
    // The picture may arrive after the row is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<engine::UITexture> picture = ico_player.Get();
    PlayerProxy::loadIconTexture(me && me->playerVO ? me->Avatar() : 0, this, [picture](std::shared_ptr<engine::Texture> texture) {
        if (auto p = picture.lock())
            p->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(lblDesc, mail->ContentDetails());
}

void AllianceMessageToAllTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(itemMoreTemplate);
}

void AllianceMessageToAllTemplate::Awake() { TemplateList::Wire(*this, ITEM_HEIGHT); }

void AllianceMessageToAllTemplate::Show(const ZRClient::MessageSummaryPtr& row)
{
    BaseMessageContentTemplate::Show(row);
    contents = row ? row->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    // The row's contents count as page 1, so the first footer event asks for page 2.
    currentPage = 1;
    const auto messages = MessageProxy::Instance();
    // Without the proxy the total equals what is loaded, so no footer appears.
    totalCount = messages ? messages->GetMessageCountByType(TYPE) : static_cast<int32_t>(contents.size());
    if (contents.empty())
        return;
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

std::shared_ptr<IListItem> AllianceMessageToAllTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    // The index just past the messages is the footer's. With 10 loaded of 23, indexes 0 to 9 are
    // messages, 10 is the footer and 11 gives null.
    if (static_cast<size_t>(index) >= contents.size())
        return static_cast<size_t>(index) == contents.size() && HasMore() ? Footer(list) : nullptr;
    auto row = ShownRow(list, itemTemplate);
    if (!row)
        return nullptr;
    row->SetData(std::dynamic_pointer_cast<ZRClient::PrivateContent>(contents[static_cast<size_t>(index)]));
    return row;
}

std::shared_ptr<IListItem> AllianceMessageToAllTemplate::Footer(ZRListView& list)
{
    // A weak reference, so the footer's handler does not keep the template alive.
    std::weak_ptr<AllianceMessageToAllTemplate> weak = std::static_pointer_cast<AllianceMessageToAllTemplate>(shared_from_this());
    return ListViewItemMoreLoading::Take(list, itemMoreTemplate.Get(), FOOTER_SPINNER_X, [weak](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
        if (auto self = weak.lock())
            self->ListEndHandler();
    });
}

void AllianceMessageToAllTemplate::ListEndHandler()
{
    const auto messages = MessageProxy::Instance();
    if (!messages)
        return;
    ++currentPage;
    // Read again on each page, as the table may have changed since Show. With a total of 23, page
    // 2 brings 10 loaded to 20 and keeps the footer; page 3 brings 23 and ends it.
    totalCount = messages->GetMessageCountByType(TYPE);
    const auto page = messages->GetGroupedMessageListByType(TYPE, currentPage);
    contents.insert(contents.end(), page.begin(), page.end());
    // Unlike Show, this does not call ResetPosition, since the player is partway down the list.
    if (auto list = listView.Get())
        list->ReloadData();
}

/*
 * Feeds the gathering reports of one mail group to a list view, one row per index. Show copies the
 * loaded reports and the stored total, then reloads the list, which asks back for the row count,
 * heights and rows. Index 0 is the head, the next indices are the reports, and one more row
 * follows while HasMore() holds. A click on that last row runs ListEndHandler, which appends a
 * page and reloads, so the count, height and row methods must agree on this layout.
 */
#include "game/social/reports/GatheringTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/GatheringListItem.h"
#include "ui/list/IListItem.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

// Takes a row from the list's reuse pool, or else creates one from the template. Sets made only
// for a new row, so that the caller can do its one-time wiring there. Returns null when the pool
// has no row of this type and the template is gone or creation fails.
template <typename Row>
std::shared_ptr<Row> RowOf(ZRListView& list, const engine::Weak<Row>& templ, bool& made)
{
    made = false;
    if (auto row = std::dynamic_pointer_cast<Row>(list.DequeueReusableItem(std::string(Row::TYPE_NAME))))
        return row;
    auto tmpl = templ.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (row) {
        row->SetVisible(true);
        made = true;
    }
    return row;
}

}

void GatheringTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The callback is stored in the list, so it captures a weak pointer and does not keep this
    // template alive. Once the template is gone, it answers ITEM_HEIGHT.
    std::weak_ptr<GatheringTemplate> weak = std::static_pointer_cast<GatheringTemplate>(shared_from_this());
    list->AskRowsOf(weak);
    list->heightForRowAtIndexPath = [weak](ZRListView&, int index) {
        auto self = weak.lock();
        return self ? self->GetHeight(index) : ITEM_HEIGHT;
    };
}

void GatheringTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    hasContents = group != nullptr;
    if (!group)
        return;
    type = group->type();
    contents = group->contentList();
    currentPage = 1;
    const auto messages = MessageProxy::Instance();
    // Without the proxy the total equals what is loaded, so HasMore() is false and no load-more
    // row appears.
    totalCount = messages ? messages->GetMessageCountByType(type) : static_cast<int32_t>(contents.size());
    if (contents.empty())
        return;
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

int GatheringTemplate::GetTotalNum(ZRListView&) const
{
    if (!hasContents)
        return 0;
    // One for the head, plus the load-more row if needed: 20 reports loaded of 45 give 22 rows, 45
    // of 45 give 46.
    return static_cast<int>(contents.size()) + 1 + (HasMore() ? 1 : 0);
}

float GatheringTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    // Report rows have indices 1 to contents.size(). With 3 loaded, index 3 is ITEM_HEIGHT and
    // index 4 is MORE_HEIGHT.
    return static_cast<size_t>(index) <= contents.size() ? ITEM_HEIGHT : MORE_HEIGHT;
}

std::shared_ptr<IListItem> GatheringTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    bool made = false;
    if (index == 0) {
        auto head = RowOf(list, headItemTemplate, made);
        if (head)
            head->SetData(message ? message->headbg() : std::string(), contents.empty() ? nullptr : contents.front());
        return head;
    }
    // The head takes index 0, so row 1 shows contents[0]. An entry of another content type reaches
    // the row as null through the cast.
    if (static_cast<size_t>(index) <= contents.size()) {
        auto row = RowOf(list, itemTemplate, made);
        if (row)
            row->SetData(std::dynamic_pointer_cast<ZRClient::GatheringContent>(contents[static_cast<size_t>(index - 1)]));
        return row;
    }
    if (static_cast<size_t>(index) != contents.size() + 1 || !HasMore())
        return nullptr;
    auto more = RowOf(list, itemMoreTemplate, made);
    if (!more)
        return nullptr;
    // A reused row already has its handler and spinner position from when it was made; only its
    // state is set again below.
    if (made) {
        if (auto spinner = more->loading.Get()) {
            const auto at = spinner->LocalPosition();
            spinner->SetLocalPosition({ SPINNER_X, at.y, at.z });
        }
        more->panel = list.panel;
        std::weak_ptr<GatheringTemplate> weak = std::static_pointer_cast<GatheringTemplate>(shared_from_this());
        more->clickItemHandler = [weak](const std::shared_ptr<ViewListItem>& sender, const std::shared_ptr<ItemEventArgs>& e) {
            if (auto self = weak.lock())
                self->ListEndHandler(sender, e);
        };
    }
    more->setState(ListViewItemMoreLoading::State::Normal);
    return more;
}

void GatheringTemplate::ListEndHandler(const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&)
{
    const auto messages = MessageProxy::Instance();
    if (!messages)
        return;
    // The page number goes up before the request, because page 1 is what Show counted as loaded.
    ++currentPage;
    totalCount = messages->GetMessageCountByType(type);
    const auto page = messages->GetGroupedMessageListByType(type, currentPage);
    contents.insert(contents.end(), page.begin(), page.end());
    // The pages stay with the mail entry.
    if (message)
        message->SetContent(contents);
    // Reloads without ResetPosition, unlike Show, since the new reports are added after those
    // already listed.
    if (auto list = listView.Get())
        list->ReloadData();
}

void GatheringTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemMoreTemplate);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

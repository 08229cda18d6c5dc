/*
 * Feeds a news list from a message list shared with its owner, and asks for more when the last row
 * is pressed. Show stores the list and the server's total, then reloads; the list widget calls
 * back for a row count and for rows, which are read from the shared list at that moment. A press
 * on the load-more row travels upwards through the scene as a message.
 */
#include "game/alliance/AllianceDynamicView.h"
#include "core/text/PlayerText.h"
#include "core/utils/TimeText.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include <any>
#include <vector>

void AllianceDynamicViewItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null on a wrong type instead of throwing; both labels are
    // then blanked, so a reused row keeps no earlier text.
    const auto* entry = std::any_cast<std::shared_ptr<ZRView::ChatVO>>(&value);
    const auto vo = entry ? *entry : nullptr;
    if (auto l = lblMsg.Get())
        l->SetText(vo ? vo->chatMSG().Markup() : std::string());
    if (auto l = lblTime.Get())
        l->SetText(vo ? Utils::FormatTime(vo->time) : std::string());
}

void AllianceDynamicViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblMsg);
    map.Remap(lblTime);
}

void AllianceDynamicView::Awake()
{
    if (auto list = listView.Get()) {
        list->Init();
        // Held weakly, so the list does not keep its own view alive.
        std::weak_ptr<AllianceDynamicView> self = std::static_pointer_cast<AllianceDynamicView>(shared_from_this());
        list->AskRowsOf(self);
    }
}

void AllianceDynamicView::Show(const std::shared_ptr<ZRView::ChatList>& list, int32_t total)
{
    if (!Object() || !Object()->ActiveInHierarchy() || !list)
        return;
    msgList = list;
    totalMsg = total;
    if (auto l = listView.Get())
        l->ReloadData();
}

int AllianceDynamicView::GetTotalNum(ZRListView&)
{
    // With 10 of 25 loaded this gives 11, and index 10 becomes the load-more row; with 10 of 10 it
    // gives 10, and with none loaded 0.
    const auto n = static_cast<int64_t>(msgList->size());
    if (n >= totalMsg)
        return static_cast<int>(n);
    return totalMsg != 0 && n != 0 ? static_cast<int>(n + 1) : 0;
}

std::shared_ptr<IListItem> AllianceDynamicView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (static_cast<size_t>(index) < msgList->size()) {
        auto tmpl = itemTemplate.Get();
        if (!tmpl)
            return nullptr;
        auto row = std::dynamic_pointer_cast<AllianceDynamicViewItem>(list.DequeueReusableItem(std::string(AllianceDynamicViewItem::TYPE_NAME)));
        if (!row)
            row = list.CreateNewItem(tmpl);
        if (row)
            row->SetData(std::any((*msgList)[static_cast<size_t>(index)]));
        return row;
    }
    auto tmpl = moreTemplate.Get();
    if (!tmpl)
        return nullptr;
    // The template is active just while a row is found or cloned from it, and is hidden again
    // before returning.
    tmpl->Object()->SetActive(true);
    auto more = std::dynamic_pointer_cast<ListViewItemMore>(list.DequeueReusableItem(tmpl->Type()));
    if (!more) {
        more = list.CreateNewItem(tmpl);
        if (more) {
            std::weak_ptr<AllianceDynamicView> self = std::static_pointer_cast<AllianceDynamicView>(shared_from_this());
            // The new row stores this handler, so a strong pointer to the row would make it own
            // itself and never be freed.
            std::weak_ptr<ListViewItemMore> weakRow = more;
            more->clickItemHandler = [self, weakRow](const auto&, const auto&) {
                if (auto me = self.lock())
                    me->OnLoadMore(weakRow.lock());
            };
        }
    }
    if (more)
        more->setState(ListViewItemMore::State::Normal);
    tmpl->Object()->SetActive(false);
    return more;
}

void AllianceDynamicView::OnLoadMore(const std::shared_ptr<ListViewItemMore>& row)
{
    const auto n = static_cast<int64_t>(msgList->size());
    if (n >= totalMsg || !Object())
        return;
    // Pages are counted from the newest: the next one starts after those loaded.
    const auto page = static_cast<int32_t>(n / Limit);
    // The receiver reads type, page and row object by position: 20 of 35 loaded sends page 2. A
    // missing row still fills its slot with an empty pointer.
    std::vector<std::any> args { NEWS_TYPE, page, row ? row->ObjectPtr() : std::shared_ptr<engine::SceneObject>() };
    Object()->SendMessageUpwards(std::string(LOAD_MORE), std::any(std::move(args)));
}

void AllianceDynamicView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(moreTemplate);
}

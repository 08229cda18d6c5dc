/*
 * Feeds a list view with the rows of a monster report mail. Awake connects the list to this
 * template, and Show replaces the contents and reloads the list, which then asks for the row
 * count, the heights and the rows. Row 0 is the head, and row n shows contents[n - 1]. GetHeight
 * and ItemForRowAtIndexPath both test hasDisappear, and they must agree so that each row gets the
 * height of its kind.
 */
#include "game/social/reports/MonsterTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/MonsterListItem.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

// A pooled row of the kind, else a new one from its template.
template <typename Row>
std::shared_ptr<Row> RowOf(ZRListView& list, const engine::Weak<Row>& templ)
{
    // The cast also guards the pool: an item of another type, or none, falls through to creation.
    if (auto row = std::dynamic_pointer_cast<Row>(list.DequeueReusableItem(std::string(Row::TYPE_NAME))))
        return row;
    // With the template gone the result is null, so callers check the row before filling it.
    auto tmpl = templ.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (row)
        row->SetVisible(true);
    return row;
}

}

void MonsterTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The list gets only a weak pointer, as it may call back after this template has died; the
    // height callback then answers ITEM_HEIGHT.
    std::weak_ptr<MonsterTemplate> weak = std::static_pointer_cast<MonsterTemplate>(shared_from_this());
    list->AskRowsOf(weak);
    list->heightForRowAtIndexPath = [weak](ZRListView&, int index) {
        auto self = weak.lock();
        return self ? self->GetHeight(index) : ITEM_HEIGHT;
    };
}

void MonsterTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    // The contents are replaced before ReloadData, because the row callbacks read them.
    BaseMessageContentTemplate::Show(group);
    hasContents = group != nullptr;
    contents = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

// The head row is always counted: three reports give 4 rows, and a null group gives 1.
int MonsterTemplate::GetTotalNum(ZRListView&) const { return hasContents ? static_cast<int>(contents.size()) + 1 : 1; }

float MonsterTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    // Index 2 reads contents[1]. An index past the end or content of another kind yields a null
    // report, and so the full ITEM_HEIGHT.
    const size_t at = static_cast<size_t>(index - 1);
    auto report = at < contents.size() ? std::dynamic_pointer_cast<ZRClient::MonsterContent>(contents[at]) : nullptr;
    return report && report->hasDisappear() ? NO_MONSTER_HEIGHT : ITEM_HEIGHT;
}

std::shared_ptr<IListItem> MonsterTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        auto head = RowOf(list, headItemTemplate);
        if (head)
            head->SetData(message ? message->headbg() : std::string(), nullptr);
        return head;
    }
    const size_t at = static_cast<size_t>(index - 1);
    // Another kind of content in a monster mail shows no row.
    auto report = at < contents.size() ? std::dynamic_pointer_cast<ZRClient::MonsterContent>(contents[at]) : nullptr;
    if (!report)
        return nullptr;
    if (report->hasDisappear()) {
        // Passes the untyped content, since NoMonsterListItem finds out the kind by itself.
        auto row = RowOf(list, noMonsterTemplate);
        if (row)
            row->SetData(contents[at]);
        return row;
    }
    auto row = RowOf(list, itemTemplate);
    if (row)
        row->SetData(report);
    return row;
}

void MonsterTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first; a new weak field of this class needs its own
    // line here, or a clone keeps pointing at the source's object.
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
    map.Remap(noMonsterTemplate);
}

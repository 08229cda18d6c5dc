/*
 * Shows a mail group as a list of short rows, one per mail, with an optional head row on top. Show
 * copies the group's mails into contents and reloads the list, which then asks GetTotal, GetHeight
 * and GetItems; all three must agree that the head, when shown, takes index 0 and shifts the mails
 * by one. GetItems reuses or creates a row and hands it a mail, and the row's own SetData passes
 * title, time, avatar and description on to Fill.
 */
#include "game/social/reports/ReportListTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/TemplateList.h"
#include "game/social/reports/BeScoutContent.h"
#include "game/social/reports/RallyDismissContent.h"
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "game/social/reports/ReportAlliancePointContent.h"
#include "game/social/reports/ReportHealingContent.h"
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "ui/list/ZRListView.h"

namespace {

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

void ReportContentListItem::Fill(const ZRClient::MessageContentVO& content, int32_t avatar, const std::string& desc)
{
    Text(lblTitle, content.title());
    Text(lblTime, content.formatTime());
    // Each fill takes a new number, and the icon callback keeps its own. If a row is filled as 1
    // and again as 2 before the first icon arrives, that icon finds 1 against 2 and is dropped.
    const uint64_t fill = ++m_fill;
    std::weak_ptr<ReportContentListItem> weak = std::static_pointer_cast<ReportContentListItem>(shared_from_this());
    PlayerProxy::loadIconTexture(avatar, this, [weak, fill](std::shared_ptr<engine::Texture> texture) {
        auto row = weak.lock();
        // A row can be destroyed while something still holds a pointer to it, so a successful lock
        // alone isn't enough.
        if (!row || row->IsDestroyed() || row->m_fill != fill || !texture)
            return;
        if (auto picture = row->ico_player.Get())
            picture->SetMainTexture(std::move(texture));
    });
    Text(lblDesc, desc);
}

void ReportContentListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(lblDesc);
    map.Remap(ico_player);
}

// Writes SetData for each row kind. The cast to the kind's own record type decides whether Fill
// runs, so a new kind needs a content class with PlayerAvatar() and desc().
#define ZR_REPORT_LIST_DEFINE(Template, Row, Content)                                                                        \
    void Row::SetData(const ZRClient::MessageContentPtr& content)                                                            \
    {                                                                                                                        \
        data = content;                                                                                                      \
        if (auto record = std::dynamic_pointer_cast<ZRClient::Content>(content))                                            \
            Fill(*record, record->PlayerAvatar(), record->desc());                                                           \
    }
ZR_REPORT_LIST_KINDS(ZR_REPORT_LIST_DEFINE)
#undef ZR_REPORT_LIST_DEFINE

void ReportListTemplate::Awake() { TemplateList::Wire(*this, ReportContentListItem::HEIGHT); }

void ReportListTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    // Replaced before the reload, since the list's questions are answered from contents. A null
    // group leaves no mails, only the head row if that is shown.
    contents = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

// Three mails under a head row make 4 rows.
int ReportListTemplate::GetTotal(ZRListView&) const { return static_cast<int>(contents.size()) + (showHead ? 1 : 0); }

float ReportListTemplate::GetHeight(int index) const { return showHead && index == 0 ? MessageHeadItem::HEIGHT : ReportContentListItem::HEIGHT; }

std::shared_ptr<IListItem> ReportListTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (showHead && index == 0) {
        // An empty group still gets its head row, with a null first mail and, without a message,
        // an empty picture name.
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), contents.empty() ? nullptr : contents.front());
    }
    // With a head row index 3 is contents[2]; without one index 0 is contents[0]. The head has
    // returned above, so the subtraction can't go below zero.
    const size_t at = static_cast<size_t>(index - (showHead ? 1 : 0));
    auto tmpl = itemTemplate.Get();
    if (at >= contents.size() || !tmpl)
        return nullptr;
    // Reusable rows are asked for by the template's type name. If none is waiting, or it is of
    // another class, a new one is made from the template and shown.
    auto row = std::dynamic_pointer_cast<ReportContentListItem>(list.DequeueReusableItem(tmpl->Type()));
    if (!row) {
        row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        row->SetVisible(true);
    }
    row->SetData(contents[at]);
    return row;
}

void ReportListTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
}

#pragma once
// What the report templates and the shared-report dialogs do alike with their one list: a
// head row over report rows, each report row made once from its template and filled again
// only when the pool hands back a row that shows another report than the one asked for.
#include "engine/SceneObject.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/TemplateList.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <any>
#include <memory>
#include <string>

namespace ReportRows {

// The host's list set up, asking the host for its rows and their heights.
template <class Host>
void Wire(Host& host)
{
    TemplateList::Wire(host, MessageHeadItem::HEIGHT);
}

inline void Reload(const engine::Weak<ZRListView>& listView)
{
    if (auto list = listView.Get())
        list->ReloadData();
}

// A dialog's list reloaded and its widgets' depths refreshed by its window.
template <class Dialog>
void ReloadInWindow(Dialog& dialog)
{
    Reload(dialog.listView);
    auto self = dialog.ObjectPtr();
    if (auto frame = dialog.window.Get(); frame && self)
        ZRWindow::UpdateWindowDepth(*self, *frame);
}

// The host's ChangeHeight hears the row's height reports while the host lives.
template <class Host, class Row>
void ReportHeightTo(Host& host, Row& row)
{
    std::weak_ptr<Host> weak = std::static_pointer_cast<Host>(host.shared_from_this());
    row.OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
}

// Whether a row's data is that very report.
template <class Report>
bool Holds(const std::any& data, const std::shared_ptr<Report>& report)
{
    const auto* held = std::any_cast<std::shared_ptr<Report>>(&data);
    return held && *held == report;
}

// The row that shows a report: a pooled row as it is when shows(row), a pooled row of
// another report filled again, else a shown copy of the template, handed to made and then
// filled. Null without a pooled row or a template to copy.
template <class Row, class Shows, class Fill, class Made>
std::shared_ptr<Row> Take(ZRListView& list, const engine::Weak<Row>& tmpl, Shows shows, Fill fill, Made made)
{
    if (auto pooled = std::dynamic_pointer_cast<Row>(list.DequeueReusableItem(std::string(Row::TYPE_NAME)))) {
        if (!shows(*pooled))
            fill(*pooled);
        return pooled;
    }
    auto source = tmpl.Get();
    auto row = source ? list.CreateNewItem(source) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    made(*row);
    fill(*row);
    return row;
}

// A head row that keeps what it shows while it shows that mail's head picture.
inline std::shared_ptr<MessageHeadItem> TakeHead(
    ZRListView& list, const engine::Weak<MessageHeadItem>& tmpl, const std::string& headName, const ZRClient::MessageContentPtr& mail)
{
    return Take(
        list, tmpl, [&](const MessageHeadItem& head) { return head.vo == mail && head.head == headName; },
        [&](MessageHeadItem& head) { head.SetData(headName, mail); }, [](MessageHeadItem&) { });
}

}

#include "game/social/reports/ReportTemplate.h"
#include "engine/ReferenceMap.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneVO.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <string>

const engine::MethodTable& ReportTemplate::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<ReportTemplate>(BaseMessageContentTemplate::Methods(), { { "ShowThroneBuf", &ReportTemplate::ShowThroneBuf } });
    return table;
}

void ReportTemplate::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<ReportTemplate>(std::static_pointer_cast<ReportTemplate>(shared_from_this())), MessageHeadItem::HEIGHT);
}

void ReportTemplate::Show(const ZRClient::MessageSummaryPtr& group)
{
    BaseMessageContentTemplate::Show(group);
    reportList = group ? group->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

int ReportTemplate::GetTotal(ZRListView&) const { return static_cast<int>(reportList.size()) + 1; }

float ReportTemplate::GetHeight(int index) const
{
    if (index <= 0)
        return MessageHeadItem::HEIGHT;
    const size_t at = static_cast<size_t>(index - 1);
    auto report = at < reportList.size() ? std::dynamic_pointer_cast<ZRClient::ReportContent>(reportList[at]) : nullptr;
    if (report && report->GetPvPReportType() == PvPReportTypeConstants::PROTECTION_FAILED)
        return PROTECTION_HEIGHT;
    return static_cast<float>(itemHeight) + ROW_MARGIN;
}

std::shared_ptr<IListItem> ReportTemplate::GetItems(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), reportList.empty() ? nullptr : reportList.front());
    }
    const size_t at = static_cast<size_t>(index - 1);
    if (at >= reportList.size())
        return nullptr;
    // Another kind of content in a battle group shows no row.
    auto report = std::dynamic_pointer_cast<ZRClient::ReportContent>(reportList[at]);
    if (!report)
        return nullptr;
    if (report->hasCampsiteDisappear()) {
        auto row = std::dynamic_pointer_cast<NoMonsterListItem>(list.DequeueReusableItem(std::string(NoMonsterListItem::TYPE_NAME)));
        if (!row) {
            auto tmpl = noMonsterTemplate.Get();
            row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
            if (!row)
                return nullptr;
            row->SetVisible(true);
        }
        row->SetData(reportList[at]);
        return row;
    }
    if (auto pooled = list.DequeueReusableItem(std::string(ReportListItem::TYPE_NAME)))
        return pooled;
    auto tmpl = itemTemplate.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    std::weak_ptr<ReportTemplate> weak = std::static_pointer_cast<ReportTemplate>(shared_from_this());
    row->OnHeightChange.Add([weak](int height) {
        if (auto self = weak.lock())
            self->ChangeHeight(height);
    });
    row->SetData(report, report->isAttacker(), report->GetPvPReportType());
    return row;
}

void ReportTemplate::ChangeHeight(int height)
{
    itemHeight = height;
    if (auto list = listView.Get())
        list->ReloadData();
}

void ReportTemplate::ShowThroneBuf(const ZRClient::ThroneTitleVO& vo)
{
    if (auto panel = throneBuff.Get()) {
        panel->SetData(vo, nullptr);
        panel->Show(0);
    }
}

void ReportTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
    map.Remap(noMonsterTemplate);
    map.Remap(throneBuff);
}

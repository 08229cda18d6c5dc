#include "game/events/activity/ActivityRewardDisplayView.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/activity/ActivityEventRows.h"
#include "game/events/activity/ActivityRows.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityRewardDisplayView, ActivityRewardDisplayViewMediator>();

}

void ActivityRewardDisplayItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    if (const auto* v = std::any_cast<ZRView::Activity_PaymentRewardViewVO>(&value))
        SetData(*v);
}

void ActivityRewardDisplayItem::SetData(const ZRView::Activity_PaymentRewardViewVO& v)
{
    ViewEvents::SetText(lblRank, v.number());
    auto g = grid.Get();
    if (!g || !g->Object())
        return;
    auto tmpl = item.Get();
    const auto rows = ActivityRows::ByIndex(*g->Object(), tmpl ? tmpl->Object() : nullptr, v.rewards.size());
    for (size_t j = 0; j < rows.size(); ++j) {
        auto row = rows[j] ? rows[j]->GetComponent<ActivityCommonRewardItem>() : nullptr;
        const auto& reward = v.rewards[j];
        // Page rewards are {kind, id, count}, log rewards {id, count}.
        if (!row || reward.size() < 2)
            continue;
        if (reward.size() > 2)
            row->SetData(reward[1], reward[2]);
        else
            row->SetData(reward[0], reward[1]);
    }
    g->Reposition();
    const auto h = static_cast<int32_t>(std::trunc(g->CellHeight * static_cast<float>(v.rewards.size())));
    if (auto b = bg.Get())
        b->SetHeight(h + 80);
    if (auto b = border.Get())
        b->SetHeight(h + 84);
}

float ActivityRewardDisplayItem::getHeight(const ZRView::Activity_PaymentRewardViewVO& v) const
{
    auto g = grid.Get();
    return (g ? g->CellHeight : 0) * static_cast<float>(v.rewards.size()) + 84 + 10;
}

void ActivityRewardDisplayItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblRank);
    map.Remap(border);
    map.Remap(bg);
    map.Remap(grid);
    map.Remap(item);
}

void ActivityRewardDisplayView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    auto l = listView.Get();
    if (!l)
        return;
    l->Init();
    const engine::Weak<ActivityRewardDisplayView> self(std::static_pointer_cast<ActivityRewardDisplayView>(shared_from_this()));
    l->numOfRows = [self](ZRListView& lv) { auto me = self.Get(); return me ? me->GetTotalNum(lv) : 0; };
    l->itemForRowAtIndexPath = [self](ZRListView& lv, int i) -> std::shared_ptr<IListItem> {
        auto me = self.Get();
        return me ? me->ItemForRowAtIndexPath(lv, i) : nullptr;
    };
    l->heightForRowAtIndexPath = [self](ZRListView& lv, int i) { auto me = self.Get(); return me ? me->GetHeight(lv, i) : 0.f; };
}

void ActivityRewardDisplayView::Reload()
{
    if (auto l = listView.Get()) {
        l->ResetPosition();
        l->ReloadData();
    }
}

void ActivityRewardDisplayView::UpdateList(const ZRView::PaymentDataPtr& data)
{
    vo = data;
    list = vo ? vo->order_view_rewards() : std::vector<ZRView::Activity_PaymentRewardViewVO> {};
    SetTest();
    Reload();
}

void ActivityRewardDisplayView::UpdateList(const std::vector<ZRView::Activity_PaymentRewardViewVO>& views)
{
    list = views;
    ViewEvents::SetText(lblNotice, "");
    Reload();
}

void ActivityRewardDisplayView::SetTest()
{
    auto notice = lblNotice.Get();
    if (!notice || !vo || !vo->info)
        return;
    const int32_t num = vo->isShowLordReward ? vo->event_group_access_point : vo->info->access_leadboard;
    const std::string text = ZR::Translate("event.tab.view.leader.reward.desc", { { "num", ExtraMethods::FormatWithComma(num) } });
    if (!LanguageManager::isGameLangRTL()) {
        notice->SetText("[242217FF]" + text + "[-]");
        return;
    }
    notice->SetRtlConvert(false);
    notice->SetText("[242217FF]" + ZRRTL::MultilineConvert(notice, text, notice->Width(), nullptr, 3, false));
}

std::shared_ptr<IListItem> ActivityRewardDisplayView::ItemForRowAtIndexPath(ZRListView& l, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ActivityRewardDisplayItem>(l.DequeueReusableItem(std::string(ActivityRewardDisplayItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = itemTemplate.Get();
        row = tmpl ? l.CreateNewItem(tmpl) : nullptr;
    }
    if (row)
        row->SetData(std::any(list[static_cast<size_t>(index)]));
    return row;
}

int ActivityRewardDisplayView::GetTotalNum(ZRListView&) const { return static_cast<int>(list.size()); }

float ActivityRewardDisplayView::GetHeight(ZRListView&, int index) const
{
    auto tmpl = itemTemplate.Get();
    if (!tmpl || index < 0 || static_cast<size_t>(index) >= list.size())
        return 0;
    return tmpl->getHeight(list[static_cast<size_t>(index)]);
}

void ActivityRewardDisplayView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblNotice);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void ActivityRewardDisplayViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("event.rewardlist.name"));
    auto view = m_view.lock();
    if (!view)
        return;
    if (const auto* page = std::any_cast<ZRView::PaymentDataPtr>(&data)) {
        view->UpdateList(*page);
        return;
    }
    const auto* views = std::any_cast<std::vector<ZRView::Activity_PaymentRewardViewVO>>(&data);
    view->UpdateList(views ? *views : std::vector<ZRView::Activity_PaymentRewardViewVO> {});
}

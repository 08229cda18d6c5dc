#include "game/events/activity/ActivityAllianceView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityAllianceView, ActivityAllianceViewMediator>();

}

void ActivityAllianceItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    if (const auto* vo = std::any_cast<ZRView::Activity_PaymentAlliancePointVO>(&value))
        SetData(*vo);
}

void ActivityAllianceItem::SetData(const ZRView::Activity_PaymentAlliancePointVO& vo)
{
    ViewEvents::SetText(lblName, vo.player_name.Markup());
    ViewEvents::SetText(lblPoint, ExtraMethods::FormatWithComma(vo.point));
    const engine::Weak<engine::UITexture> target(ico);
    PlayerProxy::loadIconTexture(vo.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get())
            t->SetMainTexture(std::move(texture));
    });
    const bool medal = vo.order >= 1 && vo.order <= 3;
    ViewEvents::SetActive(rank, medal);
    ViewEvents::SetActive(lblRank, !medal);
    if (medal) {
        if (auto r = rank.Get())
            r->SetSpriteName("rank_" + std::to_string(vo.order));
    } else {
        ViewEvents::SetText(lblRank, ExtraMethods::FormatWithComma(vo.order));
    }
}

void ActivityAllianceItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblPoint);
    map.Remap(lblRank);
    map.Remap(rank);
    map.Remap(ico);
}

void ActivityAllianceView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    ViewEvents::SetText(lblDesc, ZR::Translate("event.tab.view.alliance.reward.desc"));
    auto l = listView.Get();
    if (!l)
        return;
    l->Init();
    const engine::Weak<ActivityAllianceView> self(std::static_pointer_cast<ActivityAllianceView>(shared_from_this()));
    l->numOfRows = [self](ZRListView& lv) { auto me = self.Get(); return me ? me->GetTotalNum(lv) : 0; };
    l->itemForRowAtIndexPath = [self](ZRListView& lv, int i) -> std::shared_ptr<IListItem> {
        auto me = self.Get();
        return me ? me->ItemForRowAtIndexPath(lv, i) : nullptr;
    };
}

void ActivityAllianceView::UpdateList(const std::vector<ZRView::Activity_PaymentAlliancePointVO>& list)
{
    point_list = list;
    if (auto l = listView.Get())
        l->ReloadData();
}

std::shared_ptr<IListItem> ActivityAllianceView::ItemForRowAtIndexPath(ZRListView& l, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= point_list.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ActivityAllianceItem>(l.DequeueReusableItem(std::string(ActivityAllianceItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = itemTemplate.Get();
        row = tmpl ? l.CreateNewItem(tmpl) : nullptr;
    }
    if (row)
        row->SetData(std::any(point_list[static_cast<size_t>(index)]));
    return row;
}

int ActivityAllianceView::GetTotalNum(ZRListView&) const { return static_cast<int>(point_list.size()); }

void ActivityAllianceView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(lblDesc);
    map.Remap(itemTemplate);
}

void ActivityAllianceViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("event.tab.view.alliance.pointlist"));
    auto view = m_view.lock();
    if (!view)
        return;
    const auto* list = std::any_cast<std::vector<ZRView::Activity_PaymentAlliancePointVO>>(&data);
    view->UpdateList(list ? *list : std::vector<ZRView::Activity_PaymentAlliancePointVO> {});
}

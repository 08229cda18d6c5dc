#include "game/events/activity/ActivityTabEventView.h"
#include "core/reward/StageProgress.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/events/activity/ActivityEventRows.h"
#include "game/events/activity/ActivityRows.h"
#include "game/events/activity/StageProgressUI.h"
#include "game/items/ItemVO.h"
#include "game/items/ObtainViewVO.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>

using ViewEvents::SetActive;
using ViewEvents::SetText;

namespace {

constexpr engine::Vector3 HELP_AT { 300, -190, 0 };

void MoveY(engine::SceneObject* o, float y)
{
    if (o)
        o->SetLocalPosition({ o->LocalPosition().x, y, 0 });
}

template <typename T>
engine::SceneObject* ObjectOf(const engine::Weak<T>& part)
{
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        return part.Get().get();
    else
        return part.Get() ? part.Get()->Object() : nullptr;
}

template <typename T>
float LocalY(const engine::Weak<T>& part)
{
    auto* o = ObjectOf(part);
    return o ? o->LocalPosition().y : 0;
}

void SetHeight(const engine::Weak<engine::UISprite>& sprite, int32_t height)
{
    if (auto s = sprite.Get())
        s->SetHeight(height);
}

float CellHeight(const engine::Weak<engine::UIGrid>& grid)
{
    auto g = grid.Get();
    return g ? g->CellHeight : 0;
}

// The first tier's item rewards in grid from the template; the grid's height in cells.
int32_t FillRewards(const engine::Weak<engine::UIGrid>& grid, const engine::Weak<ActivityLeaderRewardItem>& tmpl, const std::vector<ZRView::RewardArrays>& tiers)
{
    auto g = grid.Get();
    if (!g || !g->Object())
        return 0;
    static const ZRView::RewardArrays none;
    const auto& rewards = tiers.empty() ? none : tiers.front();
    auto t = tmpl.Get();
    const auto rows = ActivityRows::ByIndex(*g->Object(), t ? t->Object() : nullptr, rewards.size());
    for (size_t j = 0; j < rows.size(); ++j) {
        ActivityRows::ItemCount item;
        auto row = rows[j] ? rows[j]->GetComponent<ActivityLeaderRewardItem>() : nullptr;
        if (row && ActivityRows::ItemOf(rewards[j], item))
            row->SetData(item.id, item.count);
    }
    g->Reposition();
    return static_cast<int32_t>(static_cast<float>(rewards.size()) * g->CellHeight);
}

}

void ActivityTabEventView::Awake()
{
    const std::string checkMore = ZR::Translate("common.checkmore.reward");
    const std::string tips = ZR::Translate("event.tab.view.tips");
    const std::string descTitle = ZR::Translate("event.tab.view.leader.reward.desc.title");
    SetText(first_lblTimeName, ZR::Translate("event.tab.view.point.time.remaining"));
    SetText(second_lblTitle, ZR::Translate("event.tab.view.getpoint.title"));
    SetText(second_lblDesc, ZR::Translate("event.tab.view.getpoint.desc"));
    SetText(second_title_name, ZR::Translate("event.tab.view.getpoint.title.requirement"));
    SetText(second_title_point, ZR::Translate("event.tab.view.getpoint.title.point"));
    SetText(fourth_lblTitle, ZR::Translate("event.tab.view.leader.reward.title"));
    SetText(fourth_lblDescTitle, descTitle);
    SetText(fourth_lblTips, tips);
    SetText(fourth_lblCheckMore, checkMore);
    SetActive(fifth, true);
    SetText(fifth_lblTitle, ZR::Translate("event.tab.view.alliance.reward.title"));
    SetText(fifth_lblDesc, ZR::Translate("event.tab.view.alliance.reward.desc"));
    SetText(fifth_lblCheckMore, checkMore);
    SetText(fifth_lblTips, tips);
    SetText(six_pointname, ZR::Translate("event.tab.total.point") + ":");
    SetText(six_title, ZR::Translate("event.tab.view.strongest.lord.reward.title"));
    SetText(six_lblCheckMore, checkMore);
    SetText(six_lblDescTitle, descTitle);

    const engine::Weak<ActivityTabEventView> self(std::static_pointer_cast<ActivityTabEventView>(shared_from_this()));
    if (auto s = shadow.Get()) {
        s->GetTopItemY = [self] { auto me = self.Get(); return me ? me->GetTopItemY() : 0.f; };
        s->GetBottomItemY = [self] { auto me = self.Get(); return me ? me->GetBottomItemY() : 0.f; };
        s->GetBottomItemHeight = [self] { auto me = self.Get(); return me ? me->GetBottomItemHeight() : 0.f; };
    }
    if (auto* o = Object()) {
        UIHelpContent::CopyUnder(*o, helpContent, HELP_AT);
        if (auto help = helpContent.Get())
            help->SetAttr(ZR::Translate("common.event"), ZR::Translate("event.help.content"), [self] {
                auto me = self.Get();
                if (!me)
                    return;
                SetActive(me->lblHelp, true);
                if (auto h = me->helpContent.Get())
                    h->Hide();
            }, false);
    }
}

float ActivityTabEventView::GetTopItemY() { return LocalY(content); }
float ActivityTabEventView::GetBottomItemY() { return LocalY(content); }

float ActivityTabEventView::GetBottomItemHeight()
{
    auto o = content.Get();
    auto box = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Size().y : 0;
}

void ActivityTabEventView::OnClickHelp()
{
    SetActive(lblHelp, false);
    auto help = helpContent.Get();
    if (!help)
        return;
    const bool cross = vo && vo->info && vo->info->isCross();
    SetText(help->lblDesc, ZR::Translate(cross ? "event.kvk.help.content" : "event.help.content"));
    help->Show();
}

void ActivityTabEventView::Show(const ZRView::PaymentDataPtr& data)
{
    vo = data;
    if (!vo || !vo->info)
        return;
    const auto& a = *vo->info;
    ShowTop();
    if (a.isGroupActivity()) {
        SetActive(six, true);
        SetActive(fifth, false);
        SetActive(crossbody, false);
        SetActive(fourth_line, true);
        SetText(six_lblStage, ZR::Translate("event.tab.stage", { { "now", std::to_string(a.cur_order) }, { "total", std::to_string(a.event_count) } }));
        SetText(six_point, ExtraMethods::FormatWithComma(vo->event_group_point));
        ShowEarnPoints();
        ShowBestRank();
        ShowStrongestLord();
    } else if (a.event_type == 2) {
        SetActive(six, false);
        SetActive(crossbody, false);
        SetActive(fifth, true);
        SetActive(fourth_line, true);
        ShowEarnPoints();
        ShowBestRank();
        ShowParticipants();
    } else if (a.isCross()) {
        SetActive(crossbody, true);
        SetActive(fifth, false);
        SetActive(six, false);
        SetActive(fourth_line, false);
        ShowKingdoms();
        ShowEarnPoints();
        ShowBestRank();
    } else {
        ShowEarnPoints();
        ShowBestRank();
        SetActive(crossbody, false);
        SetActive(fifth, false);
        SetActive(six, false);
        SetActive(fourth_line, false);
    }
    const int32_t type = a.event_type;
    SetText(first_lblPointName, type == 1 || type == 3 ? ZR::Translate("event.tab.point") + ":"
            : type == 2                              ? ZR::Translate("event.tab.alliancepoint") + ":"
                                                     : std::string());
    ResizeScroll();
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

void ActivityTabEventView::ShowTop()
{
    const auto& a = *vo->info;
    UpdateTime();
    CancelInvoke("UpdateTime");
    InvokeRepeating("UpdateTime", 0, 1);
    SetText(first_lblPoint, ExtraMethods::FormatWithComma(a.event_point));
    if (auto slider = m_slider.Get())
        slider->InitProgress(a.requirement, a.event_point);
    if (auto marker = limitPoint.Get(); marker && marker->Object()) {
        const float s = Utils::calculateStage(a.requirement, a.access_leadboard);
        marker->Object()->SetLocalPosition({ s * BAR_LENGTH + BAR_ORIGIN, MARKER_Y, 0 });
    }
    SetText(lblDifficultly, ZR::Translate("event.difficulty." + std::to_string(a.difficullty)));
    for (const auto& s : star)
        SetActive(s, false);
    const size_t shown = static_cast<size_t>(std::clamp(a.difficullty, 0, static_cast<int32_t>(STARS)));
    for (size_t i = 0; i < shown; ++i)
        SetActive(star[i], true);
}

void ActivityTabEventView::ShowKingdoms()
{
    SetText(lblCrosstitle, ZR::Translate("event.tab.view.kvk.title"));
    auto grid = gridKvk.Get();
    auto* gridObject = grid ? grid->Object() : nullptr;
    if (!gridObject)
        return;
    const auto& list = vo->kvklist;
    std::vector<std::shared_ptr<ActivityKVKItem>> rows;
    for (const auto& child : gridObject->Children())
        if (auto row = child->GetComponent<ActivityKVKItem>())
            rows.push_back(row);
    if (rows.size() < list.size()) {
        auto tmpl = kvkItemTemp.Get();
        for (size_t i = rows.size(); tmpl && tmpl->Object() && i < list.size(); ++i) {
            auto o = engine::SceneObject::Instantiate(*tmpl->Object(), gridObject->shared_from_this());
            ExtraMethods::Reset(o.get());
            o->SetActive(true);
            rows.push_back(o->GetComponent<ActivityKVKItem>());
        }
        grid->Reposition();
    } else if (rows.size() > list.size()) {
        for (size_t i = list.size(); i < rows.size(); ++i) {
            auto o = rows[i]->ObjectPtr();
            o->SetParent(gridObject->ParentPtr());
            o->SetActive(false);
            engine::SceneObject::Destroy(o);
        }
        rows.resize(list.size());
        grid->Reposition();
    }
    int32_t maxPoint = 0;
    for (const auto& k : list)
        maxPoint = std::max(maxPoint, k.event_point);
    const auto count = static_cast<int32_t>(list.size());
    for (size_t i = 0; i < rows.size() && i < list.size(); ++i)
        if (rows[i])
            rows[i]->SetData(list[i], maxPoint, static_cast<int32_t>(i), count);
    const int32_t bg = static_cast<int32_t>(grid->CellHeight * static_cast<float>(count)) + 72;
    SetHeight(spKvkBG, bg);
    if (auto body = crossbody.Get()) {
        auto first = body->Find("first");
        auto secondChild = body->Find("second");
        if (first && secondChild)
            secondChild->SetLocalPosition({ secondChild->LocalPosition().x, first->LocalPosition().y - static_cast<float>(bg) - 30, secondChild->LocalPosition().z });
    }
    SetText(lblCrossdesctitle, ZR::Translate("common.winning.kingdom"));
    SetText(lblCrossDesc, ZR::Translate("common.winning.kingdom.desc"));
    crossHeight = bg + 237;
}

void ActivityTabEventView::ShowEarnPoints()
{
    const bool cross = vo->info->isCross();
    if (auto o = second.Get())
        o->SetLocalPosition({ 0, cross ? static_cast<float>(-30 - crossHeight) : 0.f, 0 });
    auto grid = second_list.Get();
    if (grid && grid->Object()) {
        auto tmpl = point_Item.Get();
        const auto rows = ActivityRows::ByIndex(*grid->Object(), tmpl ? tmpl->Object() : nullptr, vo->demande.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            auto row = rows[k] ? rows[k]->GetComponent<ActivityPointItem>() : nullptr;
            const auto& d = vo->demande[k];
            if (row)
                row->SetData(d.desc(), ExtraMethods::FormatWithComma(d.point), d.cur_point, d.max_point);
        }
        grid->Reposition();
    }
    const auto h = static_cast<int32_t>(CellHeight(second_list) * static_cast<float>(vo->demande.size()));
    SetHeight(second_bg, h + 96);
    SetHeight(second_border, h + 100);
    MoveY(second_line.Get().get(), static_cast<float>(-h - 110));
    const int32_t doubles = vo->info->doubles;
    SetActive(doubleImage, doubles > 0);
    if (doubles > 0)
        SetText(lblDouble, "x" + std::to_string(doubles));
}

int32_t ActivityTabEventView::SecondBottom() const
{
    return static_cast<int32_t>(LocalY(second)) + static_cast<int32_t>(LocalY(second_line)) - adjust_height;
}

int32_t ActivityTabEventView::FourthBottom() const
{
    return static_cast<int32_t>(LocalY(fourth)) + static_cast<int32_t>(LocalY(fourth_line)) - adjust_height;
}

void ActivityTabEventView::ShowBestRank()
{
    MoveY(fourth.Get().get(), static_cast<float>(SecondBottom()));
    const int32_t h = FillRewards(fourth_list, leader_reward_item, vo->orderRewardGDSList());
    SetHeight(fourth_bg, h + 125);
    SetHeight(fourth_border, h + 129);
    MoveY(ObjectOf(fourth_lblTips), static_cast<float>(-h - 155));
    MoveY(ObjectOf(fourth_check_more), static_cast<float>(-h - 152));
    MoveY(fourth_line.Get().get(), static_cast<float>(-h - 220));
}

void ActivityTabEventView::ShowStrongestLord()
{
    MoveY(six.Get().get(), static_cast<float>(FourthBottom() + 20));
    const int32_t h = FillRewards(six_list, leader_reward_item, vo->lordRewardGDSList());
    SetHeight(six_bg, h + 125);
    SetHeight(six_border, h + 129);
    MoveY(ObjectOf(six_check_more), static_cast<float>(-h - 230));
}

void ActivityTabEventView::ShowParticipants()
{
    MoveY(fifth.Get().get(), static_cast<float>(FourthBottom()));
    for (const auto& row : participateList)
        if (auto r = row.Get())
            r->SetData(nullptr);
    const size_t n = std::min(vo->alliance_points.size(), PARTICIPANTS);
    for (size_t i = 0; i < n; ++i)
        if (auto r = participateList[i].Get())
            r->SetData(&vo->alliance_points[i]);
}

void ActivityTabEventView::ResizeScroll()
{
    const auto& a = *vo->info;
    float end = 0;
    if (a.isGroupActivity())
        end = std::abs(LocalY(six) + LocalY(six_check_more)) + 60;
    else if (a.event_type == 2)
        end = std::abs(LocalY(fifth)) + 380;
    else
        end = std::abs(LocalY(fourth) + LocalY(fourth_check_more)) + 60;
    if (auto box = box_collider.Get()) {
        const auto size = box->Size();
        box->SetSize({ size.x, end, size.z });
        const auto centre = box->Center();
        box->SetCenter({ centre.x, -end / 2, centre.z });
    }
}

void ActivityTabEventView::ResetScrollPos()
{
    if (auto sv = scrollView.Get())
        sv->ResetPosition();
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

void ActivityTabEventView::UpdateTime()
{
    auto label = first_lblTime.Get();
    if (label && vo && vo->info)
        ActivityRows::Countdown(*label, *vo->info, ActivityRows::RUNNING_COLOUR);
}

void ActivityTabEventView::OnClickGift(const std::any& target)
{
    if (!vo)
        return;
    const engine::SceneObject* object = nullptr;
    if (const auto* o = std::any_cast<std::shared_ptr<engine::SceneObject>>(&target))
        object = o->get();
    else if (const auto* c = std::any_cast<std::shared_ptr<engine::Component>>(&target); c && *c)
        object = (*c)->Object();
    if (!object)
        return;
    const auto tier = ParseIdText(object->Name());
    const auto& tiers = vo->rewardGDSList();
    if (!tier || *tier < 0 || static_cast<size_t>(*tier) >= tiers.size())
        return;
    std::vector<ItemPtr> items;
    for (const auto& reward : tiers[static_cast<size_t>(*tier)]) {
        ActivityRows::ItemCount item;
        if (ActivityRows::ItemOf(reward, item))
            items.push_back(std::make_shared<ZRClient::ItemVO>(item.id, item.count));
    }
    auto data = std::make_shared<ZRView::ObtainViewVO>(std::move(items), true, true, false, nullptr, nullptr, ZR::Translate("common.reward"), "");
    ZRFrameManager::Open("obtain_dialog", "obtain_content", data, "transformwindow");
}

void ActivityTabEventView::OnFourthClick()
{
    if (!vo)
        return;
    vo->isShowLordReward = false;
    if (auto* o = Object())
        o->SendMessageUpwards("CheckMore", std::any(vo));
}

void ActivityTabEventView::OnSixClick()
{
    if (!vo)
        return;
    vo->isShowLordReward = true;
    if (auto* o = Object())
        o->SendMessageUpwards("CheckMore", std::any(vo));
}

void ActivityTabEventView::OnFifthClick()
{
    if (!vo || vo->alliance_points.empty())
        return;
    if (auto* o = Object())
        o->SendMessageUpwards("CheckAlliance", std::any(vo->alliance_points));
}

const engine::MethodTable& ActivityTabEventView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityTabEventView>(Component::Methods(),
        { { "UpdateTime", &ActivityTabEventView::UpdateTime }, { "OnClickHelp", &ActivityTabEventView::OnClickHelp },
            { "OnClickGift", &ActivityTabEventView::OnClickGift }, { "OnFourthClick", &ActivityTabEventView::OnFourthClick },
            { "OnSixClick", &ActivityTabEventView::OnSixClick }, { "OnFifthClick", &ActivityTabEventView::OnFifthClick } });
    return t;
}

void ActivityTabEventView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(scrollView);
    map.Remap(shadow);
    map.Remap(box_collider);
    map.Remap(content);
    map.Remap(helpContent);
    map.Remap(lblHelp);
    for (auto* l : { &first_lblTimeName, &first_lblTime, &first_lblPointName, &first_lblPoint, &first_lblDesc, &lblDifficultly, &lblCrosstitle,
             &lblCrossdesctitle, &lblCrossDesc, &second_lblTitle, &second_lblDesc, &second_title_name, &second_title_point, &lblDouble,
             &fourth_lblTitle, &fourth_lblDescTitle, &fourth_lblDesc, &fourth_lblCheckMore, &fourth_lblTips, &fifth_lblTitle, &fifth_lblDesc,
             &fifth_lblTips, &fifth_lblCheckMore, &six_lblStage, &six_pointname, &six_point, &six_title, &six_lblDescTitle, &six_lblCheckMore })
        map.Remap(*l);
    map.Remap(m_slider);
    for (auto* s : { &limitPoint, &spKvkBG, &second_bg, &second_border, &fourth_bg, &fourth_border, &six_bg, &six_border })
        map.Remap(*s);
    for (auto& s : star)
        map.Remap(s);
    for (auto* o : { &crossbody, &second, &second_line, &doubleImage, &fourth, &fourth_line, &fifth, &fifth_empty, &six })
        map.Remap(*o);
    for (auto* g : { &gridKvk, &second_list, &fourth_list, &six_list })
        map.Remap(*g);
    for (auto* b : { &fourth_check_more, &fifth_check_more, &six_check_more })
        map.Remap(*b);
    map.Remap(kvkItemTemp);
    map.Remap(point_Item);
    map.Remap(leader_reward_item);
    for (auto& p : participateList)
        map.Remap(p);
}

/*
 * Shows the groups stationed in the city as cards in two columns and passes requests to send them
 * home on to the network. The mediator sets the view up, asks for the list and hands the view its
 * recall handler; the view keeps the groups in reinforceList and matches itemList to it by
 * position, so card i shows group i. A card reports clicks by messages sent up the object tree,
 * which reach adjusPosition and OnReCall through the method table. A recall request leaves the
 * list alone: a card goes only when RecallPlayer or a new list changes reinforceList.
 */
#include "game/alliance/EmbassyView.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildingProxy.h"
#include "game/city/Worker.h"
#include "game/property/PropertyProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>
#include <utility>

namespace {
// Initialised at program start, which registers the view together with its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<EmbassyView, EmbassyViewMediator>();
}

// The names are the ones cards send upwards and the send-all button is bound to; they must match
// those strings letter for letter, odd spelling included.
const engine::MethodTable& EmbassyView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EmbassyView>(ZRContent::Methods(),
        { { "adjusPosition", &EmbassyView::adjusPosition }, { "OnReCall", &EmbassyView::OnReCall }, { "OnSendAll", &EmbassyView::OnSendAll } });
    return table;
}

void EmbassyView::Awake() { (void)registered; }

void EmbassyView::Init()
{
    ViewEvents::SetText(lblSendAll, ZR::Translate("embassy.send.back.all"));
    ViewEvents::SetText(lblEmpty, ZR::Translate("dialog.empty.embassy"));
    UpdateEmptyState();
    UpdateTotal();
    // The shadow asks for the cards' positions through these callbacks. They hold the view weakly,
    // so they don't keep it alive, and answer 0 when there are no cards.
    if (auto s = shadow.Get()) {
        engine::Weak<EmbassyView> self(std::static_pointer_cast<EmbassyView>(shared_from_this()));
        const auto card = [self](bool last) -> std::shared_ptr<EmbassyViewItem> {
            auto view = self.Get();
            if (!view || view->itemList.empty())
                return nullptr;
            return (last ? view->itemList.back() : view->itemList.front()).Get();
        };
        s->GetTopItemY = [card] {
            auto c = card(false);
            return c && c->Object() ? c->Object()->LocalPosition().y : 0.0f;
        };
        s->GetBottomItemY = [card] {
            auto c = card(true);
            return c && c->Object() ? c->Object()->LocalPosition().y : 0.0f;
        };
        s->GetBottomItemHeight = [card] {
            auto c = card(true);
            return c ? c->StepHeight() : 0.0f;
        };
    }
    // UpdateEmptyState has just shown the tip, since no group is known yet; it stays hidden until
    // the first list is applied.
    ViewEvents::SetActive(tipSprite, false);
}

void EmbassyView::UpdateReinforceList(std::vector<ZRClient::EmbassyReinforcePtr> list)
{
    // Everything below dereferences the entries without a check, so no null may enter
    // reinforceList.
    std::erase(list, nullptr);
    reinforceList = std::move(list);
    UpdateScrollView();
}

void EmbassyView::RecallPlayer(int64_t jobId)
{
    const auto at = std::find_if(reinforceList.begin(), reinforceList.end(), [&](const auto& vo) { return vo->job_id == jobId; });
    if (at == reinforceList.end())
        return;
    reinforceList.erase(at);
    if (auto scroll = scrollView.Get())
        scroll->ResetPosition();
    UpdateScrollView();
}

// Reuses cards before making or destroying them: with 3 cards and 5 groups, three are refreshed
// and two cloned; with 5 cards and 2 groups, the last three are destroyed.
void EmbassyView::UpdateScrollView()
{
    // Cards destroyed elsewhere go first; the loop below uses the remaining ones without a null
    // check.
    std::erase_if(itemList, [](const auto& weak) { return !weak.Get(); });
    for (size_t i = 0; i < reinforceList.size(); ++i) {
        if (i < itemList.size()) {
            itemList[i].Get()->Refresh(reinforceList[i]);
            continue;
        }
        auto tmpl = itemTemplate.Get();
        auto parent = content.Get();
        // Without a template or parent no further card can be made; the cards already there are
        // kept and still laid out.
        if (!tmpl || !tmpl->Object() || !parent)
            break;
        auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), parent);
        auto card = copy ? copy->GetComponent<EmbassyViewItem>() : nullptr;
        if (!card)
            break;
        copy->SetActive(true);
        copy->SetLocalScale({ 1, 1, 1 });
        card->Fill(reinforceList[i]);
        itemList.push_back(card);
    }
    while (itemList.size() > reinforceList.size()) {
        if (auto card = itemList.back().Get())
            engine::SceneObject::DestroyImmediate(card->ObjectPtr());
        itemList.pop_back();
    }
    UpdateEmptyState();
    UpdateTotal();
    // Needed even though Refresh asks for a layout itself: Fill doesn't, and cards may have been
    // removed.
    adjusPosition();
}

void EmbassyView::UpdateEmptyState()
{
    const bool empty = reinforceList.empty();
    ViewEvents::SetActive(tipSprite, empty);
    ViewEvents::SetActive(lblEmpty, empty);
    ViewEvents::SetActive(btnSendAll, !empty);
    ViewEvents::SetActive(content, !empty);
}

// The buildings' effect is the base handed to the player's properties; without a PropertyProxy it
// counts alone. The fraction is cut off, not rounded.
int32_t EmbassyView::Capacity()
{
    const float base = BuildingProxy::GetBuildingsEffects(static_cast<int32_t>(BuildingConstants::EMBASSY), PropertyConstants::REINFORCE_TOTAL);
    auto properties = PropertyProxy::Instance();
    return ZR::TruncateToInt(properties ? properties->GetProperty1(PropertyConstants::REINFORCE_TOTAL, base) : base);
}

// Counts troops, not groups: groups of 700 and 500 put 1200 in front of the slash.
void EmbassyView::UpdateTotal()
{
    int64_t troops = 0;
    for (const auto& vo : reinforceList)
        troops += vo->TroopNums();
    ViewEvents::SetText(lblTotal,
        ZR::Translate("effect.reinforce_total") + ": " + ExtraMethods::FormatWithComma(troops) + "/" + ExtraMethods::FormatWithComma(Capacity()));
}

// Stacks each column on its own: even cards go left, odd ones right, and y falls by the card's
// LayoutStep. With closed cards of 430 by 200, cards 0 to 3 stand at (0, 0), (430, 0), (0, -200)
// and (430, -200). Opening card 0 pushes down card 2 but leaves card 3 in place.
void EmbassyView::adjusPosition()
{
    std::array<float, 2> columnY { 0, 0 };
    for (size_t i = 0; i < itemList.size(); ++i) {
        auto card = itemList[i].Get();
        if (!card || !card->Object())
            continue;
        // The column follows from the index, so skipping a dead card doesn't shift the others to
        // the opposite side.
        const size_t column = i % 2;
        const auto was = card->Object()->LocalPosition();
        card->Object()->SetLocalPosition({ column == 0 ? 0.0f : card->CELL_WIDTH, columnY[column], was.z });
        columnY[column] -= card->LayoutStep();
    }
    // Comes after the loop because the shadow's callbacks read the positions just set.
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

// Both a card's confirmed send-back and OnSendAll end here. Without a mediator's handler the call
// does nothing.
void EmbassyView::OnReCall(int64_t jobId)
{
    if (OnRecallAllHandle)
        OnRecallAllHandle(jobId);
}

void EmbassyView::OnSendAll()
{
    engine::Weak<EmbassyView> self(std::static_pointer_cast<EmbassyView>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("alert.notice.send.reinforce"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT,
        ZR::Translate("common.confirm"),
        [self] {
            // Runs on confirmation, so the jobs are those listed at that moment, not when the
            // button was pressed; a view closed meanwhile sends nothing.
            auto view = self.Get();
            if (!view)
                return;
            // Collected first: a reply may change the list while the requests go out.
            std::vector<int64_t> jobs;
            for (const auto& vo : view->reinforceList)
                jobs.push_back(vo->job_id);
            for (const auto job : jobs)
                view->OnReCall(job);
        },
        nullptr, "", ZRAlert::ALIGN_CENTER);
}

ZR::MVC::NotificationInterests EmbassyViewMediator::ListNotificationInterests()
{
    return {
        { EmbassyNotification::UPDATE_REINFORCE_LIST,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<EmbassyNotification>(n);
                if (auto view = View(); view && note)
                    view->UpdateReinforceList(note->reinforceList);
            } },
        { EmbassyNotification::REQUEST_REINFORCE_LIST, [this](const ZR::MVC::NotificationPtr&) { RequestList(); } },
        { EmbassyNotification::RECALL_PLAYER_REINFORCE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<EmbassyNotification>(n);
                if (auto view = View(); view && note)
                    view->RecallPlayer(note->JobID);
            } },
    };
}

void EmbassyViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // Inside the lambda the name means the mediator's static method, not the view's field. Nothing
    // is captured, so the handler doesn't depend on the mediator's lifetime.
    if (auto view = View())
        view->OnRecallAllHandle = [](int64_t jobId) { OnRecallAllHandle(jobId); };
}

// Clears the handler before the base class finishes, so a view that outlives its mediator sends no
// more recalls.
void EmbassyViewMediator::OnRemove()
{
    if (auto view = View())
        view->OnRecallAllHandle = nullptr;
    ZRContentMediator::OnRemove();
}

void EmbassyViewMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("common.reinforcements"));
    auto view = View();
    if (!view)
        return;
    // Init comes before the request, so the texts and the shadow's callbacks are in place when a
    // list arrives.
    view->Init();
    RequestList();
}

void EmbassyViewMediator::RequestList()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    // The busy indicator is tied to the scroll view when there is one; the request goes out either
    // way.
    if (auto view = View())
        if (auto scroll = view->scrollView.Get())
            busy->trigger = scroll->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    net->RequestGetReinforceList(std::move(busy));
}

void EmbassyViewMediator::OnRecallAllHandle(int64_t jobId)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The Worker serves only to carry the job's id; its other fields keep their defaults.
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = jobId;
    net->OnMarchCallBack(job, 0, 0, 0, [] { });
}

/*
 * Shows the alliance research board: total levels, the recommended research and the running job
 * with its countdown. The mediator calls initData on creation and at each worker start, progress
 * or finish notice. initData fetches the busy worker, which the timer and the details button then
 * share. While a job counts, UpdateTimeLeft runs once a second and stops itself when the time is
 * up. Clicks open a group's list or one research's details in the same window.
 */
#include "game/alliance/AllianceResearchBoardView.h"
#include "content/LanguageManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceResearchListView.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceResearchWorker.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceResearchBoardView, AllianceResearchBoardViewMediator>();

// Used for the method table and the timer calls alike, so the name the timer is started with is
// the one the table holds.
constexpr const char* UPDATE_TIME_LEFT = "UpdateTimeLeft";

float WidthOf(engine::SceneObject* o)
{
    // A missing object or one without a widget has width 0. The conversion to float keeps the
    // halves in the row layout exact.
    auto w = o ? o->GetComponent<engine::UIWidget>() : nullptr;
    return w ? static_cast<float>(w->Width()) : 0.f;
}

}

const engine::MethodTable& AllianceResearchBoardView::Methods() const
{
    // Built once and shared by all boards, on top of the base class's table. The timer names its
    // method by text, so UpdateTimeLeft needs its entry here.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceResearchBoardView>(ZRContent::Methods(), {
        { UPDATE_TIME_LEFT, &AllianceResearchBoardView::UpdateTimeLeft },
        { "onProductionClick", &AllianceResearchBoardView::onProductionClick },
        { "onBattleClick", &AllianceResearchBoardView::onBattleClick },
        { "onOtherClick", &AllianceResearchBoardView::onOtherClick },
        { "onDetailsClick", &AllianceResearchBoardView::onDetailsClick },
        { "onClickToRecommend", &AllianceResearchBoardView::onClickToRecommend },
        { "OnClickHelp", &AllianceResearchBoardView::OnClickHelp },
    });
    return t;
}

void AllianceResearchBoardView::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. The worker is not in these lists because
    // initData fetches it afresh.
    ZRContent::RemapReferences(map);
    for (auto* l : { &lblProduction, &lblBattle, &lblOther, &lblTotal, &lblTotalValue, &lblCurrent, &lblCurrentValue, &lblDesc, &lblTime, &lblDetails })
        map.Remap(*l);
    for (auto* o : { &workerGroup, &effects, &goRecommend })
        map.Remap(*o);
    map.Remap(progressBar);
    map.Remap(helpContent);
    map.Remap(btnHelp);
}

void AllianceResearchBoardView::Awake()
{
    (void)registered;
    // Fixed texts are set once here; the values beside them change and are written by initData.
    ViewEvents::SetText(lblProduction, ZR::Translate("common.production"));
    ViewEvents::SetText(lblBattle, ZR::Translate("common.battle"));
    ViewEvents::SetText(lblOther, ZR::Translate("common.other"));
    ViewEvents::SetText(lblDetails, ZR::Translate("common.details"));
    ViewEvents::SetText(lblTotal, ZR::Translate("common.research.alliance.total") + ": ");
    ViewEvents::SetText(lblCurrent, "   " + ZR::Translate("common.research.alliance.current") + ": ");
    if (auto* o = Object()) {
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
        if (LanguageManager::isGameLangRTL())
            if (auto bg = o->Find("researchbg"))
                bg->SetActive(false);
    }
    UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("common.alliance_research"), ZR::Translate("research.alliance.board_help.content"));
}

// Without a name this cancels all of the view's repeating calls, so no tick reaches a destroyed
// board.
void AllianceResearchBoardView::OnDestroy() { CancelInvoke(); }

// The order guards the pointers: worker is tested before it is used. True also means that
// allianceResearchWorker is set, which initData and UpdateTimeLeft rely on when they read it.
bool AllianceResearchBoardView::JobCounts() const { return worker && worker->Lefttime() > 0 && worker->allianceResearchWorker; }

void AllianceResearchBoardView::initData()
{
    auto city = CityProxy::Instance();
    // Replaced at each refresh, and null when no alliance research worker is busy.
    worker = city ? city->GetBusyWorker(WorkerType::ALLIANCE_RESEARCH) : nullptr;
    auto proxy = AllianceResearchProxy::Instance();
    // Ids start at 1, so 0 stands for no recommendation, also when there is no proxy.
    const int32_t recommended = proxy ? proxy->getRecommendID() : 0;
    ViewEvents::SetText(lblTotalValue, std::to_string(proxy ? proxy->getTotalLevels() : 0));
    ViewEvents::SetText(lblCurrentValue, recommended < 1 || !proxy ? ZR::Translate("common.none") : proxy->getResearchName(recommended));

    // The four labels in a row from the background's left edge.
    auto total = lblTotal.Get();
    auto* bg = total && total->Object()->Parent() ? total->Object()->Parent()->Find("bg").get() : nullptr;
    if (total && bg) {
        const auto at = total->ObjectPtr()->LocalPosition();
        // Positions are centres, so this puts the first label's left edge 38 units inside the
        // background. With a background at 0 and 600 wide and a label 100 wide, x is (100 - 600) /
        // 2 + 38 = -212, and the label spans -262 to -162.
        float x = bg->LocalPosition().x + (WidthOf(total->Object()) - WidthOf(bg)) / 2 + 38;
        engine::SceneObject* previous = nullptr;
        for (const auto* part : { &lblTotal, &lblTotalValue, &lblCurrent, &lblCurrentValue }) {
            auto label = part->Get();
            if (!label)
                continue;
            // Two neighbours touch when their centres are half of both widths apart: after a label
            // 100 wide, one 60 wide moves 80 on, from -212 to -132. A missing label is skipped and
            // leaves no gap, because previous stays at the last one placed.
            if (previous)
                x += (WidthOf(previous) + WidthOf(label->Object())) / 2;
            label->ObjectPtr()->SetLocalPosition({ x, at.y, at.z });
            previous = label->Object();
        }
    }

    auto marker = goRecommend.Get();
    if (marker) {
        marker->SetActive(recommended >= 1);
        if (recommended >= 1) {
            // Group 2 marks battle, 3 marks other, and any other value falls to production. The
            // marker goes 75 units left of that label's parent and keeps its height.
            const int32_t group = AllianceResearchProxy::getResearchType(recommended);
            const auto& label = group == 2 ? lblBattle : group == 3 ? lblOther : lblProduction;
            if (auto l = label.Get(); l && l->Object()->Parent()) {
                auto at = marker->LocalPosition();
                marker->SetLocalPosition({ l->Object()->Parent()->LocalPosition().x - 75, at.y, at.z });
            }
        }
    }

    if (JobCounts()) {
        ViewEvents::SetActive(workerGroup, true);
        if (auto holder = effects.Get()) {
            // The effect objects are named after the group number, so a job of group 2 shows the
            // child called "2" and hides its siblings.
            const std::string group = std::to_string(AllianceResearchProxy::getResearchType(worker->allianceResearchWorker->r_id));
            for (const auto& child : holder->Children())
                child->SetActive(child->Name() == group);
        }
        // initData runs again at each worker notice; the test keeps a timer that is already
        // running from being started a second time. The start delay of 0 lets the first tick fill
        // in the name and time.
        if (!IsInvoking(UPDATE_TIME_LEFT))
            InvokeRepeating(UPDATE_TIME_LEFT, 0, 1);
    } else {
        ViewEvents::SetActive(workerGroup, false);
        CancelInvoke(UPDATE_TIME_LEFT);
    }
}

void AllianceResearchBoardView::UpdateTimeLeft()
{
    // The job can run out between two notices, so each tick checks it again before reading the
    // worker.
    if (!JobCounts()) {
        CancelInvoke(UPDATE_TIME_LEFT);
        ViewEvents::SetActive(workerGroup, false);
        return;
    }
    auto proxy = AllianceResearchProxy::Instance();
    ViewEvents::SetText(lblDesc, proxy ? proxy->getResearchName(worker->allianceResearchWorker->r_id) : std::string());
    ViewEvents::SetText(lblTime, Formatter::FormatTime(worker->Lefttime(), false));
    if (auto bar = progressBar.Get())
        bar->SetValue(worker->percent());
}

void AllianceResearchBoardView::OpenGroup(int32_t group)
{
    if (auto frame = window.Get())
        frame->ShowContent(std::string(AllianceResearchListView::CONTENT_ID), std::any(group));
}

void AllianceResearchBoardView::OpenDetail(int32_t id, int32_t level)
{
    // Nothing opens unless both the proxy and the window are there, as the record comes from the
    // one and is shown by the other.
    auto proxy = AllianceResearchProxy::Instance();
    auto frame = window.Get();
    if (proxy && frame)
        frame->ShowContent(std::string(AllianceResearchListView::DETAIL_CONTENT_ID), std::any(proxy->getResearchVO(id, level)));
}

void AllianceResearchBoardView::onDetailsClick()
{
    // The job names the level it leads to, and the page opens at the one before: a job to level 5
    // shows level 4. The time left is not looked at here.
    if (worker && worker->allianceResearchWorker)
        OpenDetail(worker->allianceResearchWorker->r_id, worker->allianceResearchWorker->to_level - 1);
}

void AllianceResearchBoardView::onClickToRecommend()
{
    auto proxy = AllianceResearchProxy::Instance();
    const int32_t id = proxy ? proxy->getRecommendID() : 0;
    // An id of 1 or more can only have come from the proxy, so it needs no test of its own. The
    // recommendation is asked for again at the click, so it may differ from the one last drawn.
    if (id >= 1)
        OpenDetail(id, proxy->getAllianceResearchLevel(id, AllianceResearchProxy::getResearchType(id)));
}

void AllianceResearchBoardView::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

void AllianceResearchBoardViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.alliance_research"));
    Refresh();
}

ZR::MVC::NotificationInterests AllianceResearchBoardViewMediator::ListNotificationInterests()
{
    // All three notices lead to the same full refresh, since initData works out by itself whether
    // a job is running.
    const auto refresh = [this](const ZR::MVC::NotificationPtr&) { Refresh(); };
    return { { DefaultNotication::WORKER_START, refresh }, { DefaultNotication::WORKER_DOING, refresh }, { WorkerNotication::WORKER_FINISH, refresh } };
}

void AllianceResearchBoardViewMediator::Refresh()
{
    // Notices may arrive when there is no view, and are then ignored.
    if (auto view = View())
        view->initData();
}

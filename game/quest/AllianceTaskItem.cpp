/*
 * Drives one timed quest row from its quest record and the city's job of the same kind. The
 * quest's state is worked out afresh on each refresh, once a second, and on each click, so the
 * look and the button's action follow the same tests. A claim goes to the server, then opens the
 * reward panel and holds isAccepting until changeNewData; a record that arrives in between is
 * parked in acceptTempVO. The refresh spin blocks clicks in a similar way through m_spinning.
 * Callbacks hold the row weakly, so one that outlives the row does nothing.
 */
#include "game/quest/AllianceTaskItem.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskRewardType.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <any>

namespace {

template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    if (auto p = w.Get())
        if (auto* o = p->Object())
            o->SetActive(on);
}

template <typename T>
void Alpha(const engine::Weak<T>& w, float a)
{
    if (auto p = w.Get())
        p->SetAlpha(a);
}

// The cell type of a reward entry (kind, id).
TaskRewardType CellType(int32_t kind, int32_t id)
{
    // For kind 2 the id is itself the enumerator's value: (2, 3) gives the type numbered 3, while
    // (2, 7) is out of range and falls back to EXP. Kind 1 is an item whatever its id.
    switch (kind) {
    case 1:
        return TaskRewardType::ITEM;
    case 2:
        return id >= 1 && id <= 6 ? static_cast<TaskRewardType>(id) : TaskRewardType::EXP;
    case 3:
        return id == 1 ? TaskRewardType::ALLIANCE_GIFT : id == 2 ? TaskRewardType::FUND : TaskRewardType::EXP;
    case 4:
        return id == 1 ? TaskRewardType::LOYALTY : TaskRewardType::EXP;
    default:
        return TaskRewardType::EXP;
    }
}

int64_t AllianceId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

// The reward panel's starting colours are saved here because tint overwrites them; a quest not yet
// begun gets them back in updateLefttime.
void AllianceTaskItem::initUI()
{
    TaskExtendItem::initUI();
    if (auto s = rewardBg.Get())
        rewardBgColor = s->GetColor();
    if (auto s = rewardBack.Get())
        rewardBackColor = s->GetColor();
}

ZRClient::WorkerPtr AllianceTaskItem::GetTimeQuestWorker() const
{
    auto city = CityProxy::Instance();
    return city && taskVO ? city->GetTimeQuestWorker(taskVO->Gds.main_type) : nullptr;
}

void AllianceTaskItem::initData(const std::shared_ptr<ZRClient::AllianceTaskVO>& task)
{
    // While a claim plays, the new record only waits. Clearing leavesAfterClaim makes
    // changeNewData load it instead of taking the row out.
    if (isAccepting) {
        acceptTempVO = task;
        leavesAfterClaim = false;
        return;
    }
    taskVO = task;
    data = task;
    measureHeights();
    if (isComplete())
        closeAtOnce();
    if (auto s = ico.Get())
        s->SetSpriteName(TaskProxy::getTimeTaskIcoSpriteName(task));
    if (auto s = icoBorder.Get())
        s->SetSpriteName(std::string(TaskProxy::getTimeTaskBorderSpriteName(task)));
    if (auto label = taskType.Get())
        label->SetText(TaskProxy::getTimeTaskType(task));
    enabledButton();
    // A row can be given data many times, so the old repeat is dropped before a new one starts.
    // The direct call fills the texts at once, as the repeat first fires a second later.
    CancelInvoke("updateLefttime");
    updateLefttime();
    InvokeRepeating("updateLefttime", 1, 1);
    applyExtendStatus();
    fillRewards();
}

// A cell is used up only by an entry that passes the checks, so skipped entries leave no gap. For
// example {2, 3, 500, 1} shows amount 500 with type 3 and id 0, since the id is handed on only for
// items and alliance gifts.
void AllianceTaskItem::fillRewards()
{
    size_t cell = 0;
    if (taskVO)
        for (const auto& entry : taskVO->ApiRewards()) {
            if (cell >= rewardItems.size())
                break;
            // kind, id, amount and a fourth number that must be above 0.
            if (entry.size() < 4 || entry[1] <= 0 || entry[2] <= 0 || entry[3] <= 0)
                continue;
            const TaskRewardType type = CellType(entry[0], entry[1]);
            const bool item = type == TaskRewardType::ITEM || type == TaskRewardType::ALLIANCE_GIFT;
            setRewardData(cell++, entry[2], static_cast<int32_t>(type), item ? entry[1] : 0);
        }
    // Cells past the last entry may still show an earlier quest's rewards, so they are hidden;
    // without a quest that means all of them.
    hideRewardsFrom(cell);
}

// Help is offered only for a special quest with a job, for a player in an alliance, and while
// forHelp is 0. Once forHelp changes, the same button reads and acts as speed-up.
bool AllianceTaskItem::isShowHelp(const ZRClient::WorkerPtr& job) const
{
    return taskVO && taskVO->isSpecialTask() && job && job->forHelp == 0 && AllianceId() > 0;
}

void AllianceTaskItem::tint(engine::Color body, engine::Color rewardBody, engine::Color rewardEdge)
{
    if (auto s = bg.Get())
        s->SetColor(body);
    if (auto s = rewardBg.Get())
        s->SetColor(rewardBody);
    if (auto s = rewardBack.Get())
        s->SetColor(rewardEdge);
}

void AllianceTaskItem::updateLefttime()
{
    // During a claim the row keeps its claimed look, even though the repeat goes on firing.
    if (isAccepting || !taskVO)
        return;
    auto b = button.Get();
    auto sprite = b ? b->Object()->GetComponent<engine::UISprite>() : nullptr;
    // Sets both the button's stored normal sprite and the sprite drawn now, so that the two agree.
    auto setButton = [&](const char* name, const char* key) {
        if (b)
            b->SetNormalSprite(name);
        if (sprite)
            sprite->SetSpriteName(name);
        if (auto label = buttonText.Get())
            label->SetText(ZR::Translate(key));
    };
    if (isComplete()) {
        SetShown(leftTime, false);
        SetShown(time, false);
        SetShown(percent, false);
        setButton("greenbtn", "common.claim");
        tint(TASK_COMPLETE_COLOR, TASK_COMPLETE_COLOR, TASK_COMPLETE_COLOR);
        return;
    }
    // Completion was ruled out above, so this branch takes every quest that is not started, and
    // shows its full duration rather than a time left.
    if (!taskVO->isTaskOngoing()) {
        SetShown(time, true);
        SetShown(leftTime, false);
        SetShown(percent, false);
        if (auto label = time.Get())
            label->SetText(Formatter::FormatTime(taskVO->Api.time, false));
        setButton("walldefense_blue", "common.begin");
        tint(TASK_NORMAL_COLOR, rewardBgColor, rewardBackColor);
        return;
    }
    // A started quest whose job is missing also lands here: it shows 0 seconds left and a full
    // bar, but cannot be claimed.
    SetShown(leftTime, true);
    SetShown(percent, true);
    SetShown(time, false);
    if (auto label = leftTime.Get())
        label->SetText(Formatter::FormatTime(taskVO->leftTime(), false));
    if (auto bar = percent.Get())
        bar->SetValue(taskVO->percent());
    setButton("walldefense_blue", isShowHelp(GetTimeQuestWorker()) ? "common.help" : "common.speedup");
    tint(TASK_ONGOING_COLOR, TASK_ONGOING_COLOR, TASK_ONGOING_COLOR);
}

// Tests run in the order claim, begin, help, speed-up. Completion must come first, because a
// completed quest still has its job and would otherwise reach the speed-up window.
void AllianceTaskItem::onClickButton()
{
    if (isAccepting || m_spinning || !taskVO)
        return;
    if (isComplete()) {
        acceptAllianceTask();
        return;
    }
    auto net = NetProxy::Instance();
    engine::Weak<AllianceTaskItem> self(std::static_pointer_cast<AllianceTaskItem>(shared_from_this()));
    if (taskVO->isTaskToDo()) {
        if (!net)
            return;
        Send("DisableAllButtons");
        // When the quest has begun, an open panel is closed, with the status set to CLOSING before
        // the call. The other callback asks for the rows' buttons to be set again, after
        // DisableAllButtons above.
        net->OnStartTimeTask(
            taskVO->Gds.main_type, taskVO->pos,
            [self] {
                auto row = self.Get();
                if (row && row->ExtendStatus == OPEN) {
                    row->ExtendStatus = CLOSING;
                    row->closeExtend();
                }
            },
            [self] {
                if (auto row = self.Get())
                    row->Send("setTaskItemButtons");
            });
        return;
    }
    auto job = GetTimeQuestWorker();
    // Help and speed-up both act on the job, so without one the click ends with a warning.
    if (!job) {
        ZRLog::PrintfWarning("AllianceTaskItem: no time-quest job of kind " + std::to_string(taskVO->Gds.main_type));
        return;
    }
    if (isShowHelp(job)) {
        if (net)
            net->RequestTimeQuestHelp(job->id, AllianceId(), [self] {
                if (auto row = self.Get())
                    row->Send("updateTasksPoint");
            });
        return;
    }
    auto quick = QuickWindow::instance.Get();
    auto items = ItemProxy::Instance();
    if (!quick || !items)
        return;
    quick->TopWindow::Show(std::string(ContentID::SPEEDUP_ITEM_CONTENT), std::any(items->getSpeedupItem(job)),
        [self] {
            if (auto row = self.Get())
                row->Send("updateTasksPoint");
        },
        true);
}

// Reached from the button and from claim(). The button's enabled state doubles as the guard
// against a second request: it is switched off before sending and back on after an error, while
// after a success changeNewData restores it.
void AllianceTaskItem::acceptAllianceTask()
{
    auto net = NetProxy::Instance();
    auto job = GetTimeQuestWorker();
    if (!buttonEnabled() || !job || !taskVO || !net)
        return;
    disableButton();
    engine::Weak<AllianceTaskItem> self(std::static_pointer_cast<AllianceTaskItem>(shared_from_this()));
    net->OnAcceptTimeTask(
        taskVO->Gds.main_type, taskVO->pos, job->id,
        [self] {
            if (auto row = self.Get())
                row->callbackAcceptTask();
        },
        [self](const NetProxy::Error&) {
            if (auto row = self.Get())
                row->enabledButton();
        });
}

// A row that is no longer visible skips the claim's animation and never enters the accepting
// state.
void AllianceTaskItem::callbackAcceptTask()
{
    auto* o = Object();
    if (!o || !o->ActiveInHierarchy())
        return;
    ExtendStatus = OPEN;
    // Set before the layout message, so that any record reaching initData from here on is parked
    // and does not replace the quest being claimed.
    isAccepting = true;
    Send(layoutMessage());
    openExtend();
}

void AllianceTaskItem::changeNewData()
{
    // Must be cleared before initData below, which would otherwise park the record again.
    isAccepting = false;
    enabledButton();
    if (auto tween = bodyTween.Get())
        tween->PlayReverse();
    if (acceptTempVO && !leavesAfterClaim) {
        // The parked record is moved out first, so acceptTempVO is already empty when initData
        // runs. With no record waiting, or with leavesAfterClaim set, the row leaves the list.
        auto next = std::move(acceptTempVO);
        acceptTempVO.reset();
        initData(next);
    } else {
        acceptTempVO.reset();
        leaveDialog();
    }
    Send("setTaskItemButtons");
}

void AllianceTaskItem::setSpinAlpha(float alpha)
{
    Alpha(taskType, alpha);
    Alpha(time, alpha);
    Alpha(ico, alpha);
    Alpha(icoBorder, alpha);
}

void AllianceTaskItem::setTouch(bool on)
{
    if (auto c = bodyCollider.Get())
        c->SetEnabled(on);
}

// Bound under the name "onClickBody" in Methods, so body clicks by that name are ignored while the
// row spins.
void AllianceTaskItem::onClickBodyGuarded()
{
    if (!m_spinning)
        onClickBody();
}

void AllianceTaskItem::playRefreshRotation()
{
    m_spinning = true;
    // A delayed end left over from an earlier stop would otherwise cut this new spin short.
    CancelInvoke("afterStopRefreshRotation");
    closeAtOnce();
    setTouch(false);
    setSpinAlpha(SPIN_ALPHA);
    if (auto spin = refreshRotationTween.Get()) {
        spin->TweenStyle = engine::UITweener::Style::Loop;
        spin->PlayForward();
    }
}

// Switching the style to Once lets the current turn run out instead of halting midway. m_spinning
// stays set until the delayed call, so clicks remain blocked for STEP_DELAY more.
void AllianceTaskItem::stopRefreshRotation()
{
    if (auto spin = refreshRotationTween.Get())
        spin->TweenStyle = engine::UITweener::Style::Once;
    Invoke("afterStopRefreshRotation", STEP_DELAY);
}

void AllianceTaskItem::afterStopRefreshRotation()
{
    m_spinning = false;
    setTouch(true);
    setSpinAlpha(1);
}

const engine::MethodTable& AllianceTaskItem::Methods() const
{
    // The names passed to Invoke, InvokeRepeating and CancelInvoke in this class must match these
    // entries.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTaskItem>(TaskExtendItem::Methods(),
        { { "onClickButton", &AllianceTaskItem::onClickButton }, { "onClickBody", &AllianceTaskItem::onClickBodyGuarded },
            { "updateLefttime", &AllianceTaskItem::updateLefttime }, { "afterStopRefreshRotation", &AllianceTaskItem::afterStopRefreshRotation } });
    return t;
}

// Each widget reference declared by this class needs a line here, or a cloned row would go on
// pointing at its source's widget.
void AllianceTaskItem::RemapReferences(const engine::ReferenceMap& map)
{
    TaskExtendItem::RemapReferences(map);
    map.Remap(icoBorder);
    map.Remap(taskType);
    map.Remap(time);
    map.Remap(leftTime);
    map.Remap(percent);
    map.Remap(bg);
    map.Remap(rewardBg);
    map.Remap(rewardBack);
    map.Remap(refreshRotationTween);
}

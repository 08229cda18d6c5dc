/*
 * Runs the fold-out panel of a quest row as a small state machine and strings the claim sequence
 * together from tween and cell callbacks. A tap either claims a complete row or moves ExtendStatus
 * to open or closing, and the end of the reverse tween sets it to closed. During a claim each step
 * starts the next when its animation ends: the panel opens, the reward cells play in turn, the
 * panel closes and the body flips, after which changeNewData takes over. isAccepting decides
 * whether a finished panel tween leads on to another step.
 */
#include "game/quest/TaskExtendItem.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/quest/TaskRewardItem.h"
#include <any>
#include <memory>

namespace {

constexpr float DISABLED_TEXT_ALPHA = 0.5f;

}

void TaskExtendItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

void TaskExtendItem::measureHeights()
{
    // Heights are read once, because openExtend enlarges the frame; measuring an open row again
    // would take the enlarged height for the closed one.
    if (m_measured)
        return;
    m_measured = true;
    if (auto c = bodyCollider.Get())
        bodyHeight = c->Size().y;
    if (auto c = gridCollider.Get())
        gridHeight = c->Size().y;
    if (auto f = frame.Get())
        frameHeight = static_cast<float>(f->Height());
}

float TaskExtendItem::getExtendedHeight() const
{
    auto panel = reward.Get();
    // A panel hanging below the row's origin has a negative y, which adds to the height: a grid of
    // 200 at y -90 gives 200 + 90 + 6 = 296.
    return gridHeight - (panel ? panel->LocalPosition().y : 0) + FRAME_BLANK;
}

// A closing panel still counts as extended here, so the row keeps its space until the tween has
// ended; getAcceptingHeight already counts it as closed.
float TaskExtendItem::getHeight() const { return ExtendStatus == OPEN || ExtendStatus == CLOSING ? getExtendedHeight() : bodyHeight; }

float TaskExtendItem::getAcceptingHeight() const { return ExtendStatus == OPEN ? getExtendedHeight() : bodyHeight; }

void TaskExtendItem::closeAtOnce()
{
    ExtendStatus = CLOSED;
    if (auto f = frame.Get())
        f->SetHeight(static_cast<int>(frameHeight));
    closedExtend();
}

void TaskExtendItem::applyExtendStatus()
{
    switch (ExtendStatus) {
    case OPEN:
        openExtend();
        break;
    case CLOSING:
        closeExtend();
        break;
    default:
        closedExtend();
        break;
    }
}

void TaskExtendItem::openExtend()
{
    if (auto panel = reward.Get())
        panel->SetActive(true);
    if (auto tween = rewardTween.Get())
        tween->PlayForward();
    // Computed from the measured heights, not the current one, so applying the open state
    // repeatedly doesn't make the frame grow further.
    if (auto f = frame.Get())
        f->SetHeight(static_cast<int>(gridHeight + frameHeight));
    if (auto arrow = statu.Get())
        arrow->SetLocalEulerAngles({ 0, 0, 0 });
}

void TaskExtendItem::closeExtend()
{
    // The panel stays active and the frame tall while the tween runs back; onRewardTweenFinish
    // shrinks and hides them.
    if (auto tween = rewardTween.Get())
        tween->PlayReverse();
    if (auto arrow = statu.Get())
        arrow->SetLocalEulerAngles({ 0, 0, 90 });
}

void TaskExtendItem::closedExtend()
{
    if (auto panel = reward.Get())
        panel->SetActive(false);
}

void TaskExtendItem::onClickBody()
{
    if (isComplete()) {
        claim();
        return;
    }
    if (ExtendStatus == CLOSING)
        return;
    if (ExtendStatus == OPEN) {
        ExtendStatus = CLOSING;
    } else {
        ExtendStatus = OPEN;
        // Opening needs its space at once; closing asks for the new layout from
        // onRewardTweenFinish, when the status has become CLOSED.
        Send(layoutMessage());
    }
    applyExtendStatus();
}

void TaskExtendItem::onRewardTweenFinish()
{
    auto tween = rewardTween.Get();
    if (!tween)
        return;
    std::string next;
    if (tween->GetDirection() == engine::UITweener::Direction::Reverse) {
        ExtendStatus = CLOSED;
        if (auto f = frame.Get())
            f->SetHeight(static_cast<int>(frameHeight));
        closedExtend();
        Send(layoutMessage());
        next = "rotateBodytoChange";
    } else {
        next = "acceptAniStartJump";
    }
    // Outside a claim an opened or closed panel ends there.
    if (isAccepting)
        Invoke(next, STEP_DELAY);
    Send("setItemExpendChangedPosition", true);
}

void TaskExtendItem::acceptAniStartJump()
{
    // Without a reward cell to fly, the panel closes and the sequence goes on.
    auto first = rewardItems.empty() ? nullptr : rewardItems.front().Get();
    if (first && first->Object() && first->Object()->ActiveSelf())
        first->playAnimation();
    else
        Invoke("closeAfterRewards", STEP_DELAY);
}

void TaskExtendItem::taskItemAnimationFinished(int32_t index)
{
    // With 8 cells, index 2 leads to cell 3, while 7 or a negative index gives 8, past the end,
    // and closes the panel. An inactive cell ends the run as well, so the filled cells must lie
    // together at the front.
    const size_t next = index >= 0 ? static_cast<size_t>(index) + 1 : rewardItems.size();
    auto cell = next < rewardItems.size() ? rewardItems[next].Get() : nullptr;
    if (cell && cell->Object() && cell->Object()->ActiveSelf())
        cell->playAnimation();
    else
        Invoke("closeAfterRewards", STEP_DELAY);
}

void TaskExtendItem::closeAfterRewards()
{
    ExtendStatus = CLOSING;
    closeExtend();
}

void TaskExtendItem::rotateBodytoChange()
{
    if (auto tween = bodyTween.Get())
        tween->PlayForward();
}

void TaskExtendItem::onBodyTweenFinish()
{
    auto tween = bodyTween.Get();
    if (!tween)
        return;
    // Only the forward flip swaps the data; a finish in reverse, when the body has turned back,
    // just sends the message.
    const bool isBodyRotated = tween->GetDirection() == engine::UITweener::Direction::Forward;
    if (isBodyRotated)
        changeNewData();
    Send("OnClaimKingdomItemTransitionCompleteMessage");
}

void TaskExtendItem::disableButton()
{
    if (auto b = button.Get())
        b->SetIsEnabled(false);
    if (auto text = buttonText.Get())
        text->SetAlpha(DISABLED_TEXT_ALPHA);
}

void TaskExtendItem::enabledButton()
{
    if (auto b = button.Get())
        b->SetIsEnabled(true);
    if (auto text = buttonText.Get())
        text->SetAlpha(1);
}

bool TaskExtendItem::buttonEnabled() const
{
    auto b = button.Get();
    return b && b->IsEnabled();
}

void TaskExtendItem::leaveDialog()
{
    leavesAfterClaim = false;
    Send("DestroyTimeTaskItem", true);
}

void TaskExtendItem::Send(const std::string& message, bool withSelf)
{
    auto* o = Object();
    if (!o)
        return;
    // The any holds a shared pointer to TaskExtendItem, even for a derived row, so a receiver must
    // any_cast to exactly that type.
    if (withSelf)
        o->SendMessageUpwards(message, std::any(std::static_pointer_cast<TaskExtendItem>(shared_from_this())));
    else
        o->SendMessageUpwards(message);
}

bool TaskExtendItem::setRewardData(size_t index, int32_t count, int32_t type, int32_t id)
{
    if (index >= rewardItems.size())
        return false;
    if (auto cell = rewardItems[index].Get()) {
        cell->Object()->SetActive(true);
        cell->initData(count, type, static_cast<int32_t>(index), id);
    }
    return true;
}

void TaskExtendItem::hideRewardsFrom(size_t index)
{
    for (size_t i = index; i < rewardItems.size(); ++i)
        if (auto cell = rewardItems[i].Get())
            cell->Object()->SetActive(false);
}

const engine::MethodTable& TaskExtendItem::Methods() const
{
    // The names handed to Invoke in this class must stay in step with these strings.
    static const engine::MethodTable t = engine::MethodTable::Of<TaskExtendItem>(ViewListItem::Methods(),
        { { "onClickBody", &TaskExtendItem::onClickBody }, { "onRewardTweenFinish", &TaskExtendItem::onRewardTweenFinish },
            { "onBodyTweenFinish", &TaskExtendItem::onBodyTweenFinish }, { "taskItemAnimationFinished", &TaskExtendItem::taskItemAnimationFinished },
            { "acceptAniStartJump", &TaskExtendItem::acceptAniStartJump }, { "rotateBodytoChange", &TaskExtendItem::rotateBodytoChange },
            { "closeAfterRewards", &TaskExtendItem::closeAfterRewards } });
    return t;
}

void TaskExtendItem::RemapReferences(const engine::ReferenceMap& map)
{
    // Each weak reference this class holds is listed here, so a new one needs its own line as
    // well.
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(buttonText);
    map.Remap(button);
    map.Remap(frame);
    map.Remap(body);
    map.Remap(reward);
    for (auto& cell : rewardItems)
        map.Remap(cell);
    map.Remap(statu);
    map.Remap(rewardTween);
    map.Remap(bodyTween);
    map.Remap(bodyCollider);
    map.Remap(gridCollider);
}

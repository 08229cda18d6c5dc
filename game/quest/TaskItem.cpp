/*
 * Fills a quest row from its task and runs the claim that the shared base animates. initData sets
 * the texts, button and rewards; the button then either sends a taskGoto message upwards or asks
 * the server to accept the task. On acceptance, callbackAcceptTask opens the panel and sets
 * isAccepting, and the base class plays the steps until it calls changeNewData. Data that arrives
 * in between waits in acceptTempVO, so the row doesn't change under the animation.
 */
#include "game/quest/TaskItem.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskRewardType.h"
#include "game/quest/TaskType.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "net/records/TaskGDS.h"
#include <any>
#include <array>
#include <utility>

namespace {

template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    if (auto p = w.Get())
        if (auto* o = p->Object())
            o->SetActive(on);
}

void StyleButton(const engine::Weak<engine::UIButton>& button, const engine::Weak<engine::UILabel>& text, const char* sprite, const char* key,
    engine::Color color, engine::Color outline)
{
    if (auto b = button.Get()) {
        b->SetNormalSprite(sprite);
        if (auto s = b->Object()->GetComponent<engine::UISprite>())
            s->SetSpriteName(sprite);
    }
    if (auto label = text.Get()) {
        label->SetText(ZR::Translate(key));
        label->SetColor(color);
        label->SetEffectStyle(engine::UILabel::Effect::Outline);
        label->SetEffectColor(outline);
    }
}

}

void TaskItem::initData(const std::shared_ptr<ZRClient::TaskVO>& task, bool highlight)
{
    // During a claim the newest task replaces one already waiting. Getting data also means the row
    // has a place in the list again, so it no longer leaves at the end.
    if (isAccepting) {
        acceptTempVO = task;
        leavesAfterClaim = false;
        return;
    }
    taskVO = task;
    data = task;
    addHighLight = highlight;
    measureHeights();
    // A complete row claims on a tap instead of folding, so a panel left open could not be closed
    // by hand.
    if (isComplete())
        closeAtOnce();
    const ::TaskGDS* row = task ? task->TaskGDS.get() : nullptr;
    if (auto sprite = ico.Get(); sprite && task)
        sprite->SetSpriteName(std::string(TaskProxy::getTaskIcoSpriteName(*task)));
    if (auto label = desc.Get(); label && task)
        label->SetText(TaskProxy::getTaskDesc(*task));
    if (auto label = number.Get()) {
        // A non-null row implies a task, so the other branch may read it. With 1,800 done of
        // 1,500, a complete task shows 1,500/1,500; at 300 it shows 300/1,500.
        if (!row || row->mission_type == static_cast<int32_t>(TaskType::JOIN_ALLIANCE))
            label->SetText("");
        else
            label->SetText(ExtraMethods::FormatWithComma(isComplete() ? row->count : task->ApiTaskVO.count) + "/"
                + ExtraMethods::FormatWithComma(row->count));
    }
    // acceptTask may have left the button disabled, and the same row can be filled again.
    if (auto b = button.Get())
        b->SetIsEnabled(true);
    if (isComplete()) {
        SetShown(button, true);
        StyleButton(button, buttonText, "greenbtn", "common.claim", ColorConstants::GREEN_COLOR_BUTTON_TEXT, ColorConstants::GREEN_COLOR_BUTTON_TEXT_OUTLINE);
    } else if (row && row->mission_type == static_cast<int32_t>(TaskType::HERO_LEVEL)) {
        SetShown(button, false);
    } else {
        SetShown(button, true);
        StyleButton(
            button, buttonText, "walldefense_blue", "common.goto", ColorConstants::BLUE_COLOR_BUTTON_TEXT, ColorConstants::BLUE_COLOR_BUTTON_TEXT_OUTLINE);
    }
    setMarker(highlight);
    applyExtendStatus();
    fillRewards();
}

void TaskItem::setMarker(bool on)
{
    auto b = button.Get();
    if (!b)
        return;
    auto marker = b->Object()->GetComponent<TutorialHighlightTargetMarker>();
    // Adds or removes just on a change, so filling the row repeatedly leaves at most one marker.
    if (on && !marker) {
        marker = b->Object()->AddComponent<TutorialHighlightTargetMarker>();
        marker->ID = std::string(HIGHLIGHT_ID);
    } else if (!on && marker) {
        engine::SceneObject::DestroyImmediate(marker);
    }
}

void TaskItem::fillRewards()
{
    const ::TaskGDS* row = taskVO ? taskVO->TaskGDS.get() : nullptr;
    size_t cell = 0;
    if (row) {
        const std::array<std::pair<int32_t, TaskRewardType>, 8> resources { { { row->reward_exp, TaskRewardType::EXP },
            { row->reward_food, TaskRewardType::FOOD }, { row->reward_wood, TaskRewardType::WOOD }, { row->reward_stone, TaskRewardType::STONE },
            { row->reward_ore, TaskRewardType::ORE }, { row->reward_silver, TaskRewardType::SILVER }, { row->reward_gold, TaskRewardType::GOLD },
            { row->reward_clan, TaskRewardType::CLAN } } };
        // Zero amounts take no cell, so filled cells stay in one block: food 200 and gold 5 use
        // cells 0 and 1. The claim animation stops at the first inactive cell and relies on this.
        // Rewards beyond the last cell are dropped.
        for (const auto& [amount, type] : resources)
            if (amount > 0 && cell < rewardItems.size())
                setResourceData(cell++, amount, static_cast<int32_t>(type));
        const std::array<std::pair<int32_t, int32_t>, 4> items { { { row->item_id1, row->item_count1 }, { row->item_id2, row->item_count2 },
            { row->item_id3, row->item_count3 }, { row->item_id4, row->item_count4 } } };
        for (const auto& [id, count] : items)
            if (id > 0 && count > 0 && cell < rewardItems.size())
                setItemData(cell++, count, id);
    }
    hideRewardsFrom(cell);
}

void TaskItem::setItemData(size_t index, int32_t count, int32_t id) { setRewardData(index, count, static_cast<int32_t>(TaskRewardType::ITEM), id); }

void TaskItem::onClickButton()
{
    if (isAccepting || !taskVO)
        return;
    if (isComplete())
        acceptTask();
    else if (auto* o = Object())
        o->SendMessageUpwards("taskGoto", std::any(taskVO));
}

void TaskItem::acceptTask()
{
    auto net = NetProxy::Instance();
    // The disabled button doubles as the mark of a request in progress, so a second claim before
    // the answer stops here.
    if (!buttonEnabled() || !taskVO || !net)
        return;
    if (auto b = button.Get())
        b->SetIsEnabled(false);
    // A weak reference lets the row be destroyed while the request runs; the callbacks then do
    // nothing.
    engine::Weak<TaskItem> self(std::static_pointer_cast<TaskItem>(shared_from_this()));
    net->OnAcceptTask(
        taskVO->id,
        [self] {
            if (auto row = self.Get())
                row->callbackAcceptTask();
        },
        [self] {
            if (auto row = self.Get())
                if (auto b = row->button.Get())
                    b->SetIsEnabled(true);
        });
}

void TaskItem::callbackAcceptTask()
{
    auto* o = Object();
    if (!o || !o->ActiveInHierarchy())
        return;
    Send("updateTasksPoint");
    // The status must be OPEN before the layout message, since the row's heights depend on it, and
    // isAccepting must be set before the tween ends, or the sequence would stop after opening.
    ExtendStatus = OPEN;
    isAccepting = true;
    Send(layoutMessage());
    openExtend();
}

void TaskItem::changeNewData()
{
    // Cleared first, because initData would otherwise store the waiting task again instead of
    // showing it.
    isAccepting = false;
    if (leavesAfterClaim) {
        acceptTempVO.reset();
        leaveDialog();
        return;
    }
    if (auto tween = bodyTween.Get())
        tween->PlayReverse();
    if (acceptTempVO) {
        auto next = std::move(acceptTempVO);
        acceptTempVO.reset();
        initData(next, false);
    }
    // Covers the case without new data, where initData hasn't enabled the button.
    if (auto b = button.Get())
        b->SetIsEnabled(true);
}

const engine::MethodTable& TaskItem::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<TaskItem>(TaskExtendItem::Methods(), { { "onClickButton", &TaskItem::onClickButton } });
    return t;
}

void TaskItem::RemapReferences(const engine::ReferenceMap& map)
{
    TaskExtendItem::RemapReferences(map);
    map.Remap(desc);
    map.Remap(number);
}

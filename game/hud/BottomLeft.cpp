/*
 * Runs the quest strip at the lower left: the to-do count, the claim mark, the recommended quest
 * and the buttons for settings and GPS. setQuestTips stores the new title and starts a flip;
 * OnQuestTweenFinished swaps the text halfway and turns the title back. A click on the title
 * claims a finished quest, opens the quest window or leads to the task. Rewards fly to the HUD
 * only after the server has accepted the claim. Awake has to find the parts by name first; a part
 * not found stays empty and is skipped.
 */
#include "game/hud/BottomLeft.h"
#include "ui/widgets/ViewEvents.h"
#include "core/scene/SceneState.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/UIPlayTween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/effects/MapFlyEffect.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TaskProxy.h"
#include "net/records/TaskGDS.h"
#include "game/purchase/VIPProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <array>
#include <optional>
#include <string>

namespace {

// TaskRewardType
// Resources of a claimed quest fly at this camera size.
constexpr float RESOURCE_FLY_SIZE = 7;
// The 64-bit base lets a kind go into the entry lists without a narrowing conversion. FOOD to ORE
// must stay consecutive, since FlyRewards tests them as a range.
enum RewardKind : int64_t { FOOD = 1, WOOD = 2, STONE = 3, ORE = 4, SILVER = 5, GOLD = 6, CLAN = 7, ITEM = 8 };

std::shared_ptr<engine::SceneObject> Child(const engine::Weak<engine::SceneObject>& parent, std::string_view name)
{
    auto o = parent.Get();
    return o ? o->Find(name) : nullptr;
}

template <typename T>
std::shared_ptr<T> Part(const std::shared_ptr<engine::SceneObject>& o)
{
    return o ? o->GetComponent<T>() : nullptr;
}

// Null entries are allowed in the list and count as nothing to do.
int CountToDo(const TaskProxy::TimeTaskList& list)
{
    int n = 0;
    for (const auto& task : list)
        n += task && task->isTaskToDo() ? 1 : 0;
    return n;
}

// The type tells isTimeTaskCompleted which list the task is from; setQuestPoint passes 1 for
// alliance, 2 for personal and 3 for VIP tasks.
bool AnyCompleted(const TaskProxy::TimeTaskList& list, int32_t type)
{
    for (const auto& task : list)
        if (task && TaskProxy::isTimeTaskCompleted(*task, type))
            return true;
    return false;
}

std::shared_ptr<Chrome> Hud()
{
    auto game = MainGame::Instance();
    return game ? game->chrome.Get() : nullptr;
}

// World position of a widget's object; nothing without one.
template <typename T>
std::optional<engine::Vector3> At(const engine::Weak<T>& w)
{
    auto c = w.Get();
    if (auto* o = c ? c->Object() : nullptr)
        return o->Position();
    return std::nullopt;
}

}

void BottomLeft::Awake()
{
    if (auto label = lblQuest.Get())
        label->SetText(ZR::Translate("common.mission"));
    // Point and claim mark are searched under the task button by name. Both start hidden and stay
    // so until setQuestPoint decides.
    if (auto button = btnTask.Get()) {
        auto task = button->ObjectPtr();
        if (auto point = task->Find("point")) {
            transQuestPoint = point;
            lblPointCount = Part<engine::UILabel>(point->Find("text"));
            point->SetActive(false);
        }
        if (auto claim = task->Find("claimpoint")) {
            claimpoint = claim;
            claim->SetActive(false);
        }
    }
    if (auto title = Child(transQuest, "title")) {
        transQuestTitle = title;
        lblQuestTitle = Part<engine::UILabel>(title->Find("lblQuest"));
        tweenRotationQuestTitle = Part<engine::TweenRotation>(title);
    }
    if (auto icon = Child(transQuest, "icon")) {
        leftIcon = Part<engine::UISprite>(icon);
        // This object sits under the icon, so it disappears with the icon even when it is itself
        // active.
        textClaimpoint = icon->Find("textClaimpoint");
    }
    playTweenQuestEffect = Part<engine::UIPlayTween>(Child(transQuest, "effect"));
    // Captions for labels that are assigned beforehand, not found by name; an empty one is passed
    // over.
    const std::pair<engine::Weak<engine::UILabel>*, const char*> captions[] = {
        { &lblTaskTips, "common.tips" }, { &lblClaimQuest, "common.claim_rewards" }, { &lblGpsList, "common.gps" } };
    for (const auto& [label, key] : captions)
        if (auto l = label->Get())
            l->SetText(ZR::Translate(key));
}

const engine::MethodTable& BottomLeft::Methods() const
{
    // The handlers are bound by name. OnQuestTweenFinished is in the list too, although it follows
    // an animation and not a click.
    static const engine::MethodTable t = engine::MethodTable::Of<BottomLeft>(Component::Methods(),
        { { "OnQuest", &BottomLeft::OnQuest }, { "OnQuestLabel", &BottomLeft::OnQuestLabel }, { "OnSettings", &BottomLeft::OnSettings },
            { "OnGPS", &BottomLeft::OnGPS }, { "OnQuestTweenFinished", &BottomLeft::OnQuestTweenFinished } });
    return t;
}

// Covers the parts Awake looks up as well as those assigned beforehand, so a copy does not reach
// into the strip it was copied from.
void BottomLeft::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(btnTask);
    map.Remap(lblQuest);
    map.Remap(transQuestPoint);
    map.Remap(lblPointCount);
    map.Remap(claimpoint);
    map.Remap(transQuest);
    map.Remap(lblTaskTips);
    map.Remap(lblClaimQuest);
    map.Remap(transQuestTitle);
    map.Remap(lblQuestTitle);
    map.Remap(tweenRotationQuestTitle);
    map.Remap(playTweenQuestEffect);
    map.Remap(leftIcon);
    map.Remap(textClaimpoint);
    map.Remap(btnSettings);
    map.Remap(btnGpsList);
    map.Remap(lblGpsList);
}

// Refreshes both marks from the task lists. Without TaskProxy they stay as they are.
void BottomLeft::setQuestPoint()
{
    auto tasks = TaskProxy::Instance();
    if (!tasks)
        return;
    auto player = PlayerProxy::Instance();
    int count = 0;
    // Alliance tasks count only for a member and VIP tasks only while VIP is active. With 2
    // alliance, 3 personal and 1 VIP task to do, the label shows 6, or 3 for a player with
    // neither.
    if (player && player->allianceID() > 0)
        count += CountToDo(tasks->getPlayerAllianceTasks());
    count += CountToDo(tasks->getPlayerPersonalTasks());
    if (VIPProxy::isVipActive())
        count += CountToDo(tasks->getPlayerVipTasks());
    ViewEvents::SetActive(transQuestPoint, count > 0);
    if (auto label = lblPointCount.Get())
        label->SetText(std::to_string(count));
    // Worked out apart from the count: a finished quest can show the claim mark while the count is
    // 0.
    bool claim = false;
    for (const auto& task : tasks->getPlayerTasks())
        claim = claim || (task && task->isTaskCompleted());
    claim = claim || AnyCompleted(tasks->getPlayerAllianceTasks(), 1) || AnyCompleted(tasks->getPlayerPersonalTasks(), 2)
        || AnyCompleted(tasks->getPlayerVipTasks(), 3);
    ViewEvents::SetActive(claimpoint, claim);
}

// Shows the recommended quest. State, colour and position change at once, but a new title is only
// stored here and appears in the middle of the flip.
void BottomLeft::setQuestTips(bool justCompleteFte)
{
    auto tasks = TaskProxy::Instance();
    auto task = tasks ? tasks->getPlayerRecommendedTask() : nullptr;
    // Without a recommended quest title and icon are hidden, and the text stays in the label for
    // the next comparison.
    if (!task) {
        ViewEvents::SetActive(transQuestTitle, false);
        ViewEvents::SetActive(leftIcon, false);
        return;
    }
    currentRecommendTask = task;
    ViewEvents::SetActive(transQuestTitle, true);
    ViewEvents::SetActive(leftIcon, true);
    auto label = lblQuestTitle.Get();
    if (label)
        label->SetColor(TASK_TEXT_COLOR_NORMAL);
    const bool completed = task->isTaskCompleted();
    questTitleStr = TaskProxy::getTaskDesc(*task);
    ViewEvents::SetActive(textClaimpoint, completed);
    ViewEvents::SetActive(lblClaimQuest, completed);
    ViewEvents::SetActive(lblTaskTips, !completed);
    if (auto* o = label ? label->Object() : nullptr) {
        auto at = o->LocalPosition();
        // A finished quest has the claim caption next to it, so the title moves to another height;
        // otherwise it returns to 0.
        o->SetLocalPosition({ at.x, completed ? COMPLETED_TITLE_Y : 0.0f, at.z });
    }
    const std::string old = label ? label->Text() : std::string();
    // Compared with the text on the label, so a repeated refresh for the same quest starts no
    // animation. Everything above has been brought up to date by then.
    if (questTitleStr == old)
        return;
    if (auto flip = tweenRotationQuestTitle.Get())
        flip->PlayForward();
    if (justCompleteFte)
        if (auto icon = leftIcon.Get()) {
            auto object = icon->ObjectPtr();
            // Read before the tween touches the icon, because the pop has to end at the icon's own
            // scale.
            const auto own = object->LocalScale();
            if (auto pop = engine::UITweener::Begin<engine::TweenScale>(object, ICON_POP_TIME)) {
                pop->From = ICON_POP_FROM;
                pop->To = own;
                // Applies the starting scale right away; otherwise the icon could be seen at full
                // size until the tween's first step.
                pop->Sample(0, false);
            }
        }
    // An empty old text means the strip is being filled for the first time, which is no change of
    // quest and plays no effect.
    if (!old.empty())
        if (auto effect = playTweenQuestEffect.Get())
            effect->Play(true);
}

void BottomLeft::OnQuestTweenFinished()
{
    auto flip = tweenRotationQuestTitle.Get();
    // The flip back ends here as well. Without the direction test it would start another flip back
    // at its own end.
    if (!flip || flip->GetDirection() != engine::UITweener::Direction::Forward)
        return;
    // The title is swapped at the turning point. If setQuestTips was called again during the flip,
    // the latest text is the one shown.
    if (auto label = lblQuestTitle.Get())
        label->SetText(questTitleStr);
    flip->PlayReverse();
}

void BottomLeft::OnQuestLabel()
{
    // An own copy of the pointer keeps the task alive even if a refresh replaces the recommended
    // quest in the meantime.
    const auto task = currentRecommendTask;
    if (!task)
        return;
    if (task->isTaskCompleted()) {
        auto title = transQuestTitle.Get();
        auto button = title ? title->GetComponent<engine::UIButton>() : nullptr;
        // A disabled button means a claim is still under way, so a second click does not send it
        // again.
        if (button && !button->IsEnabled())
            return;
        // Checked before the button is disabled: with no request there would be no answer to
        // enable it again.
        auto net = NetProxy::Instance();
        if (!net)
            return;
        Utils::disabledButton(button.get());
        engine::Weak<engine::UIButton> weak(button);
        // The answer may arrive after the strip or the button is gone, so both are held weakly.
        // The reward row is kept by the callback itself, since the recommended quest may have
        // changed by then.
        const engine::Weak<BottomLeft> self(std::static_pointer_cast<BottomLeft>(shared_from_this()));
        const auto enable = [weak] { Utils::enabledButton(weak.Get().get()); };
        // The rewards fly once the server has handed them over; a refused claim flies nothing.
        const auto claimed = [enable, self, row = task->TaskGDS] {
            enable();
            if (auto me = self.Get(); me && row)
                me->FlyRewards(*row);
        };
        // Both outcomes enable the button again; only an accepted claim goes on to the rewards.
        net->OnAcceptTask(task->id, claimed, enable);
        return;
    }
    // An unfinished task with a nonzero status opens the quest window; with status 0 taskGoto
    // leads the player on.
    if (task->ApiTaskVO.status != 0) {
        ZRFrameManager::Open(WindowID::TASKVIEW_DIALOG, ContentID::TASKVIEW_CONTENT);
        return;
    }
    if (auto tasks = TaskProxy::Instance())
        tasks->taskGoto(task);
}

// Turns a quest's reward row into a list of entries and sends each one flying from the strip to
// its place in the HUD. A HUD part that is missing costs just the flights that lead there.
void BottomLeft::FlyRewards(const ::TaskGDS& row)
{
    // An entry is {kind, amount}, or {ITEM, id, count} for an item. 500 wood and two of item 31
    // become {2, 500} and {8, 31, 2}.
    std::vector<std::vector<int64_t>> entries;
    const std::pair<RewardKind, int32_t> amounts[] = { { WOOD, row.reward_wood }, { FOOD, row.reward_food }, { STONE, row.reward_stone },
        { ORE, row.reward_ore }, { SILVER, row.reward_silver }, { GOLD, row.reward_gold }, { CLAN, row.reward_clan } };
    // Amounts of 0 are left out, so they take no place in the row of flying icons.
    for (const auto& [kind, amount] : amounts)
        if (amount > 0)
            entries.push_back({ kind, amount });
    const std::pair<int32_t, int32_t> items[] = { { row.item_id1, row.item_count1 }, { row.item_id2, row.item_count2 }, { row.item_id3, row.item_count3 },
        { row.item_id4, row.item_count4 } };
    for (const auto& [id, count] : items)
        if (id > 0)
            entries.push_back({ ITEM, id, count });
    // The entries are kept even when nothing can fly. The old starts are cleared first, so they
    // cannot be mistaken for those of this claim.
    flownEntries = entries;
    flownStarts.clear();
    auto strip = transQuest.Get();
    if (entries.empty() || !strip)
        return;
    const float step = REWARD_STEP * Utils::getChromeUIRootScale();
    const float y = strip->Position().y;
    auto hud = Hud();
    const auto gold = hud ? hud->gold.Get() : nullptr;
    const auto avatar = hud ? hud->avatar.Get() : nullptr;
    const auto bottomRight = hud ? hud->bottomRight.Get() : nullptr;
    // The loader may hand over the real icon later: the holder outlives this call.
    auto handed = std::make_shared<std::shared_ptr<engine::Texture>>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Spreads the starts evenly around x = 0: three entries begin at -step, 0 and step, two at
        // -step / 2 and step / 2. The size is cast to float first, because a whole-number division
        // would turn the half steps into 0.
        const engine::Vector3 start { -(static_cast<float>(entries.size()) - 1) / 2 * step + step * static_cast<float>(i), y, 0 };
        // Stored before the target is looked up, so the starts match the entries one to one even
        // when a flight is left out.
        flownStarts.push_back(start);
        const auto kind = static_cast<int32_t>(entry[0]);
        // For an item this second value is its id; the item branch takes the count from entry[2].
        const auto amount = static_cast<int32_t>(entry[1]);
        if (kind == SILVER || kind == GOLD || kind == CLAN) {
            // Clan rewards fly to the avatar, silver and gold both to the gold icon. An empty
            // target means no flight.
            const auto to = kind == CLAN ? (avatar ? At(avatar->avatarIco) : std::nullopt) : (gold ? At(gold->goldico) : std::nullopt);
            if (to)
                Utils::collectionItems(start, *to, std::string(TaskProxy::getRewardIcoString(kind)), amount);
        } else if (kind == ITEM) {
            auto itemsProxy = ItemProxy::Instance();
            const std::string icon = ItemProxy::getItemIconName(static_cast<int32_t>(entry[1]));
            if (itemsProxy && !icon.empty())
                itemsProxy->loadItemIconTexture2D(ItemProxy::getItemIconPath(icon), [handed](std::shared_ptr<engine::Texture> t) { *handed = std::move(t); }, this);
            // Items fly to the item label at the lower right.
            const auto to = bottomRight ? At(bottomRight->lblItem) : std::nullopt;
            if (to)
                Utils::collectionItems(start, *to, *handed, static_cast<int32_t>(entry[2]), Utils::COLLECT_ORTHOGRAPHIC_SIZE);
        } else if (kind >= FOOD && kind <= ORE) {
            // Food, wood, stone and ore use the map's collecting effect, which gets no target from
            // here.
            if (auto fly = hud ? hud->mapExploreEffect.Get() : nullptr)
                fly->PlayCollectResAnim(start, { entry[0], entry[1] }, RESOURCE_FLY_SIZE);
        }
    }
}

void BottomLeft::OnQuest() { ZRFrameManager::Open(WindowID::TASKVIEW_DIALOG, ContentID::TASKVIEW_CONTENT); }

void BottomLeft::OnSettings() { ZRFrameManager::Open(WindowID::SETTTINGS_DIALOG, ContentID::SETTINGS_CONTENT); }

// Opened without data in the pop-up style; the quest and settings windows name no style of their
// own.
void BottomLeft::OnGPS() { ZRFrameManager::Open(WindowID::GPS_BOARD_VIEW_DIALOG, ContentID::GPS_BOARD_VIEW, {}, WindowStyle::POP_WINDOW); }

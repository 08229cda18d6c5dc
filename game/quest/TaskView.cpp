/*
 * Runs the quest dialog's list: kingdom quests on one tab and timed alliance, personal and VIP
 * quests on the others, with badges, a countdown to the next timed refresh and a help page. A tab
 * press sets taskType and calls initData, which updates the badges, discards the rows if the tab
 * changed, then fills itemList from TaskProxy and sets the toggles. Rows are reused by index, and
 * their positions, the scroll bounds and the list shadow are all worked out from the heights the
 * rows report. A one-second timer drives the countdown and asks for new timed quests when it runs
 * out. Callbacks given to other objects hold the view weakly, and methods reached by name are
 * listed in Methods.
 */
#include "game/quest/TaskView.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/AllianceButton.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/AllianceTaskItem.h"
#include "game/quest/TaskItem.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskRecommendItem.h"
#include "game/quest/TaskViewMediator.h"
#include "game/purchase/VIPProxy.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <map>
#include <type_traits>
#include <any>
#include <utility>

namespace {

// Registration happens during static initialisation, as a side effect of setting this constant, so
// it needs no call from the view.
const bool registered = ZR::MVC::RegisterAttribute::Register<TaskView, TaskViewMediator>();

// The help page's grades from highest to lowest: icon object, name label, text key.
struct Grade {
    const char* icon;
    // Searched for inside the icon object, not directly under the help content.
    const char* label;
    const char* key;
};
// The order is also the layout order: layoutHelpPage stacks these from top to bottom.
constexpr Grade GRADES[] = { { "ico_master", "task_type_master", "common.master_quest" }, { "ico_experts", "task_type_experts", "common.experts_quest" },
    { "ico_rare", "task_type_rare", "common.rare_quest" }, { "ico_unusual", "task_type_unusual", "common.unusual_quest" },
    { "ico_normal", "task_type_normal", "common.normal_quest" }, { "ico_base", "task_type_base", "common.base_quest" } };
// Kept out of GRADES because it stands lower on the page, between the second and third texts.
constexpr Grade SPECIAL { "ico_special", "task_type_special", "common.special_quest" };

// Accepts a scene object or a component on one. An expired reference, or a component without an
// object, is skipped silently, so callers need no checks of their own.
template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    // The choice is made at compile time, so a scene object type never has to offer Object() and a
    // component type never has to offer SetActive().
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto p = w.Get()) {
        if (auto* o = p->Object())
            o->SetActive(on);
    }
}

// True only when the object and its parents are active, so a label switched on inside a hidden
// block still counts as not shown.
template <typename T>
bool Shown(const engine::Weak<T>& w)
{
    auto p = w.Get();
    return p && p->Object() && p->Object()->ActiveInHierarchy();
}

void SetText(const engine::Weak<engine::UILabel>& w, const std::string& text)
{
    if (auto label = w.Get())
        label->SetText(text);
}

// A tab's toggle sits on the parent of its label. Gives null if the label, its object, the parent
// or the toggle is absent, which the callers test for.
std::shared_ptr<engine::UIToggle> ToggleOf(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    auto* parent = l && l->Object() ? l->Object()->Parent() : nullptr;
    return parent ? parent->GetComponent<engine::UIToggle>() : nullptr;
}

// A block of the help page: its object and its height.
float HeightOf(const engine::SceneObject& o)
{
    if (auto label = o.GetComponent<engine::UILabel>())
        return static_cast<float>(label->Height());
    if (auto widget = o.GetComponent<engine::UIWidget>())
        return static_cast<float>(widget->Height());
    // With neither a label nor a widget the block counts as zero high, so what follows it moves up
    // to the same place.
    return 0;
}

// Counts the quests not yet started. A missing list gives 0 and null entries are passed over.
int32_t TimeTaskTodoCount(const TaskProxy& tasks, int32_t type)
{
    const auto* list = tasks.getTimeTaskList(type);
    if (!list)
        return 0;
    return static_cast<int32_t>(std::count_if(list->begin(), list->end(), [](const auto& t) { return t && t->isTaskToDo(); }));
}

bool AnyTimeTaskComplete(const TaskProxy& tasks, int32_t type)
{
    const auto* list = tasks.getTimeTaskList(type);
    return list && std::any_of(list->begin(), list->end(), [](const auto& t) { return t && t->isTaskCompleted(); });
}

}

// Safe to run more than once: the static texts and one-time lookups sit behind m_created, while
// the shadow callbacks and the help page are set up on every call.
void TaskView::Awake()
{
    (void)registered;
    hookShadows();
    if (!m_created) {
        m_created = true;
        itemList.clear();
        SetText(kingdomLabel, ZR::Translate("common.kingdom"));
        SetText(personalLabel, ZR::Translate("common.personal"));
        SetText(allianceLabel, ZR::Translate("common.alliance"));
        SetText(vipLabel, ZR::Translate("common.vip"));
        SetText(allianceTaskRefreshButtonText, ZR::Translate("common.refresh_now"));
        SetText(allianceTaskFreeButtonText, ZR::Translate("common.free"));
        SetText(allianceTaskWillFreeText, ZR::Translate("common.system.refresh"));
        SetText(allianceTaskTipText, ZR::Translate("tip.alliance_quest_earn"));
        SetText(helpTitleText, ZR::Translate("common.time_quest"));
        // The background is sized from the title's width, so this has to follow the translation
        // above; a longer language gives a wider background.
        if (auto title = helpTitleText.Get())
            if (auto bg = helpTitleBg.Get())
                bg->SetWidth(title->Width() + static_cast<int>(HELP_TITLE_MARGIN));
        // Remembers where the panel rests before any scrolling. setItemExpendChangedPosition
        // computes panel positions from this value, so it must be read while the scroll offset is
        // still zero.
        if (auto scroll = scrollView.Get())
            scrollViewPanelY = scroll->Object()->LocalPosition().y;
        // The refresh button has no label reference of its own here; it is found as the parent of
        // its text.
        if (auto label = allianceTaskRefreshButtonText.Get())
            if (auto* parent = label->Object()->Parent())
                refreshBUtton = parent->GetComponent<engine::UIButton>();
        SetShown(allianceTaskGoldText, false);
    }
    // Comes after the tab labels are filled, because the help text borrows the current tab's
    // label.
    layoutHelpPage();
}

// Gives both shadows functions to ask for the content's position and size, so they measure the
// current state at each update instead of a stored copy.
void TaskView::hookShadows()
{
    if (auto shadow = listShadow.Get()) {
        // A strong pointer in these functions would keep the view alive for as long as the shadow
        // holds them. Once the view is gone they answer 0.
        engine::Weak<TaskView> self(std::static_pointer_cast<TaskView>(shared_from_this()));
        auto borderY = [self] {
            auto view = self.Get();
            auto border = view ? view->itemBorder.Get() : nullptr;
            return border ? border->LocalPosition().y : 0.0f;
        };
        // The whole list is presented as one tall item: top and bottom share the same Y, and the
        // bottom item's height is the sum of all rows.
        shadow->GetTopItemY = borderY;
        shadow->GetBottomItemY = borderY;
        shadow->GetBottomItemHeight = [self] {
            auto view = self.Get();
            return view ? view->totalRowHeight() : 0.0f;
        };
    }
    if (auto shadow = helpShadow.Get()) {
        engine::Weak<TaskView> self(std::static_pointer_cast<TaskView>(shared_from_this()));
        auto contentY = [self] {
            auto view = self.Get();
            auto content = view ? view->helpContent.Get() : nullptr;
            return content ? content->LocalPosition().y : 0.0f;
        };
        shadow->GetTopItemY = contentY;
        shadow->GetBottomItemY = contentY;
        shadow->GetBottomItemHeight = [self] {
            auto view = self.Get();
            auto area = view ? view->helpTouchArea.Get() : nullptr;
            return area ? area->Size().y : 0.0f;
        };
    }
}

// Stacks the help page downwards with a running y, since text heights depend on the language.
// Blocks that are not found take no space. Without the content object or its first text, nothing
// is laid out.
void TaskView::layoutHelpPage()
{
    auto content = helpContent.Get();
    if (!content)
        return;
    auto text1 = content->Find("content1");
    if (!text1)
        return;
    std::map<std::string, std::string> pairs;
    // The kingdom tab supplies no quest_type; for the other tabs it is the text shown on the tab
    // itself.
    if (taskType != TASKTYPE_KINGDOM) {
        const engine::Weak<engine::UILabel>* tabs[] = { &kingdomLabel, &allianceLabel, &personalLabel, &vipLabel };
        if (taskType >= 0 && taskType < 4)
            if (auto tab = tabs[taskType]->Get())
                pairs["quest_type"] = tab->Text();
    }
    if (auto label = text1->GetComponent<engine::UILabel>())
        label->SetText(ZR::Translate("content.alliance_quest_help1", pairs));
    const float top = text1->LocalPosition().y;
    // y is always the top edge for the next block. With the first text at 0 and 120 high, the
    // first icon goes to -120 less the gap.
    float y = top - HeightOf(*text1) - HELP_GAP;
    auto place = [&](const Grade& grade) {
        auto icon = content->Find(grade.icon);
        if (!icon)
            return;
        if (auto name = icon->Find(grade.label))
            if (auto label = name->GetComponent<engine::UILabel>())
                label->SetText(ZR::Translate(grade.key));
        // Only y changes; x and z stay as set in the scene. y then drops by the icon's height with
        // no gap, so the grade icons touch one another.
        auto at = icon->LocalPosition();
        icon->SetLocalPosition({ at.x, y, at.z });
        y -= HeightOf(*icon);
    };
    for (const Grade& grade : GRADES)
        place(grade);
    auto text = [&](const char* name, const char* key) {
        auto o = content->Find(name);
        if (!o)
            return;
        // Texts put the gap before themselves, while place adds none, hence the separate gap ahead
        // of SPECIAL below.
        y -= HELP_GAP;
        if (auto label = o->GetComponent<engine::UILabel>())
            label->SetText(ZR::Translate(key));
        auto at = o->LocalPosition();
        o->SetLocalPosition({ at.x, y, at.z });
        y -= HeightOf(*o);
    };
    text("content2", "content.alliance_quest_help2");
    y -= HELP_GAP;
    place(SPECIAL);
    text("content3", "content.alliance_quest_help3");
    if (auto area = helpTouchArea.Get()) {
        // Fits the touch area to the laid-out blocks plus one gap. With top at 0 and y at -600,
        // the height is 600 plus the gap and the centre lies half that height below top.
        const float height = top - y + HELP_GAP;
        auto size = area->Size();
        area->SetSize({ size.x, height, size.z });
        area->SetCenter({ area->Center().x, top - height / 2, 0 });
    }
}

bool TaskView::IsViewActive() const
{
    auto* o = Object();
    return o && o->ActiveInHierarchy();
}

// Brings the whole dialog in line with taskType. Calling it again on the same tab reuses the
// existing rows.
void TaskView::initData()
{
    // The first-time tutorial's last tap closes the quest dialog by its window's button.
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    // The marker is looked for first, so repeated calls do not place a second one on the same
    // button.
    if (auto close = head ? head->closeButton.Get() : nullptr; close && !close->Object()->GetComponent<TutorialHighlightTargetMarker>())
        TutorialHighlightTargetMarker::Place(*close->Object(), "DialogCloseButton");
    updateTasksPoint();
    // Kingdom and timed rows are different classes, and the fill loops cast the row they find at
    // each index. Rows from the previous tab must therefore be gone before the new tab is filled.
    if (taskType != preTaskType) {
        preTaskType = taskType;
        clearData();
    }
    if (taskType >= TASKTYPE_ALLIANCE && taskType <= TASKTYPE_VIP)
        refreshTimeTask();
    else if (taskType == TASKTYPE_KINGDOM)
        refreshKingTask();
    setToggles();
}

// Makes the toggles follow taskType: all four go off, then the current one goes on. The label
// order must match the tab values, since taskType is used directly as the index.
void TaskView::setToggles()
{
    const engine::Weak<engine::UILabel>* tabs[] = { &kingdomLabel, &allianceLabel, &personalLabel, &vipLabel };
    for (auto* tab : tabs)
        if (auto toggle = ToggleOf(*tab))
            toggle->Set(false, false);
    if (taskType >= 0 && taskType < 4)
        if (auto toggle = ToggleOf(*tabs[taskType]))
            toggle->Set(true, false);
    // Runs last because it reads the values just set; the Background object is shown on unselected
    // tabs and hidden on the selected one.
    for (auto* tab : tabs)
        if (auto toggle = ToggleOf(*tab))
            if (auto background = toggle->Object()->Find("Background"))
                background->SetActive(!toggle->Value());
}

// The dots mean something is waiting to be claimed, the numbers how many timed quests can still be
// started. Completed quests light a dot whatever the alliance or VIP state.
void TaskView::updateTasksPoint()
{
    auto tasks = TaskProxy::Instance();
    if (!tasks) {
        ZRLog::PrintfWarning("TaskView: badges without a quest model");
        return;
    }
    const auto& kingdom = tasks->getPlayerTasks();
    SetShown(kingdomPoint, std::any_of(kingdom.begin(), kingdom.end(), [](const auto& t) { return t && t->isTaskCompleted(); }));
    auto player = PlayerProxy::Instance();
    const bool inAlliance = player && player->allianceID() > 0;
    const auto number = [](const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UISprite>& bg, int32_t count) {
        auto l = label.Get();
        if (!l)
            return;
        l->SetText(std::to_string(count));
        // Set after the text, because the background takes its width from the new number.
        if (auto b = bg.Get())
            b->SetWidth(l->Width() + static_cast<int>(NUMBER_BG_MARGIN));
    };
    SetShown(alliancePoint, AnyTimeTaskComplete(*tasks, TASKTYPE_ALLIANCE));
    // Outside an alliance the count reads 0 even if the proxy still holds a list; the VIP count
    // below follows the same rule when VIP is inactive.
    number(lblAllianceNumber, lblAllianceNumberBg, inAlliance ? TimeTaskTodoCount(*tasks, TASKTYPE_ALLIANCE) : 0);
    SetShown(personalPoint, AnyTimeTaskComplete(*tasks, TASKTYPE_PERSONAL));
    number(lblPersonalNumber, lblPersonalNumberBg, TimeTaskTodoCount(*tasks, TASKTYPE_PERSONAL));
    SetShown(vipPoint, AnyTimeTaskComplete(*tasks, TASKTYPE_VIP));
    number(lblVipNumber, lblVipNumberBg, VIPProxy::isVipActive() ? TimeTaskTodoCount(*tasks, TASKTYPE_VIP) : 0);
}

// Removes every row at once, including one in the middle of its claim sequence, which dropRowsFrom
// would have let finish.
void TaskView::clearData()
{
    for (auto& row : itemList)
        if (row && !row->IsDestroyed())
            engine::SceneObject::DestroyImmediate(row->ObjectPtr());
    itemList.clear();
}

// The clip region's y is its centre and w its height. A height of 600 gives a centre of -300, so
// the visible part runs from 0 down to -600.
void TaskView::setListHeight(float height)
{
    auto scroll = scrollView.Get();
    auto panel = scroll ? scroll->Panel() : nullptr;
    if (!panel)
        return;
    auto clip = panel->BaseClipRegion();
    // The list's top stays at the panel's origin; the rows hang below it.
    clip.w = height;
    clip.y = -height / 2;
    panel->SetBaseClipRegion(clip);
}

// Clones a template under itemBorder and readies it for initData. The result is null if cloning
// fails or the clone has no TaskExtendItem, and the callers then stop adding rows.
std::shared_ptr<TaskExtendItem> TaskView::makeRow(const engine::SceneObject& original)
{
    auto o = engine::SceneObject::Instantiate(original, itemBorder.Get());
    if (!o)
        return nullptr;
    o->SetActive(true);
    auto row = o->GetComponent<TaskExtendItem>();
    if (row)
        row->initUI();
    return row;
}

// Fills rows in the order of the proxy's list. index counts filled rows rather than quests: if the
// second of three quests has no definition, the third one takes row 1.
void TaskView::refreshKingTask()
{
    setListHeight(KINGDOM_TASK_SCROLLVIEW_HEIGHT);
    SetShown(allianceTaskObject, false);
    if (onTitleChange)
        onTitleChange(ZR::Translate("common.kingdom_quest"));
    auto tasks = TaskProxy::Instance();
    size_t index = 0;
    bool highlighted = false;
    if (tasks)
        for (const auto& task : tasks->getPlayerTasks()) {
            if (!task || !task->TaskGDS)
                continue;
            std::shared_ptr<TaskItem> row;
            if (index < itemList.size()) {
                row = std::dynamic_pointer_cast<TaskItem>(itemList[index]);
                if (!row) {
                    ZRLog::PrintfWarning("TaskView: row " + std::to_string(index) + " is no kingdom row");
                    continue;
                }
            } else {
                // The template is chosen only when a new row is needed. The cast gives both
                // branches one pointer type, which the conditional operator requires.
                auto tmpl = task->isRecommend() ? std::static_pointer_cast<TaskItem>(taskRecommendItem.Get()) : taskItem.Get();
                auto made = tmpl ? makeRow(*tmpl->Object()) : nullptr;
                row = std::dynamic_pointer_cast<TaskItem>(made);
                if (!row)
                    break;
                itemList.push_back(row);
            }
            // Only the first completed quest is highlighted: with completed states no, yes, yes,
            // just the second row gets it.
            const bool highlight = !highlighted && task->isTaskCompleted();
            highlighted = highlighted || highlight;
            row->initData(task, highlight);
            ++index;
        }
    // Whatever lies beyond the filled rows is left from a longer list. This must come before the
    // empty check and the layout, which both read itemList.
    dropRowsFrom(index);
    SetShown(emptyWarning, itemList.empty());
    SetShown(lblEmptyWarning, false);
    updateScrollBounds();
    layoutRows();
}

// Shortens the list to count rows, plus at most one that is still claiming. With count 2 and five
// rows of which 3 and 4 are claiming, row 2 is destroyed, row 4 stays in the list, and row 3
// leaves the list but still plays to its end.
void TaskView::dropRowsFrom(size_t count)
{
    // A row still claiming plays its sequence to the end and then removes itself; the last
    // of them stays at the end of the list meanwhile.
    std::shared_ptr<TaskExtendItem> claiming;
    while (itemList.size() > count) {
        auto row = itemList.back();
        itemList.pop_back();
        if (!row || row->IsDestroyed())
            continue;
        if (row->isAcceptAnimation()) {
            row->leavesAfterClaim = true;
            // The walk goes from the back, so the first claiming row met is the last one in the
            // list.
            if (!claiming)
                claiming = row;
        } else {
            engine::SceneObject::DestroyImmediate(row->ObjectPtr());
        }
    }
    if (claiming)
        itemList.push_back(claiming);
}

// Every refresh of a timed tab closes the help page. The page and its button are kept in opposite
// states here and in OnClickHelpButton.
void TaskView::showTimeTaskBlock()
{
    SetShown(allianceTaskObject, true);
    SetShown(allianceTaskHelpContent, false);
    if (auto b = allianceTaskHelpButton.Get())
        b->Object()->SetActive(true);
}

void TaskView::refreshTimeTask()
{
    // Also protects TITLES below, which is indexed by taskType - 1: the alliance tab, 1, reads
    // entry 0.
    if (taskType < TASKTYPE_ALLIANCE || taskType > TASKTYPE_VIP)
        return;
    setListHeight(ALLIANCE_TASK_SCROLLVIEW_HEIGHT);
    showTimeTaskBlock();
    static constexpr const char* TITLES[] = { "common.alliance_quest", "common.personal_quest", "common.vip_quest" };
    if (onTitleChange)
        onTitleChange(ZR::Translate(TITLES[taskType - 1]));
    auto tasks = TaskProxy::Instance();
    const auto* list = tasks ? tasks->getTimeTaskList(taskType) : nullptr;
    size_t index = 0;
    if (list)
        for (const auto& task : *list) {
            if (!task)
                continue;
            std::shared_ptr<AllianceTaskItem> row;
            if (index < itemList.size()) {
                row = std::dynamic_pointer_cast<AllianceTaskItem>(itemList[index]);
                if (!row) {
                    ZRLog::PrintfWarning("TaskView: row " + std::to_string(index) + " is no timed row");
                    continue;
                }
            } else {
                auto tmpl = allianceTaskItem.Get();
                row = std::dynamic_pointer_cast<AllianceTaskItem>(tmpl ? makeRow(*tmpl->Object()) : nullptr);
                if (!row)
                    break;
                itemList.push_back(row);
            }
            row->initData(task);
            ++index;
        }
    dropRowsFrom(index);
    // A claiming row kept by dropRowsFrom counts as content, so the warnings wait until
    // DestroyTimeTaskItem removes it.
    SetShown(emptyWarning, itemList.empty());
    SetShown(lblEmptyWarning, itemList.empty());
    updateScrollBounds();
    layoutRows();
    // Needs the rows to hold their new quests already, as it reads each row's status.
    setTaskItemButtons();
    SetShown(allianceTaskRefreshButtonText, true);
    SetShown(allianceTaskFreeButtonText, false);
    SetShown(allianceTaskLefttimeText, true);
    SetShown(allianceTaskWillFreeText, true);
    // The check keeps repeated refreshes from stacking timers. The direct call fills in the
    // countdown now, since the first repeat comes a second later.
    if (!IsInvoking("refreshTimeTaskLefttime")) {
        refreshTimeTaskLefttime();
        InvokeRepeating("refreshTimeTaskLefttime", 1, 1);
    }
}

// Sums current row heights, so it changes while rows grow or shrink; both the scroll bounds and
// the shadow depend on it.
float TaskView::totalRowHeight() const
{
    float total = 0;
    for (const auto& row : itemList)
        if (row && !row->IsDestroyed())
            total += row->getHeight();
    return total;
}

void TaskView::updateScrollBounds()
{
    auto scroll = scrollView.Get();
    auto panel = scroll ? scroll->Panel() : nullptr;
    if (panel)
        Utils::UpdateUIScrollViewBounds(scroll.get(), panel->BaseClipRegion().z, totalRowHeight());
}

// Stacks rows from 0 downwards using their current heights: heights of 100 and 150 put three rows
// at 0, -100 and -250. Call it again after a row's height changes.
void TaskView::layoutRows()
{
    float y = 0;
    for (const auto& row : itemList) {
        auto o = row && !row->IsDestroyed() ? row->ObjectPtr() : nullptr;
        if (!o) {
            ZRLog::PrintfWarning("TaskView: a destroyed row in the layout");
            return;
        }
        auto at = o->LocalPosition();
        o->SetLocalPosition({ at.x, y, at.z });
        y -= row->getHeight();
    }
    refreshShadows();
}

void TaskView::refreshShadows()
{
    if (auto shadow = listShadow.Get())
        shadow->UpdateShadow();
}

// Bounds and positions are both refreshed, because a changed row height alters the total as well
// as the place of every row below it.
void TaskView::refreshKingdomTasksTransform()
{
    updateScrollBounds();
    layoutRows();
}

void TaskView::refreshTimeTasksTransform() { refreshKingdomTasksTransform(); }

// Allows one started quest at a time: while any row's quest is started, rows still to do are
// disabled and all others stay enabled.
void TaskView::setTaskItemButtons()
{
    bool started = false;
    // A full pass comes first because the started quest may stand below rows that have to be
    // disabled.
    for (const auto& row : itemList)
        if (auto timed = std::dynamic_pointer_cast<AllianceTaskItem>(row); timed && timed->taskVO && timed->taskVO->isTaskStarted())
            started = true;
    for (const auto& row : itemList) {
        auto timed = std::dynamic_pointer_cast<AllianceTaskItem>(row);
        if (!timed || timed->IsDestroyed())
            continue;
        if (started && timed->taskVO && timed->taskVO->isTaskToDo())
            timed->disableButton();
        else
            timed->enabledButton();
    }
}

// Covers kingdom and timed rows alike; setTaskItemButtons later enables timed rows again.
void TaskView::DisableAllButtons()
{
    for (const auto& row : itemList)
        if (row && !row->IsDestroyed())
            row->disableButton();
}

// The timer's tick: updates the countdown and its caption, ends a refresh spin that has lasted too
// long, and schedules a reload at zero.
void TaskView::refreshTimeTaskLefttime()
{
    auto tasks = TaskProxy::Instance();
    // Held at 0 once the refresh time has passed, and also 0 without a proxy, so the countdown
    // never turns negative.
    const int32_t left = std::max(tasks ? tasks->refreshTime - Settings::ServerTime() : 0, 0);
    const std::string countdown = Formatter::FormatTime(left, false);
    SetText(allianceTaskLefttimeText, countdown);
    auto timer = allianceTaskLefttimeText.Get();
    auto next = allianceTaskWillFreeText.Get();
    if (timer && next) {
        const auto at = timer->Object()->LocalPosition();
        // The caption is placed again on each tick because the countdown's width changes with its
        // digits. Right to left, a timer at 100 that is 60 wide and a caption 40 wide give x = 100
        // + 50 = 150; otherwise the caption goes to the left.
        const float x = LanguageManager::isGameLangRTL() ? at.x + (timer->Width() + next->Width()) / 2.0f
                                                         : at.x - NEXT_REFRESH_GAP - static_cast<float>(next->Width());
        const auto nextAt = next->Object()->LocalPosition();
        next->Object()->SetLocalPosition({ x, nextAt.y, nextAt.z });
    }
    if (Shown(lblEmptyWarning))
        SetText(lblEmptyWarning, ZR::Translate("common.system.refresh") + " " + countdown);
    // -1 means no spin is running, so it must be ruled out before the subtraction.
    if (refreshRotationTime != -1 && Settings::ServerTime() - refreshRotationTime > REFRESH_SPIN_LIMIT)
        stopRefreshRotation();
    // reload is asked on every tick, also while time remains, and decides whether this tick sends
    // a request; the request itself goes out after RELOAD_DELAY.
    if (reload.Due(left < 1, Settings::ServerTime()))
        Invoke("OnReach8HoursFree", RELOAD_DELAY);
}

void TaskView::OnReach8HoursFree()
{
    if (auto net = NetProxy::Instance())
        net->OnInitAllTimeTasklist();
}

// Opens the item window with the refresh item that belongs to the current tab; the outcome comes
// back through the two callbacks.
void TaskView::onClickRefreshButton()
{
    if (taskType < TASKTYPE_ALLIANCE || taskType > TASKTYPE_VIP)
        return;
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    // Copied because the player may switch tabs before the answer arrives; successResume compares
    // this value with the tab then open.
    const int32_t tab = taskType;
    engine::Weak<TaskView> self(std::static_pointer_cast<TaskView>(shared_from_this()));
    auto data = std::make_shared<GetAndUseItemData>(std::vector<int32_t> { REFRESH_ITEMS[static_cast<size_t>(tab - 1)] }, std::any(tab), std::string(),
        [self, tab] {
            if (auto view = self.Get())
                view->successResume(tab);
        },
        [self] {
            if (auto view = self.Get())
                view->errorResume();
        },
        nullptr);
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(data));
}

// Spins only the rows still to do, notes the start time for the limit checked on each tick, and
// blocks the refresh button until errorResume.
void TaskView::refreshBegin()
{
    for (const auto& row : itemList)
        if (auto timed = std::dynamic_pointer_cast<AllianceTaskItem>(row); timed && !timed->IsDestroyed() && timed->taskVO && timed->taskVO->isTaskToDo())
            timed->playRefreshRotation();
    refreshRotationTime = Settings::ServerTime();
    if (auto b = refreshBUtton.Get())
        b->SetIsEnabled(false);
}

// Asks whether a row is spinning rather than whether it is still to do, since its quest may have
// changed since the spin began.
void TaskView::stopRowSpins()
{
    for (const auto& row : itemList)
        if (auto timed = std::dynamic_pointer_cast<AllianceTaskItem>(row); timed && !timed->IsDestroyed() && timed->isRefreshRotating())
            timed->stopRefreshRotation();
}

void TaskView::stopRefreshRotation()
{
    stopRowSpins();
    refreshRotationTime = -1;
}

// Acts only if the refreshed tab is still open and visible; it then ends the spin just as a
// failure does.
void TaskView::successResume(int32_t tab)
{
    if (tab != taskType || !IsViewActive())
        return;
    errorResume();
}

// The shared end of a refresh, for success and failure alike.
void TaskView::errorResume()
{
    stopRefreshRotation();
    if (auto b = refreshBUtton.Get())
        b->SetIsEnabled(true);
}

// taskType must be set first, because initData finds a tab change by comparing it with
// preTaskType.
void TaskView::showTab(int32_t tab)
{
    taskType = tab;
    initData();
}

// Does nothing for the kingdom tab, where the block that holds the tip is hidden.
void TaskView::setTip(int32_t tab)
{
    static constexpr const char* TIPS[] = { "tip.alliance_quest_earn", "tip.personal_quest_earn", "tip.vip_quest_earn" };
    if (tab >= TASKTYPE_ALLIANCE && tab <= TASKTYPE_VIP)
        SetText(allianceTaskTipText, ZR::Translate(TIPS[tab - 1]));
}

void TaskView::OnClickKingdomButton()
{
    if (taskType != TASKTYPE_KINGDOM)
        showTab(TASKTYPE_KINGDOM);
}

void TaskView::OnClickPersonalButton()
{
    if (taskType == TASKTYPE_PERSONAL)
        return;
    showTab(TASKTYPE_PERSONAL);
    setTip(TASKTYPE_PERSONAL);
}

void TaskView::OnClickAllianceButton()
{
    // Membership is tested before the current tab, so a player who has left the alliance is turned
    // away even with this tab open. taskType stays unchanged, which lets the delayed
    // resumePreToggle restore the right toggle.
    auto alliance = AllianceProxy::Instance();
    if (!alliance || !alliance->HasAlliance()) {
        Utils::PressAllianceButton(false);
        Invoke("resumePreToggle", TOGGLE_BACK_DELAY);
        return;
    }
    if (taskType == TASKTYPE_ALLIANCE)
        return;
    showTab(TASKTYPE_ALLIANCE);
    setTip(TASKTYPE_ALLIANCE);
}

// Without active VIP this offers the item that activates it and leaves taskType alone until the
// result is known.
void TaskView::OnClickVipButton()
{
    if (!VIPProxy::isVipActive()) {
        auto quick = QuickWindow::instance.Get();
        if (!quick) {
            resumePreToggle();
            return;
        }
        auto data = ItemProxy::getActiveVIPItemData();
        if (data)
            data->callback = [] {
                if (auto window = QuickWindow::instance.Get())
                    window->Hide();
            };
        engine::Weak<TaskView> self(std::static_pointer_cast<TaskView>(shared_from_this()));
        quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(data),
            [self] {
                auto view = self.Get();
                if (!view)
                    return;
                // Calling the method again cannot loop: it happens only when VIP is active, so the
                // second call skips this branch and opens the tab.
                if (VIPProxy::isVipActive())
                    view->OnClickVipButton();
                else
                    view->resumePreToggle();
            },
            true);
        return;
    }
    if (taskType == TASKTYPE_VIP)
        return;
    showTab(TASKTYPE_VIP);
    setTip(TASKTYPE_VIP);
}

// A refused tab press never changes taskType, so setting the toggles from it brings back the
// previous tab.
void TaskView::resumePreToggle() { setToggles(); }

// The page's own active flag is the only record of whether help is open; no separate state needs
// to be kept in step.
void TaskView::OnClickHelpButton()
{
    auto page = allianceTaskHelpContent.Get();
    if (!page)
        return;
    const bool open = !page->ActiveSelf();
    page->SetActive(open);
    if (auto b = allianceTaskHelpButton.Get())
        b->Object()->SetActive(!open);
    // The shadow is updated only after the page is active, and closing needs no update.
    if (open)
        if (auto shadow = helpShadow.Get())
            shadow->UpdateShadow();
}

// Hides the dialog before handing over to TaskProxy; a null task still closes the dialog but goes
// nowhere.
void TaskView::taskGoto(const std::shared_ptr<ZRClient::TaskVO>& task)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::TASKVIEW_DIALOG));
    if (auto tasks = TaskProxy::Instance(); tasks && task)
        tasks->taskGoto(task);
}

// Uses getAcceptingHeight rather than the getHeight that totalRowHeight sums, so that it matches
// the row height setItemExpendChangedPosition works with.
float TaskView::getAllItemsAcceptingHeight() const
{
    if (taskType < TASKTYPE_KINGDOM || taskType > TASKTYPE_VIP)
        return 0;
    float total = 0;
    for (const auto& row : itemList)
        if (row && !row->IsDestroyed())
            total += row->getAcceptingHeight();
    return total;
}

// Scrolls just far enough to show the whole row at its accepting height. Offsets and row positions
// run downwards from 0, so c - y is how far the row's top lies below the top of the view.
void TaskView::setItemExpendChangedPosition(const std::shared_ptr<TaskExtendItem>& row)
{
    auto scroll = scrollView.Get();
    auto panel = scroll ? scroll->Panel() : nullptr;
    if (!panel || !row || row->IsDestroyed() || !row->Object())
        return;
    const auto offset = panel->ClipOffset();
    float c = offset.y;
    const float H = panel->BaseClipRegion().w;
    const float y = row->Object()->LocalPosition().y;
    const float h = row->getAcceptingHeight();
    const float T = getAllItemsAcceptingHeight();
    // Row top above the view: align the two tops. With c = -300 and y = -200, c becomes -200.
    if (c - y < 0)
        c = y;
    else if (h + (c - y) > H)
        c = y + H - h;
    else if (c + T < H)
        c = H - T;
    // A list shorter than the view gives a positive offset above, for example 400 - 300 = 100; the
    // limit keeps its top at the top of the view.
    c = std::min(c, 0.0f);
    panel->SetClipOffset({ offset.x, c });
    auto panelObject = panel->ObjectPtr();
    const auto at = panelObject->LocalPosition();
    // The panel moves opposite to its clip offset, so the visible window stays still on screen
    // while the rows slide under it.
    const engine::Vector3 target { at.x, scrollViewPanelY - c, at.z };
    panelObject->SetLocalPosition(target);
    // A spring still running would pull the panel back to its old target, so it is given the new
    // one.
    if (auto spring = panelObject->GetComponent<engine::SpringPanel>(); spring && spring->Enabled())
        spring->Target = target;
    updateScrollBounds();
}

// Takes a finished row out of the list before destroying it, so the bounds below no longer count
// it. A row that dropRowsFrom already took out is simply destroyed. The remaining rows are not
// moved here; the refresh...Transform methods do that.
void TaskView::DestroyTimeTaskItem(const std::shared_ptr<TaskExtendItem>& row)
{
    if (!row) {
        ZRLog::PrintfWarning("TaskView: no row to remove");
        return;
    }
    std::erase(itemList, row);
    if (!row->IsDestroyed())
        engine::SceneObject::Destroy(row->ObjectPtr());
    if (itemList.empty()) {
        SetShown(emptyWarning, true);
        // The kingdom tab never shows the countdown's warning.
        SetShown(lblEmptyWarning, taskType != TASKTYPE_KINGDOM);
    }
    updateScrollBounds();
}

// Passes the event on to whoever set the callback; without one it is ignored.
void TaskView::OnClaimKingdomItemTransitionCompleteMessage()
{
    if (OnClaimKingdomItemTransitionComplete)
        OnClaimKingdomItemTransitionComplete();
}

// The names passed to Invoke and InvokeRepeating in this class are entries here, so renaming a
// method means changing its string in both places. The table is built once, on the first call, on
// top of ZRContent's.
const engine::MethodTable& TaskView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TaskView>(ZRContent::Methods(),
        { { "taskGoto", &TaskView::taskGoto }, { "refreshKingdomTasksTransform", &TaskView::refreshKingdomTasksTransform },
            { "refreshTimeTasksTransform", &TaskView::refreshTimeTasksTransform },
            { "setItemExpendChangedPosition", &TaskView::setItemExpendChangedPosition },
            { "OnClaimKingdomItemTransitionCompleteMessage", &TaskView::OnClaimKingdomItemTransitionCompleteMessage },
            { "updateTasksPoint", &TaskView::updateTasksPoint }, { "DisableAllButtons", &TaskView::DisableAllButtons },
            { "setTaskItemButtons", &TaskView::setTaskItemButtons }, { "DestroyTimeTaskItem", &TaskView::DestroyTimeTaskItem },
            { "refreshTimeTaskLefttime", &TaskView::refreshTimeTaskLefttime }, { "OnReach8HoursFree", &TaskView::OnReach8HoursFree },
            { "resumePreToggle", &TaskView::resumePreToggle }, { "OnClickKingdomButton", &TaskView::OnClickKingdomButton },
            { "OnClickAllianceButton", &TaskView::OnClickAllianceButton }, { "OnClickPersonalButton", &TaskView::OnClickPersonalButton },
            { "OnClickVipButton", &TaskView::OnClickVipButton }, { "OnClickHelpButton", &TaskView::OnClickHelpButton },
            { "onClickRefreshButton", &TaskView::onClickRefreshButton } });
    return t;
}

// Passes the view's object and component references through the map. A new reference field of this
// kind needs a line here too.
void TaskView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(refreshBUtton);
    map.Remap(taskItem);
    map.Remap(taskRecommendItem);
    map.Remap(allianceTaskItem);
    map.Remap(itemBorder);
    map.Remap(scrollView);
    // References are grouped by type because a braced list in a loop must hold pointers of a
    // single type.
    for (auto* w : { &kingdomLabel, &allianceLabel, &personalLabel, &vipLabel, &lblAllianceNumber, &lblPersonalNumber, &lblVipNumber, &lblEmptyWarning,
             &allianceTaskRefreshButtonText, &allianceTaskGoldText, &allianceTaskFreeButtonText, &allianceTaskLefttimeText, &allianceTaskWillFreeText,
             &allianceTaskTipText, &helpTitleText })
        map.Remap(*w);
    for (auto* w : { &kingdomPoint, &alliancePoint, &personalPoint, &vipPoint, &emptyWarning, &allianceTaskObject, &allianceTaskHelpContent,
             &allianceTaskHelpBorder, &helpContent })
        map.Remap(*w);
    for (auto* w : { &lblAllianceNumberBg, &lblPersonalNumberBg, &lblVipNumberBg })
        map.Remap(*w);
    map.Remap(allianceTaskHelpButton);
    map.Remap(helpTitleBg);
    map.Remap(helpTouchArea);
    map.Remap(listShadow);
    map.Remap(helpShadow);
}

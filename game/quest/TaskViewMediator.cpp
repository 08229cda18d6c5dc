/*
 * Connects the quest view to the notification bus. OnRegister gives the view callbacks for
 * finished claims and title changes, and OnRemove takes them back. OnCreate picks the tab before
 * it has the view load its data. After that, list updates and the start of a refresh reach the
 * view as direct method calls.
 */
#include "game/quest/TaskViewMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "game/quest/TaskView.h"
#include <string>

TaskViewMediator::TaskViewMediator(const std::shared_ptr<TaskView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<TaskView> TaskViewMediator::View() const { return std::dynamic_pointer_cast<TaskView>(Page()); }

void TaskViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        view->OnClaimKingdomItemTransitionComplete = [] { DefaultNotication::Send(DefaultNotication::TASK_VIEW_CLAIM_ITEM_TRANSITION_COMPLETE); };
        // Cleared on removal, so the view never calls a mediator that is gone.
        view->onTitleChange = [this](const std::string& title) { SetTitle(title); };
    }
}

void TaskViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnClaimKingdomItemTransitionComplete = nullptr;
        view->onTitleChange = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void TaskViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.mission"));
    auto view = View();
    if (!view)
        return;
    // The pointer form of any_cast yields null for empty data or another type, so a tab passed as
    // int64_t leaves taskType as it was.
    if (const auto* tab = std::any_cast<int32_t>(&data)) {
        view->taskType = *tab;
        view->setTip(*tab);
    }
    view->initData();
}

ZR::MVC::NotificationInterests TaskViewMediator::ListNotificationInterests()
{
    // Only while the view shows: the next initData catches up.
    const auto when = [this](void (TaskView::*op)()) {
        // The view is looked up at each notification, not captured, so a view that is gone is
        // skipped.
        return [this, op](const ZR::MVC::NotificationPtr&) {
            if (auto view = View(); view && view->IsViewActive())
                ((*view).*op)();
        };
    };
    return { { std::string(DefaultNotication::UPDATE_TASK_LIST), when(&TaskView::initData) },
        { std::string(DefaultNotication::UPDATE_TIME_TASK_LIST), when(&TaskView::initData) },
        { std::string(DefaultNotication::TIME_TASK_REFRESH_BEGIN), when(&TaskView::refreshBegin) } };
}

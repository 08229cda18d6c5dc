/*
 * Builds the list of notifications for a board, with handlers that act on whichever view is
 * active. Each handler asks activeView when it runs and does nothing without a view, so the list
 * can outlast one. Finish, cancel and end time share one handler, which tells cancel apart by the
 * notification's name.
 */
#pragma once
// What the blacksmith's boards (types, event equipment, sets) listen to: the silver, and the
// crafting job's start, end and cancel.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipTypeBoard.h"
#include <functional>
#include <memory>

// isDoingWork is captured by reference, so the variable must live as long as the returned
// handlers.
template <typename View>
ZR::MVC::NotificationInterests EquipBoardInterests(std::function<std::shared_ptr<View>()> activeView, bool& isDoingWork)
{
    auto work = [activeView](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<WorkerNotication>(n);
        auto view = activeView();
        if (!view || !note || !note->worker || note->worker->type != WorkerType::EQUIPMENT)
            return;
        if (n->Name() == WorkerNotication::WORKER_CANCEL) {
            // Idle is set first, so that setWorker runs with the new status in place.
            note->worker->setStatus(WorkerStatus::IDLE);
            view->setWorker();
            return;
        }
        EquipTypeBoardMediator::CloseToBlacksmith(view->WindowId());
    };
    return { { DefaultNotication::RESOURCE_CHANGE,
                 [activeView](const ZR::MVC::NotificationPtr&) {
                     if (auto view = activeView())
                         view->setSilver();
                 } },
        { DefaultNotication::WORKER_DOING,
            [activeView, &isDoingWork](const ZR::MVC::NotificationPtr&) {
                auto view = activeView();
                // The first busy job sets the flag; while it stays set, later WORKER_DOING
                // notifications change nothing.
                if (!view || isDoingWork)
                    return;
                auto city = CityProxy::Instance();
                auto job = city ? city->getEquipCraftWorker() : nullptr;
                if (job && job->equipWorker && job->isBusy()) {
                    view->setWorker();
                    isDoingWork = true;
                }
            } },
        { WorkerNotication::WORKER_FINISH, work }, { WorkerNotication::WORKER_CANCEL, work }, { WorkerNotication::WORKER_REACH_ENDTIME, work } };
}

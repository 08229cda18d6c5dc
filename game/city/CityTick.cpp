#include "game/city/CityProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/city/WorkerNotication.h"
#include "net/records/ServerResponseVO.h"
#include <memory>

void CityProxy::CheckResources()
{
    const auto& due = City.CheckAllResources();
    if (due.empty())
        return;
    // One object sent again with each new list.
    if (!resourceNotification)
        resourceNotification = std::make_shared<ShowResourceNotification>(due);
    else
        resourceNotification->buildList = due;
    SendNotification(resourceNotification);
}

void CityProxy::CheckWorkers()
{
    if (City.workers.empty())
        return;
    auto& facade = ZR::MVC::Facade::Instance();
    // One object sent again every second.
    if (!doingWorkerNoti)
        doingWorkerNoti = std::make_shared<DefaultNotication>(DefaultNotication::WORKER_DOING);
    bool doingSent = false;
    // A copy: a handler may seed or drop jobs.
    const auto workers = City.workers;
    for (const auto& worker : workers) {
        if (!worker)
            continue;
        if (worker->previousStatus() == WorkerStatus::BUSY && worker->status() == WorkerStatus::IDLE) {
            facade.SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, worker));
            // Also makes the previous status IDLE: the end is told once.
            worker->Idle();
        }
        if (!worker->isBusy())
            continue;
        if (worker->ReachEndTime())
            facade.SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_REACH_ENDTIME, worker));
        else if (!doingSent) {
            doingSent = true;
            SendNotification(doingWorkerNoti);
        }
    }
}

void CityProxy::CheckDefense()
{
    // A defence above the capacity counts as a repair too.
    const float gap = static_cast<float>(City.defence) - getTotalCityDefenseCapacity();
    const int32_t left = gap != 0 ? City.getRepairWallLeftTime() : 0;
    if (left <= 0 && !City.isRepairWall)
        return;
    // One object sent again every second.
    if (!wallNoti)
        wallNoti = std::make_shared<WallDefenseNotification>(WallDefenseNotification::RERAIR_DEFENSE_TIME, 0);
    City.isRepairWall = left > 0;
    wallNoti->s_Time = left > 0 ? left : -1;
    SendNotification(wallNoti);
}

void CityProxy::SeedCityStates(const ZRServer::ApiCityState* states)
{
    if (!states)
        return;
    City.SetStates(states->states);
    City.filtered_states = states->filtered_states;
    DefaultNotication::Send(DefaultNotication::CITY_STATE_UPDATE);
}

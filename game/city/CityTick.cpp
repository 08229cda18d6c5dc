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
            DefaultNotication::Send(DefaultNotication::WORKER_DOING);
        }
    }
}

void CityProxy::CheckDefense()
{
    // The wall's capacity is not kept yet: no repair is known to run.
}

void CityProxy::SeedCityStates(const ZRServer::ApiCityState* states)
{
    if (!states)
        return;
    City.SetStates(states->states);
    City.filtered_states = states->filtered_states;
    DefaultNotication::Send(DefaultNotication::CITY_STATE_UPDATE);
}

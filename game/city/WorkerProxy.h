#pragma once
#include "core/mvc/Proxy.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The job actions every job dialog shares: the speed-up window of a job and the id a job
// request names it by. The jobs themselves are held by the city model.
class WorkerProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "WorkerProxy";
    WorkerProxy() : Proxy(NAME) { }
    static std::shared_ptr<WorkerProxy> Instance() { return FindRegistered<WorkerProxy>(NAME); }

    void OnRegister() override { }
    void OnRemove() override { }

    // Opens the job's speed-up items in the quick window.
    void SpeedUp(const ZRClient::WorkerPtr& worker);
    // A march that joined a rally is named by the rally's job; any other job by its own id;
    // 0 for no job.
    static int64_t getWorkerID(const ZRClient::WorkerPtr& worker);
};

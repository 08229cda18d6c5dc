#pragma once
#include "core/mvc/Notification.h"
#include "game/city/Worker.h"
#include <string_view>
#include <utility>

// A notification about one timed job, carrying it (or none).
class WorkerNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view CANCEL_WORKER = "cancelWorker";
    static constexpr std::string_view WORKER_FINISH = "finishworker";

    WorkerNotication(std::string_view name, ZRClient::WorkerPtr job) : Notification(name), worker(std::move(job)) { }

    ZRClient::WorkerPtr worker;
};

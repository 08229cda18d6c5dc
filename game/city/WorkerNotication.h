#pragma once
#include "core/mvc/Notification.h"
#include "game/city/Worker.h"
#include <string_view>
#include <utility>

// A notification about one timed job, carrying it (or none).
class WorkerNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view WORKER_FINISH = "finishworker";
    static constexpr std::string_view WORKER_REACH_ENDTIME = "reachendtime";
    static constexpr std::string_view WORKER_CANCEL = "cancelWorker";
    static constexpr std::string_view WORKER_PAY = "worker_pay";
    // The name the catalogue already sends under.
    static constexpr std::string_view CANCEL_WORKER = WORKER_CANCEL;

    WorkerNotication(std::string_view name, ZRClient::WorkerPtr job) : Notification(name), worker(std::move(job)) { }

    ZRClient::WorkerPtr worker;
};

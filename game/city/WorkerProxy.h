#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The job-progress model of the city; registered so far, the city's timed jobs are held
// by the city model.
class WorkerProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "WorkerProxy";
    WorkerProxy() : Proxy(NAME) { }
    static std::shared_ptr<WorkerProxy> Instance() { return FindRegistered<WorkerProxy>(NAME); }
};

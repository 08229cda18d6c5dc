#pragma once
#include "core/mvc/Notification.h"
#include "game/march/MarchLineVO.h"
#include <memory>
#include <string_view>
#include <utility>

// A march line has ended; job_id of the line is the march's job.
class UpdateMarchLineNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view FINISH_MARCH_LINE = "finish_march_line";
    explicit UpdateMarchLineNotication(std::shared_ptr<ZRClient::MarchLineVO> line) : Notification(FINISH_MARCH_LINE), marchLine(std::move(line)) { }
    std::shared_ptr<ZRClient::MarchLineVO> marchLine;
};

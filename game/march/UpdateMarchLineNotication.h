#pragma once
#include "core/mvc/Notification.h"
#include "game/march/MarchLineVO.h"
#include <memory>
#include <string_view>
#include <utility>

// A march line that ended ("finish_march_line"), carrying the line.
class UpdateMarchLineNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view FINISH_MARCH_LINE = "finish_march_line";

    UpdateMarchLineNotication(std::string_view name, std::shared_ptr<ZRClient::MarchLineVO> line) : Notification(name), marchLine(std::move(line)) { }

    std::shared_ptr<ZRClient::MarchLineVO> marchLine;
};

#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <string_view>

// The VIP tutorial: the VIP button, then its activation.
class VipTutorialTask final : public TutorialTaskVO {
public:
    struct NotificationNames {
        static constexpr std::string_view SMALL_FTE_VIP_START = "SMALL_FTE_VIP_START";
    };

    VipTutorialTask();
};

#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <cstdint>
#include <string_view>

// A newly unlocked building (market, embassy, blacksmith, hall of war): its text, then the
// camera to the slot where it should go, looked up when the script is built.
class BuildingTutorialTask final : public TutorialTaskVO {
public:
    struct NotificationNames {
        static constexpr std::string_view INIT_BUILD_SLOT_MARKER_NAME = "INIT_BUILD_SLOT_MARKER_NAME";
    };

    explicit BuildingTutorialTask(int32_t buildingType);
};

#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <string_view>

// The forge: the blacksmith's radial menu, then the first weapon to forge.
class ForgeTutorialTask final : public TutorialTaskVO {
public:
    struct NotificationNames {
        // Declared for the monitors; nothing sends it.
        static constexpr std::string_view INIT_BUILD_BLACKSMITH_SLOT_MARKER_NAME = "INIT_BUILD_BLACKSMITH_SLOT_MARKER_NAME";
    };

    ForgeTutorialTask();
};

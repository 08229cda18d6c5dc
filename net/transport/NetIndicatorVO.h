#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <vector>

// How the covered area of a busy indicator is measured.
enum class INDICATOR_POS : int32_t { BUTTON = 1, CUSTOM = 2, LIST = 3, DIALOG = 4, SCREEN = 5 };

// How one busy indicator is shown.
struct NetIndicatorVO {
    engine::Weak<engine::SceneObject> trigger;                // the covered control; it gets the NetIndicator
    INDICATOR_POS POS { INDICATOR_POS::BUTTON };
    std::vector<engine::Weak<engine::SceneObject>> mutexArray; // further controls disabled meanwhile
    bool Mask { true };
    int32_t Depth { 99 };                                      // CUSTOM, DIALOG and SCREEN
    float delay { 0.5f };                                      // seconds before it appears
    bool isCollider { true };                                  // swallows touches over its area
    bool isNet { false };                                      // the network picture, not the spinner

    // One over trigger; none when there is no control to cover.
    static std::shared_ptr<NetIndicatorVO> On(const std::shared_ptr<engine::SceneObject>& trigger, INDICATOR_POS pos = INDICATOR_POS::BUTTON)
    {
        if (!trigger)
            return nullptr;
        auto vo = std::make_shared<NetIndicatorVO>();
        vo->trigger = trigger;
        vo->POS = pos;
        return vo;
    }
};

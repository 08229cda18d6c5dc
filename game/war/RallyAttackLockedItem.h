#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "game/war/AllianceWarItemVO.h"
#include <functional>
#include <string>

namespace ZRServer {
struct WarRallUnlockSlotResponseVO;
}

// Unlocking a rally slot with an item: the rally, the two choices the get-and-use window
// offers as toggles (the first reserves the slot for the player) and who takes the reply.
struct RallyAttackLockedItem {
    std::string checkbox1Label { "unlock.for.myself" };
    std::string checkbox2Label { "unlock.for.othermembers" };
    // Set by the window to its toggles.
    engine::Weak<engine::UIToggle> checkbox1;
    engine::Weak<engine::UIToggle> checkbox2;
    AllianceWarItemPtr rallyVO;
    std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)> callback;
};

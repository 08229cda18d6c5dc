/*
 * Fills a wait indicator with the scene objects of two buttons, one as trigger and one in
 * mutexArray, leaving out a button that is gone or has no object.
 */
#include "game/equip/EquipButtonIndicator.h"
#include "engine/ui/UIButton.h"
#include "net/transport/NetIndicatorVO.h"

std::shared_ptr<NetIndicatorVO> EquipButtonIndicator(const engine::Weak<engine::UIButton>& trigger, const engine::Weak<engine::UIButton>& locked)
{
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->POS = INDICATOR_POS::BUTTON;
    if (auto b = trigger.Get(); b && b->Object())
        busy->trigger = b->Object()->shared_from_this();
    if (auto b = locked.Get(); b && b->Object())
        busy->mutexArray.push_back(b->Object()->shared_from_this());
    return busy;
}

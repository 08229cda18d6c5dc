#pragma once
#include "engine/SceneObject.h"
#include <memory>

namespace engine {
class UIButton;
}
struct NetIndicatorVO;

// The wait shown over the button that sent wearing or taking off a piece; the other
// button stays locked until the reply, so the piece is not broken while it moves. It is
// made even without buttons, since the request goes out all the same.
std::shared_ptr<NetIndicatorVO> EquipButtonIndicator(const engine::Weak<engine::UIButton>& trigger, const engine::Weak<engine::UIButton>& locked);

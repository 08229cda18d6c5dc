#pragma once
#include "engine/Math.h"

namespace engine {
class UIButton;
}

// Buttons switched on and off at once, touches included.
namespace Utils {

// Grey (0.5, 0.5, 0.5) when the button has no disabled sprite, white when it has one;
// then the disabled state at once and the collider off. Nothing for no button.
void disabledButton(engine::UIButton* button);
void disabledButton(engine::UIButton* button, engine::Color disabledColor);
// The normal state at once and the collider on.
void enabledButton(engine::UIButton* button);

}

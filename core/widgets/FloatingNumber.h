#pragma once
#include <cstdint>

namespace engine {
class HUDText;
}

namespace Utils {

// A floating "+n" (green, rising) or "-n" (red, sinking) over a building: outline effect
// and font size 24 always, nothing added for 0. Each entry stays 0.3 s before fading.
void ShowHud(engine::HUDText* text, int64_t diff);

}

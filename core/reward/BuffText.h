#pragma once
#include <string_view>

namespace engine {
class UILabel;
}

namespace Utils {

// A buff's value on a label: "+N" + suffix in the increase colour above 0, "-N" + suffix
// in the decrease colour below 0 (N truncated, thousands separated), empty at 0.
void FormatBuffText(float effect, engine::UILabel* lblValue, std::string_view suffix);

}

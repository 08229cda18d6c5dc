#pragma once
#include <string_view>

namespace engine {
class UILabel;
}

// The animated dots of waiting texts.
namespace Utils {

// One step of the dots: "..." loses two, "." gains one, no dot gets "...". A centred label
// then moves right by half its change of width, so its left edge stays.
void updateDoingText(engine::UILabel* label);
// Sets the text and puts the label back to local x = resLocalPosX.
void resetDoingText(engine::UILabel* label, std::string_view text, float resLocalPosX);

}

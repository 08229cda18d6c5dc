#pragma once
#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
}

// Laying out a label beside another label or an icon (y and z stay as they are).
namespace Utils {

// The label's width; 0 for no label.
float GetUILabelScreenWidth(const engine::UILabel* label);
// Centres the pair within centerWidth when asked and they fit, then puts the right label
// after the left one (from the left label's centre in a right-to-left language).
void ConnectLabel(engine::UILabel* leftLabel, engine::UILabel* rightLabel, int32_t space, bool isCenter, int32_t centerWidth);
// Centres icon then label about 0; containerWidth is not used.
void ConnectLabelAndIco(int32_t containerWidth, engine::UISprite* sprite, engine::UILabel* label, int32_t space);

}

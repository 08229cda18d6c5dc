#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// What the event pages share for their rows: child rows kept in step with a list by index,
// and their colours.
namespace engine {
class UILabel;
}
namespace ZRClient {
class ActivityVO;
}

namespace ActivityRows {

// The children of parent named "0" to count - 1, in that order: the missing ones copied from
// tmpl (active, named by index, transform reset unless asked not to, scaled), the surplus
// ones found by name from the last index down and destroyed. Nothing is made without a
// template; an index whose row is missing gives null.
std::vector<std::shared_ptr<engine::SceneObject>> ByIndex(engine::SceneObject& parent, const engine::SceneObject* tmpl, size_t count, bool reset = true,
    float scale = 1);

// Six hexadecimal digits of red, green and blue, opaque; white for a text that is not one.
engine::Color Hex(std::string_view rgb);
constexpr engine::Color Rgb(int r, int g, int b) { return { static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1 }; }

// A reward's item id and count: the second and third of three numbers; nothing for fewer.
struct ItemCount {
    int32_t id { 0 }, count { 0 };
};
bool ItemOf(const std::vector<int32_t>& reward, ItemCount& out);

// The countdown of an event on label, only while the label is active in the hierarchy: to
// its start in 66FF71, "expired" in 999999 while it is still shown (after that the text
// stays), to its end in the running colour.
void Countdown(engine::UILabel& label, const ZRClient::ActivityVO& activity, std::string_view runningColour);
constexpr std::string_view RUNNING_COLOUR = "FFF843";

// Half of a width, as an integer division.
constexpr int32_t Half(int32_t width) { return width / 2; }

} // namespace ActivityRows

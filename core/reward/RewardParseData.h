#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Component;
class Texture;
}

// Kinds of a [kind, id, count] reward (RewardTypeConstants).
namespace RewardType {
inline constexpr int32_t ITEM = 1;
inline constexpr int32_t RESOURCE = 2;
inline constexpr int32_t ALLIANCE = 3;
inline constexpr int32_t PLAYER = 4;
inline constexpr int32_t TROOP = 5;
inline constexpr int32_t EQUIP = 6;
}

// What a reward cell shows, slot by slot; an empty slot is the original's null.
struct RewardParseData {
    std::any icon;                 // 0: icon path or sprite name (string), or the equipment record
    std::optional<std::string> name; // 1
    std::optional<bool> isTexture; // 2: load slot 0 as a texture rather than show a sprite
    std::optional<int32_t> count;  // 3
    std::any desc;                 // 4: description (string), or the equipment record
    int32_t type { 0 };            // 5
    std::any item;                 // 6: the item record, for items
};

namespace Utils {

// By reward kind; troops and unknown kinds set only the type. A missing item or
// equipment model leaves those slots empty.
RewardParseData getRewardParseData(int32_t type, int32_t id, int32_t num);
// [type, id, count]; fewer than three numbers read as an unknown reward of what is there.
RewardParseData getRewardParseData(std::span<const int32_t> arr);

// Loads the texture of an equipment (6, obj its record) or item (1, obj its icon path)
// reward for owner and hands it to callback; other kinds load nothing.
void LoadRewardTexture(int32_t type, const std::any& obj, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* uobj);

}

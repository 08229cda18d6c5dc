#pragma once
#include "core/records/ZRClientVO.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace ZRClient {

// One line of a reward list as the reward row shows it. The item and the equipment are
// the game's records (an item record as the item model hands it out, an equipment record
// as the equipment model does), kept opaque here; an empty one is none.
struct RewardVO final : ZRClientVO {
    std::string item_ico { "ico" }; // sprite of a configured reward
    int32_t itemCount { -1 };       // -1: no count shown
    std::string itemName { "food" };
    std::string itemDesc { "food" };
    std::any item;
    bool isFirst { false }; // a first-kill reward
    std::any equip;
};

}

using RewardPtr = std::shared_ptr<ZRClient::RewardVO>;

#pragma once
#include "core/records/ZRViewVO.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace ZRView {

// What the choose-item dialog shows: the choose box, how many are opened at once, and what
// runs when the dialog closes.
struct ChooseItemVO : ZRViewVO {
    ChooseItemVO(ItemPtr item, int32_t count, std::function<void()> callback) : item(std::move(item)), count(count), callback(std::move(callback)) { }

    ItemPtr item;
    int32_t count { 0 };
    std::function<void()> callback;
};
using ChooseItemPtr = std::shared_ptr<ChooseItemVO>;

}

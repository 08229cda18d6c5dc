#pragma once
#include "game/purchase/IapVO.h"
#include <cstdint>
#include <utility>
#include <vector>

// One page of a pack dialog: the pack type that decides the row's layout and its packs,
// in catalogue order.
struct IAPItemData final {
    IAPItemData() = default;
    IAPItemData(int32_t type, std::vector<ZRClient::IapPtr> voList) : type(type), voList(std::move(voList)) { }

    int32_t type { 0 };
    std::vector<ZRClient::IapPtr> voList;
};

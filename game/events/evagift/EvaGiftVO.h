#pragma once
#include "core/utils/ArrivalMap.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <map>
#include <string>

// The evaluation gift as the server granted it; content by item id text, in the server's order.
struct EvaGiftVO {
    int32_t player_id { 0 };
    int32_t show_time { 0 };
    int32_t end_time { 0 };
    int32_t status { 0 };
    ZR::ArrivalIdCounts items;
    // Made from items on first use, then kept; none without items.
    ItemPtr itemVO;

    // Seconds until it ends.
    int64_t leftTime() const;
    bool isExpire() const { return leftTime() < 1 || status == 2; }
    // The gift's item: the last pair of items as the server listed them.
    ItemPtr GetItem();
};

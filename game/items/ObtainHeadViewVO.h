#pragma once
#include "core/records/ZRViewVO.h"
#include "game/items/ItemVO.h"
#include <memory>
#include <string>

namespace ZRView {

// The head of the obtain dialog: the item offered and its two texts. Only the
// merchant's exchange dialog reads it.
struct ObtainHeadViewVO final : ZRViewVO {
    ObtainHeadViewVO(ItemPtr item, std::string itemDesc, std::string exchangeDesc)
        : item(std::move(item)), itemDesc(std::move(itemDesc)), exchangeDesc(std::move(exchangeDesc))
    {
    }

    ItemPtr item;
    std::string itemDesc;
    std::string exchangeDesc;
};

}

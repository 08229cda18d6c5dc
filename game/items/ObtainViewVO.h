#pragma once
#include "core/records/ZRViewVO.h"
#include "game/items/ItemVO.h"
#include "game/items/ObtainHeadViewVO.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZRView {

// What the obtain dialog shows: the items with their counts under a title, and how it
// opens and closes.
struct ObtainViewVO final : ZRViewVO {
    // An empty title or button text takes the translation of "common.congratulation" or
    // "common.confirm", looked up now.
    ObtainViewVO(std::vector<ItemPtr> items, bool playAnim, bool displayButton, bool hasEffect, std::shared_ptr<ObtainHeadViewVO> headVO,
        std::function<void()> callBack, std::string title, std::string btnLabel);

    std::string title;
    std::string btnLabel;
    bool displayButton { true };
    bool playAnim { true };
    bool hasEffect { true };
    std::vector<ItemPtr> items;
    std::shared_ptr<ObtainHeadViewVO> headVO;
    // Run by the confirm button.
    std::function<void()> callBack;
};

}

using ObtainViewPtr = std::shared_ptr<ZRView::ObtainViewVO>;

#pragma once
#include "core/records/ZRViewVO.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZRView {

// What the quick shop is asked to pay for: a running job that blocks a queue, or what
// is missing of resources and up to two items. The missing amounts are read afresh from
// the player's holdings on every call.
struct QuickShopVO : ZRViewVO {
    // The caller's purchase step for a shortage: this record and the gold to pay.
    using Callback = std::function<void(const QuickShopVO& record, int32_t gold)>;

    QuickShopVO() = default;
    // needStore is the stone needed (the name is the original's).
    QuickShopVO(ZRClient::WorkerPtr busyWorker, int64_t needFood, int64_t needWood, int64_t needStore, int64_t needOre, Callback callBack,
        int32_t itemId, int32_t itemCount, int32_t itemId2, int32_t itemcount2);

    Callback callback;
    ZRClient::WorkerPtr busyWorker;
    int64_t needFood { 0 };
    int64_t needWood { 0 };
    int64_t needStone { 0 };
    int64_t needOre { 0 };
    int32_t itemId { 0 };
    int32_t itemCount { 0 };
    int32_t itemId2 { 0 };
    int32_t itemCount2 { 0 };

    // Needed less held, at least 0.
    int64_t DiffFood() const;
    int64_t DiffWood() const;
    int64_t DiffStore() const;
    int64_t DiffOre() const;
    int32_t DiffItemCount() const;
    int32_t DiffItemCount2() const;
    // The icon path of each item; empty without one.
    std::string GetItemPath() const;
    std::string GetItemPath2() const;
};
using QuickShopPtr = std::shared_ptr<QuickShopVO>;

}

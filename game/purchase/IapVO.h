#pragma once
#include "content/tables/ItemTables.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZRClient {

// One pack offered for real money. So far what the offer lists seed; the pack views'
// derived members come with them.
struct IapVO : ZRClientVO {
    IapGDS _iapGds;
    int32_t _extra_gold { 0 };
    int32_t _boughtCount { 0 };
    // A grouped pack's options; none otherwise.
    std::optional<std::vector<IapGDS>> _groups;
    int32_t _groupIndex { 0 };
    // Unix seconds of the next refresh; -1 for none.
    int32_t _nextRefreshTime { -1 };
    int32_t _id { 0 };
    bool isShowComplete { false };

    IapVO() = default;
    // Out of line: inlined, GCC 12 at -O1 takes moving an empty group list for a read of
    // uninitialised memory.
    IapVO(int32_t id, int32_t extraGold, int32_t boughtCount, IapGDS gds, int32_t refreshTime, std::optional<std::vector<IapGDS>> groups);
};
using IapPtr = std::shared_ptr<IapVO>;

}

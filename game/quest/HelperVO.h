#pragma once
#include "core/records/ZRViewVO.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRView {

// One advice row: how many queues of a kind (HelperConstants) the city has and how many
// are in use.
struct HelperVO : ZRViewVO {
    int32_t busyCount { 0 };
    int32_t totalCount { 0 };
    int32_t type { 0 };
    bool isLock { false };

    // The kind's name in lower case ("building"), made once.
    const std::string& name() const;
    // The translated kind text; not locked, followed by "\n<busy>/<total>".
    std::string desc() const;
    std::string detail() const;
    std::string icoPath() const;
    // Not locked, and every queue of the kind in use.
    bool isLimit() const { return !isLock && busyCount >= totalCount; }

private:
    mutable std::string _name;
};

using HelperVOPtr = std::shared_ptr<HelperVO>;

}

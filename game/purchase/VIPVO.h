#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>

struct VIPServiceGDS;

namespace ZRClient {

// A VIP record: a level with its static row, the points and the active period.
class VIPVO final : public ZRClientVO {
public:
    VIPVO() = default;
    explicit VIPVO(int32_t level) { setLevel(level); }

    std::shared_ptr<::VIPServiceGDS> _vipgds;
    int32_t point { 0 };
    int32_t VIPStart { 0 };
    int32_t VIPEnd { 0 };

    int32_t Level() const { return _level; }
    // Stores the level and takes the first row of that level, or none.
    void setLevel(int32_t level);
    const std::shared_ptr<::VIPServiceGDS>& VIPServiceGDS() const { return _vipgds; }

private:
    int32_t _level { 0 };
};

}

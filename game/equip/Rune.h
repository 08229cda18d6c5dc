#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRClient {

class ItemVO;

// One rune kind, an item whose id ends in its level. Its count and whether the active set
// holds it are read afresh on every call.
class Rune final : public ZRClientVO {
public:
    static constexpr int32_t MIN_LEVEL = 1;
    static constexpr int32_t MAX_LEVEL = 25;

    explicit Rune(int32_t itemId);

    std::shared_ptr<ItemVO> item;
    int32_t id { 0 };
    int32_t level { 0 };

    int32_t count() const;
    std::string formatLevel() const;
    std::string ico() const;
    bool IsOccupy() const;
};

using RunePtr = std::shared_ptr<Rune>;

}

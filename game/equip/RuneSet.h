#pragma once
#include "content/tables/OrderedMap.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RuneGDS;

namespace ZRClient {

class Rune;
using RunePtr = std::shared_ptr<Rune>;

// One rune set over its table row. Its runes and bonuses are read from the row once, on
// first use.
class RuneSet final : public ZRClientVO {
public:
    // Effect id -> value, in the order the ids first appear in the row.
    using Effects = OrderedMap<int32_t, float>;

    explicit RuneSet(std::shared_ptr<RuneGDS> row);

    std::shared_ptr<RuneGDS> gds;
    int32_t id { 0 };
    int32_t level { 0 };
    int32_t runePower { 0 };

    std::string name() const;
    const std::vector<RunePtr>& runeList() const;
    // What the details list.
    const Effects& effectDic() const;
    // What the property totals read; the same pairs, kept apart.
    const Effects& buffDic() const;
    // Every rune held at least once; a set without runes counts as available.
    bool IsAvaliable() const;

    // The rune ids of a RUNE_SET cell; a piece that is no whole number is skipped and logged.
    static std::vector<int32_t> ReadRuneIds(std::string_view cell, int32_t setId);
    // The {id,value} pairs of a BUFF cell; a later pair of an id replaces the value in place.
    static Effects ReadBuff(std::string_view cell, int32_t setId);

private:
    mutable std::optional<std::vector<RunePtr>> m_runeList;
    mutable std::optional<Effects> m_effectDic;
    mutable std::optional<Effects> m_buffDic;
};

using RuneSetPtr = std::shared_ptr<RuneSet>;

}

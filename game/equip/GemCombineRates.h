#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The gem fuse's shown chances: pairs of [gem count, base rate] from the configuration,
// then each rate with the player's fuse bonus.
struct GemCombineRates final {
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    static constexpr std::string_view DEFAULT_TABLE = "[{2,25},{3,50},{4,75}]";
    static constexpr int32_t SAFE_EXTRA = 25;

    // An absent or empty text reads the default table; text that is no list of pairs gives
    // no pairs, logged.
    static Pairs Parse(std::string_view text);
    // The rate of the first pair of the count; 0 when none matches.
    static int32_t Base(const Pairs& pairs, int32_t count);
    // [free, safe], each truncated and at most 100, from the bonus rule given a base.
    template <typename Bonus>
    static std::array<int32_t, 2> Rates(int32_t base, Bonus&& property1)
    {
        return { Cap(property1(static_cast<float>(base))), Cap(property1(static_cast<float>(base) + SAFE_EXTRA)) };
    }

private:
    static int32_t Cap(float value);
};

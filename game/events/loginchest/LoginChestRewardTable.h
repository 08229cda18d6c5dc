#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A chest's reward table: entries {kind, id, {a, b}, n}; n above 99 is a fixed reward of
// a to b, else a random one of a.
struct LoginChestRewardEntry {
    static constexpr int32_t FIXED_ABOVE = 99;
    int32_t kind { 0 }, id { 0 }, a { 0 }, b { 0 }, n { 0 };
    bool IsFixed() const { return n > FIXED_ABOVE; }
};

struct LoginChestRewardTable final {
    // None when the text is no list; entries of another shape or with numbers out of range
    // are skipped and counted in skipped.
    static std::optional<std::vector<LoginChestRewardEntry>> Parse(std::string_view rewardData, size_t& skipped);
};

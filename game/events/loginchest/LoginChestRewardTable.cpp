/*
 * Turns a chest's reward text into typed entries: the text is rewritten to JSON, each element is
 * checked for its shape, and its numbers are narrowed to 32 bits. One bad element is counted and
 * dropped, while text that is no list fails the whole parse.
 */
#include "game/events/loginchest/LoginChestRewardTable.h"
#include "content/csv/ParseCSVArray.h"
#include <boost/json.hpp>
#include <cmath>
#include <limits>

namespace {

namespace json = boost::json;

// A whole number that fits 32 bits; a decimal is cut toward zero as the table's reader does.
std::optional<int32_t> Whole(const json::value& v)
{
    double d = 0;
    if (v.is_int64())
        d = static_cast<double>(v.as_int64());
    else if (v.is_uint64())
        d = static_cast<double>(v.as_uint64());
    else if (v.is_double())
        d = v.as_double();
    else
        return std::nullopt;
    // NaN and infinity are refused along with values out of range, since casting any of these to
    // int32_t would be undefined behaviour.
    if (!std::isfinite(d) || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(d);
}

std::optional<LoginChestRewardEntry> Entry(const json::value& v)
{
    const auto* row = v.if_array();
    if (!row || row->size() != 4)
        return std::nullopt;
    const auto* pair = (*row)[2].if_array();
    if (!pair || pair->size() != 2)
        return std::nullopt;
    // For example [2, 15, [1, 3], 100] gives kind 2, id 15, a 1, b 3 and n 100; as 100 is above
    // 99, it is a fixed reward of 1 to 3.
    const auto kind = Whole((*row)[0]), id = Whole((*row)[1]), a = Whole((*pair)[0]), b = Whole((*pair)[1]), n = Whole((*row)[3]);
    if (!kind || !id || !a || !b || !n)
        return std::nullopt;
    return LoginChestRewardEntry { *kind, *id, *a, *b, *n };
}

}

std::optional<std::vector<LoginChestRewardEntry>> LoginChestRewardTable::Parse(std::string_view rewardData, size_t& skipped)
{
    skipped = 0;
    boost::system::error_code ec;
    const json::value parsed = json::parse(Utils::ParseCSVArray(rewardData), ec);
    const auto* list = ec ? nullptr : parsed.if_array();
    if (!list)
        return std::nullopt;
    std::vector<LoginChestRewardEntry> entries;
    entries.reserve(list->size());
    for (const auto& v : *list) {
        if (auto e = Entry(v))
            entries.push_back(*e);
        else
            ++skipped;
    }
    return entries;
}

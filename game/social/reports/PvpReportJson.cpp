/*
 * Reads a battle report from JSON text and offers its derived figures. ReadPvpReport fills a
 * temporary record, drops the "0" keys and only then hands it over, so a caller gets a full report
 * or an empty one. The detail lists stay raw and are decoded anew at each call, while the sums
 * wrap to 32 bits.
 */
#include "game/social/reports/PvpReportJson.h"
#include "core/json/JsonUtil.h"
#include <charconv>
#include <cmath>
#include <limits>

namespace ZRClient {

namespace {

std::vector<ReportCounts> Decode(const std::vector<ZR::Json::SharedValue>& raw)
{
    std::vector<ReportCounts> lists;
    lists.reserve(raw.size());
    for (const auto& element : raw) {
        // The map is added before the type check, so a wrong element still takes its place and
        // index i keeps meaning the same player in each list.
        auto& map = lists.emplace_back();
        if (!element->is_object())
            continue;
        for (const auto& entry : element->get_object()) {
            const auto& v = entry.value();
            std::string key(entry.key().data(), entry.key().size());
            // Each number kind is checked against the int32 range before the cast. 5000000000 is
            // left out rather than cut down, and 3.9 becomes 3, as the cast truncates toward zero.
            if (v.is_int64() && v.get_int64() >= std::numeric_limits<int32_t>::min() && v.get_int64() <= std::numeric_limits<int32_t>::max())
                map.insert_or_assign(std::move(key), static_cast<int32_t>(v.get_int64()));
            else if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                map.insert_or_assign(std::move(key), static_cast<int32_t>(v.get_uint64()));
            else if (v.is_double() && std::isfinite(v.get_double()) && std::abs(v.get_double()) < 2147483647.0)
                map.insert_or_assign(std::move(key), static_cast<int32_t>(v.get_double()));
            // Any other value is no count: left out.
        }
    }
    return lists;
}

template <typename M>
void DropZero(std::optional<M>& map)
{
    // A map absent from the report stays absent, which differs from one that is present but empty.
    if (!map)
        return;
    // Rebuilds the map by inserting the kept entries in turn, so their order survives.
    M kept;
    for (auto& [key, value] : *map)
        if (key != "0")
            kept.insert_or_assign(key, value);
    *map = std::move(kept);
}

}

std::vector<ReportCounts> PvpReportJson::A_detail_troops_rest() const { return Decode(a_detail_troops_rest); }
std::vector<ReportCounts> PvpReportJson::A_detail_troops_dead() const { return Decode(a_detail_troops_dead); }
std::vector<ReportCounts> PvpReportJson::A_detail_troops_wounded() const { return Decode(a_detail_troops_wounded); }
std::vector<ReportCounts> PvpReportJson::D_detail_troops_rest() const { return Decode(d_detail_troops_rest); }
std::vector<ReportCounts> PvpReportJson::D_detail_troops_dead() const { return Decode(d_detail_troops_dead); }
std::vector<ReportCounts> PvpReportJson::D_detail_troops_wounded() const { return Decode(d_detail_troops_wounded); }

// Subtracts in 64 bits, where two 32-bit sums can't overflow: 120 traps before and 45 after give
// 75.
int32_t PvpReportJson::d_trap_lost() const { return Wrap32(static_cast<int64_t>(ReportSum(d_traps_before)) - ReportSum(d_traps_after)); }

void PvpReportJson::DropZeroKeys()
{
    // These twelve maps hold int32 counts and share one pointer type; the two bonus maps hold
    // floats, so they need calls of their own. A new map in the record must be added here as well.
    for (auto* map : { &a_troops_before, &a_troops_after, &a_troops_wounded, &a_troop_boost, &d_troops_before, &d_troops_after, &d_troops_wounded,
             &d_traps_before, &d_traps_after, &d_troop_boost, &a_dragon_talents, &d_dragon_talents })
        DropZero(*map);
    DropZero(a_troop_bonus);
    DropZero(d_troop_bonus);
}

bool ReadPvpReport(std::string_view text, PvpReportJson& out, int64_t mailId)
{
    // Parsing into a local leaves out untouched until the result is known; a failure then resets
    // it, so no values of an earlier report remain.
    PvpReportJson read {};
    const bool ok = JsonUtil::FillObject(text, read, "mail " + std::to_string(mailId) + " content");
    if (ok)
        read.DropZeroKeys();
    out = ok ? std::move(read) : PvpReportJson {};
    return ok;
}

std::optional<int32_t> ReportKeyId(std::string_view key)
{
    int32_t id = 0;
    const auto* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, id);
    // The whole key must be used up: "12" gives 12, while "12a", an empty key and a number too big
    // for int32 give nothing. A minus sign is accepted, a plus sign is not.
    if (key.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return id;
}

int32_t ReportSum(const std::optional<ReportCounts>& map)
{
    // Adds as unsigned, where overflow is defined, and wraps at the end: two values of 2147483647
    // sum to 4294967294, which returns as -2. An absent map gives 0.
    int64_t sum = 0;
    if (map)
        for (const auto& [key, value] : *map)
            sum = static_cast<int64_t>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(static_cast<int64_t>(value)));
    return Wrap32(sum);
}

}

/*
 * Converts between time points and 32-bit Unix seconds, shortens numbers for display and resets a
 * scene object's local transform. The date helpers work in 64 bits and narrow only at the end;
 * ToShortSeconds builds on ToUnixTime, so it shares its rounding and its limits.
 */
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <fmt/format.h>
#include <limits>

int32_t ExtraMethods::ToUnixTime(DateTime date)
{
    using namespace std::chrono;
    const auto sinceEpoch = date.time_since_epoch();
    // Floor keeps the fraction non-negative before 1970 too: -0.25 s becomes -1 plus 0.75 and
    // rounds up to 0.
    const auto whole = floor<seconds>(sinceEpoch);
    const auto fraction = duration_cast<nanoseconds>(sinceEpoch - whole).count(); // 0 .. 999'999'999
    int64_t s = whole.count();
    // An exact half goes up only from an odd second, so 1.5 and 2.5 both give 2.
    if (fraction > 500'000'000 || (fraction == 500'000'000 && (s & 1) != 0))
        ++s;
    if (s > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

ExtraMethods::DateTime ExtraMethods::ToDateTime(int32_t seconds)
{
    return DateTime(std::chrono::seconds(seconds));
}

int32_t ExtraMethods::ToShortSeconds(int32_t date)
{
    const int64_t local = ToUnixTime(engine::Time::LocalNow());
    // The double remainder stays in 0..86399 even for a negative reading, so the subtraction lands
    // on the start of the day: 100000 gives 86400.
    const int64_t midnight = local - ((local % 86400) + 86400) % 86400;
    const int64_t diff = static_cast<int64_t>(date) - midnight;
    // int32 differences wrap as the original's do.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(diff)));
}

std::string ExtraMethods::FormatWithComma(int64_t num)
{
    return num == 0 ? "0" : ZR::FormatN0(num);
}

std::string ExtraMethods::FormatWithSimlify(int64_t num)
{
    return FormatSimlify(num);
}

std::string ExtraMethods::FormatSimlify(int64_t num)
{
    // Negative numbers of any size also leave here, written in full.
    if (num < 1000)
        return std::to_string(num);
    struct Unit {
        int64_t size;
        const char* suffix;
    };
    const Unit unit = num < 1'000'000 ? Unit { 1000, " K" } : num < 1'000'000'000 ? Unit { 1'000'000, " M" } : Unit { 1'000'000'000, " B" };
    const int64_t whole = num / unit.size;
    const int64_t rest = num % unit.size;
    std::string out = std::to_string(whole);
    // Below ten units two decimals are kept, below a hundred one, above that none: 12345 gives
    // "12.3 K" and 123456 gives "123 K". A fraction cut to zero is dropped with its point, so 1000
    // gives "1 K".
    if (num < 10 * unit.size) {
        const int64_t kept = rest / (unit.size / 100);
        if (kept != 0)
            out += fmt::format(".{:02}", kept);
    } else if (num < 100 * unit.size) {
        const int64_t kept = rest / (unit.size / 10);
        if (kept != 0)
            out += fmt::format(".{}", kept);
    }
    return out + unit.suffix;
}

void ExtraMethods::Reset(engine::SceneObject* trans)
{
    if (trans == nullptr)
        return;
    trans->SetLocalPosition({ 0, 0, 0 });
    trans->SetLocalRotation(engine::Quaternion::Identity());
    trans->SetLocalScale({ 1, 1, 1 });
}

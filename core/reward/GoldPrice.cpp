/*
 * Prices a shortage in steps: res2Gold multiplies the count by a configured unit price and, for
 * time, passes the product through getDiscountGold. Both return fractions; floorToInt turns such a
 * price into whole gold.
 */
#include "core/reward/GoldPrice.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/Service.h"
#include "core/utils/RoundToInt.h"
#include <algorithm>
#include <cmath>

namespace Utils {

float res2Gold(std::string_view resType, int64_t count)
{
    if (count == 0)
        return 0;
    const auto config = Service<IGameConfigGDS>::Get();
    const std::optional<float> perUnit = config ? config->TimeResGold(resType) : std::nullopt;
    if (!perUnit)
        return 0;
    const float g = *perUnit * static_cast<float>(count);
    return resType == "Time" ? getDiscountGold(g) : g;
}

float getDiscountGold(float g)
{
    if (std::fabs(g) < 0.000001f)
        return 0;
    const auto config = Service<IGameConfigGDS>::Get();
    const int32_t f = config ? config->gold_formula_first() : 190;
    const float s = config ? config->gold_formula_second() : -0.16f;
    const int32_t p = config ? config->gold_formula_percent_limit() : 40;
    // With the fallback values, g = 100 gives 100^-0.16 * 190, about 90.9 percent, so about 90.9
    // gold; g = 10 gives about 131 percent, which is capped at 100.
    const float percent = static_cast<float>(std::pow(static_cast<double>(g), static_cast<double>(s))) * static_cast<float>(f);
    // A negative price has no real power: NaN would poison every sum, so it clamps low.
    float clamped = std::isnan(percent) ? static_cast<float>(p) : percent;
    if (clamped < static_cast<float>(p))
        clamped = static_cast<float>(p);
    else if (clamped > 100.0f)
        clamped = 100.0f;
    return clamped * g * 0.01f;
}

int32_t floorToInt(float f)
{
    if (std::fabs(f) < 0.000001f)
        return 0;
    // 0.4 floors to 0 and is raised to 1, while 2.9 becomes 2; a negative price also ends at 1.
    return std::max(ZR::RoundToInt(std::floor(static_cast<double>(f))), 1);
}

}

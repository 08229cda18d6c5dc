#pragma once
#include <cstdint>
#include <string_view>

// Missing resources and remaining time priced in gold.
namespace Utils {

// BEGOLD of the price row for resType ("Time" in seconds, "Food", "Wood", "Stone",
// "Ore") times count; time is discounted. 0 for a count of 0 or a type without a row.
float res2Gold(std::string_view resType, int64_t count);
// clamp(g^s * f, p, 100) percent of g, from the configured gold formula; 0 for |g| < 1e-6.
float getDiscountGold(float g);
// 0 for |f| < 1e-6; otherwise floor(f), at least 1: any non-zero price costs 1 gold.
int32_t floorToInt(float f);

}

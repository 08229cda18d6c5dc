/*
 * Computes what bonuses add to a base value and maps specific properties to general ones.
 * getAppointEffectValue splits an effect id into a property and a percent or absolute amount, then
 * calls getPropertyValue, which picks its formula through IsReductionProperty.
 */
#include "content/tables/PropertyFormula.h"
#include "core/logging/LoggedOnce.h"
#include "core/logging/ZRLog.h"
#include <string>

namespace PropertyFormula {

bool IsReductionProperty(PropertyConstants property)
{
    using P = PropertyConstants;
    switch (property) {
    case P::TRAINING_SPEED:
    case P::INFANTRY_TRAINING_SPEED:
    case P::ARCHER_TRAINING_SPEED:
    case P::CAVALRY_TRAINING_SPEED:
    case P::VEHICLE_TRAINING_SPEED:
    case P::BUILDING_SPEED:
    case P::RESEARCH_SPEED:
    case P::FORGING_SPEED:
    case P::HEALING_SPEED:
    case P::TRAP_BUILD_SPEED:
        return true;
    default:
        return false;
    }
}

PropertyConstants getRelevantProperty(PropertyConstants property)
{
    using P = PropertyConstants;
    // 201304 has r = 3 and d = 4, so it maps to 201004; 201004 itself has r = 0 and fails the
    // test.
    const auto id = static_cast<int32_t>(property);
    // 201r0d: resource r (1 to 4) of the general 20100d, d 1 to 4.
    if (id / 1000 == 201 && id % 1000 / 100 >= 1 && id % 1000 / 100 <= 4 && id % 100 / 10 == 0 && id % 10 >= 1 && id % 10 <= 4)
        return static_cast<P>(201000 + id % 10);
    if (property == P::GOLD_GETHERING_SPEED)
        return P::RESOURCE_GETHERING_SPEED;
    // 3010k4 and 3010k6: class k (1 to 4) of training speed and volume.
    if (id / 100 == 3010 && id % 100 / 10 >= 1 && id % 100 / 10 <= 4) {
        // 301026 has k = 2 and ends in 6, so it maps to TRAINING_VOLUME; other last digits fall
        // through to NONE.
        if (id % 10 == 4)
            return P::TRAINING_SPEED;
        if (id % 10 == 6)
            return P::TRAINING_VOLUME;
    }
    return P::NONE;
}

float getPropertyValue(PropertyConstants property, float baseValue, float percent, float value)
{
    const float hundredth = 0.01f;
    if (!IsReductionProperty(property))
        return baseValue * percent * hundredth + value;
    const float divisor = percent * hundredth + 1.0f;
    // The negated comparison also catches a NaN divisor, which a plain "<= 0" would let through.
    if (!(divisor > 0.0f)) {
        // A speed bonus of -100 % or less would stretch a duration without end.
        static LoggedOnce<int32_t> logged;
        if (logged.First(static_cast<int32_t>(property)))
            ZRLog::PrintfWarning("Property: " + std::to_string(static_cast<int32_t>(property)) + " has a percent sum of " + std::to_string(percent)
                + "; its bonus counts as 0");
        return 0.0f;
    }
    // Base 100, percent 25 and value 5 give 80 - 100 - 5 = -25: the result is negative, to be
    // added to the duration.
    return baseValue / divisor - baseValue - value;
}

float getAppointEffectValue(int32_t effect, float value, float baseValue)
{
    if (effect < MIN_EFFECT_ID)
        return 0.0f;
    // The last digit tells the kind and the rest is the property: 6010021 is odd, so its value is
    // an absolute amount for 601002, while 6010020 carries a percent.
    const auto property = static_cast<PropertyConstants>(effect / 10);
    return effect % 2 != 0 ? getPropertyValue(property, baseValue, 0.0f, value) : getPropertyValue(property, baseValue, value, 0.0f);
}

}

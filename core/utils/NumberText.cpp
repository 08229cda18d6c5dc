/*
 * Writes a ranking value with thousands separators only when it is finite, whole and not a "%"
 * one; the others keep the float's text.
 */
#include "core/utils/NumberText.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/TruncateToInt.h"
#include <cmath>

namespace Utils {

std::string OverString()
{
    return "99+";
}

std::string rankValue(std::string_view unitType, float rank)
{
    if (unitType == "%" || !std::isfinite(rank) || std::trunc(rank) != rank)
        return ZR::FloatText(rank);
    return ExtraMethods::FormatWithComma(ZR::TruncateToInt64(rank));
}

}

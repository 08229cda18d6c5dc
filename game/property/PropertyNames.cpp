#include "game/property/PropertyNames.h"
#include "content/tables/PropertyConstants.h"
#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr std::pair<int32_t, std::string_view> kNames[] = {
#define ZR_PROPERTY_NAME(name, value) { value, #name },
    ZR_PROPERTY_CONSTANTS(ZR_PROPERTY_NAME)
#undef ZR_PROPERTY_NAME
};

}

std::string PropertyConstantsName(int32_t id)
{
    const auto* end = std::end(kNames);
    const auto* it = std::find_if(std::begin(kNames), end, [id](const auto& entry) { return entry.first == id; });
    // An id the enumeration lacks reads as its number, as the enumeration's own text does.
    return it == end ? std::to_string(id) : std::string(it->second);
}

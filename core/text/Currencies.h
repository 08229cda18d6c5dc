#pragma once
#include <string>
#include <string_view>

namespace Utils {

// The symbol shown before a store price for an ISO 4217 code; the empty text for a code
// not in the table.
std::string getCurrency(std::string_view isoCurrencyCode);
// Entries in the table (103).
size_t CurrencyCount();

}

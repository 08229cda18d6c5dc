/*
 * Looks up the display symbol of a currency code in a constant table by binary search. The search
 * relies on the rows being in ascending byte order of their codes, so a new row has to go in at
 * its sorted place; out of order, it or its neighbours could be missed. Symbols are not unique,
 * "$" standing for several codes, so a symbol cannot be mapped back to its code.
 */
#include "core/text/Currencies.h"
#include <algorithm>
#include <array>
#include <utility>

namespace Utils {

namespace {

// Sorted by code. The Arabic-script symbols end in the right-to-left mark and, but for
// AED, a space.
constexpr std::pair<std::string_view, std::string_view> kCurrencies[] = {
    { "AED", "د.إ.\u200F" },
    { "AFN", "؋ " },
    { "ALL", "Lek" },
    { "AMD", "դր." },
    { "ARS", "$" },
    { "AUD", "$" },
    { "AZN", "man." },
    { "BAM", "KM" },
    { "BDT", "৳" },
    { "BGN", "лв." },
    { "BHD", "د.ب.\u200F " },
    { "BND", "$" },
    { "BOB", "$b" },
    { "BRL", "R$" },
    { "BYR", "р." },
    { "BZD", "BZ$" },
    { "CAD", "$" },
    { "CHF", "fr." },
    { "CLP", "$" },
    { "CNY", "¥" },
    { "COP", "$" },
    { "CRC", "₡" },
    { "CSD", "Din." },
    { "CZK", "Kč" },
    { "DKK", "kr." },
    { "DOP", "RD$" },
    { "DZD", "DZD" },
    { "EEK", "kr" },
    { "EGP", "ج.م.\u200F " },
    { "ETB", "ETB" },
    { "EUR", "€" },
    { "GBP", "£" },
    { "GEL", "Lari" },
    { "GTQ", "Q" },
    { "HKD", "HK$" },
    { "HNL", "L." },
    { "HRK", "kn" },
    { "HUF", "Ft" },
    { "IDR", "Rp" },
    { "ILS", "₪" },
    { "INR", "रु" },
    { "IQD", "د.ع.\u200F " },
    { "IRR", "ريال " },
    { "ISK", "kr." },
    { "JMD", "J$" },
    { "JOD", "د.ا.\u200F " },
    { "JPY", "¥" },
    { "KES", "S" },
    { "KGS", "сом" },
    { "KHR", "៛" },
    { "KRW", "₩" },
    { "KWD", "د.ك.\u200F " },
    { "KZT", "Т" },
    { "LAK", "₭" },
    { "LBP", "ل.ل.\u200F " },
    { "LKR", "රු." },
    { "LTL", "Lt" },
    { "LVL", "Ls" },
    { "LYD", "د.ل.\u200F " },
    { "MAD", "د.م.\u200F " },
    { "MKD", "ден." },
    { "MNT", "₮" },
    { "MOP", "MOP" },
    { "MVR", "ރ." },
    { "MXN", "$" },
    { "MYR", "RM" },
    { "NIO", "N" },
    { "NOK", "kr" },
    { "NPR", "रु" },
    { "NZD", "$" },
    { "OMR", "ر.ع.\u200F " },
    { "PAB", "B/." },
    { "PEN", "S/." },
    { "PHP", "PhP" },
    { "PKR", "Rs" },
    { "PLN", "zł" },
    { "PYG", "Gs" },
    { "QAR", "ر.ق.\u200F " },
    { "RON", "lei" },
    { "RSD", "Din." },
    { "RUB", "р." },
    { "RWF", "RWF" },
    { "SAR", "ر.س.\u200F " },
    { "SEK", "kr" },
    { "SGD", "$" },
    { "SYP", "ل.س.\u200F " },
    { "THB", "฿" },
    { "TJS", "т.р." },
    { "TMT", "m." },
    { "TND", "د.ت.\u200F " },
    { "TRY", "TL" },
    { "TTD", "TT$" },
    { "TWD", "NT$" },
    { "UAH", "₴" },
    { "USD", "$" },
    { "UYU", "$U" },
    { "UZS", "so'm" },
    { "VEF", "Bs. F." },
    { "VND", "₫" },
    { "XOF", "XOF" },
    { "YER", "ر.ي.\u200F " },
    { "ZAR", "R" },
    { "ZWL", "Z$" },
};

}

// Matching is exact and case-sensitive: "USD" gives "$", while "usd" gives the empty text. The
// symbol is returned with any trailing space or mark it has in the table.
std::string getCurrency(std::string_view isoCurrencyCode)
{
    const auto* end = std::end(kCurrencies);
    // Finds the first row whose code is not less than the one asked for, in about seven
    // comparisons. For an unknown code this is the next larger row: "USX" lands on "UYU".
    const auto* it = std::lower_bound(std::begin(kCurrencies), end, isoCurrencyCode, [](const auto& row, std::string_view code) { return row.first < code; });
    // The end test must come first, since a code above "ZWL" has no row to read. The equality test
    // then rejects a neighbouring row.
    return it != end && it->first == isoCurrencyCode ? std::string(it->second) : std::string();
}

// Taken from the array itself, so it follows when rows are added or removed.
size_t CurrencyCount()
{
    return std::size(kCurrencies);
}

}

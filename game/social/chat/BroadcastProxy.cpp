/*
 * Builds a banner from a notice's translation key and its JSON arguments and sends it out as a
 * notification. ParseBroadcast checks the numeric arguments, swaps ids for names and escapes the
 * rest, then fills the translation and ends in ShowBroadcast, which also takes a finished record
 * directly. Nothing is kept between calls.
 */
#include "game/social/chat/BroadcastProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/text/OutsideText.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/war/ThroneVO.h"
#include "ui/screen/ScreenNotifications.h"
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A whole number as a JSON number or as its decimal text; nothing for anything else.
std::optional<int32_t> WholeNumber(const boost::json::value& value)
{
    constexpr auto low = std::numeric_limits<int32_t>::min();
    constexpr auto high = std::numeric_limits<int32_t>::max();
    if (const auto* text = value.if_string())
        return ParseIntText<int32_t>(std::string_view(*text));
    // A number outside the 32-bit range is refused, not cut down to fit.
    if (const auto* n = value.if_int64())
        return *n >= low && *n <= high ? std::optional<int32_t>(static_cast<int32_t>(*n)) : std::nullopt;
    // Boost.JSON parses a number as unsigned only when it is too big for int64, so a parsed one
    // always fails here; only a value built in code can pass.
    if (const auto* n = value.if_uint64())
        return *n <= static_cast<uint64_t>(high) ? std::optional<int32_t>(static_cast<int32_t>(*n)) : std::nullopt;
    // 5.0 reads as 5, while 5.5 gives nothing. The range is checked before the cast because
    // converting a double that int32_t can't hold is undefined.
    if (const auto* d = value.if_double())
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= low && *d <= high)
            return static_cast<int32_t>(*d);
    return std::nullopt;
}

std::string AsText(const boost::json::value& value)
{
    // A string is taken as it is, since serialize would put quotes around it.
    const auto* text = value.if_string();
    return text ? std::string(*text) : boost::json::serialize(value);
}

}

void BroadcastProxy::ParseBroadcast(const std::string& key, const std::map<std::string, boost::json::value>& args)
{
    std::map<std::string, std::string> filled;
    int32_t x = -1;
    int32_t y = -1;
    // The map runs in key order, so "chest_id" comes before "pack_name" and "title_id" before
    // "title_name": a name sent along with its id replaces the looked-up one.
    for (const auto& [name, value] : args) {
        if (name == "x" || name == "y" || name == "left_seconds" || name == "chest_id" || name == "title_id") {
            const auto n = WholeNumber(value);
            if (!n) {
                ZRLog::PrintfWarning("broadcast " + key + ": \"" + name + "\" is no whole number: " + AsText(value));
                // Skips this argument alone. An unreadable x leaves the banner's x at -1 and gives
                // the translation no "x".
                continue;
            }
            if (name == "title_id") {
                ZRClient::ThroneTitleVO title;
                title.titleType = *n;
                filled.insert_or_assign("title_name", title.titleName());
            } else if (name == "chest_id") {
                filled.insert_or_assign("pack_name", ItemProxy::getItemName(*n));
            } else {
                // Printed from the parsed number, so 12.0 shows as 12.
                filled.insert_or_assign(name, std::to_string(*n));
                if (name == "x")
                    x = *n;
                else if (name == "y")
                    y = *n;
            }
            continue;
        }
        // A name or text of the notice is the players' own: it prints as typed.
        filled.insert_or_assign(name, ZR::OutsideText(AsText(value)).Markup());
    }
    ShowBroadcast(BroadCastVO(ZR::Translate(key, filled), x, y));
}

void BroadcastProxy::ShowBroadcast(const BroadCastVO& record)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ShowBroadcastNotication>(record));
}

/*
 * Turns a pushed broadcast into a banner: the arguments become texts for I18n::T, and x and y
 * among them are also read as whole numbers.
 */
#include "game/social/BroadcastProxy.h"
#include "content/I18n.h"
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace {

int32_t Coordinate(const std::map<std::string, boost::json::value>& args, const std::string& key)
{
    const auto found = args.find(key);
    if (found == args.end())
        return 0;
    // A text, a fraction such as 2.5 or a number beyond int32_t sets ec and gives 0, like a
    // missing key.
    boost::json::error_code ec;
    const auto n = found->second.to_number<int32_t>(ec);
    return ec ? 0 : n;
}

}

void BroadcastProxy::ParseBroadcast(const std::string& key, const std::map<std::string, boost::json::value>& args)
{
    ZR::I18N::I18n::Pair filled;
    for (const auto& [name, value] : args) {
        const auto* text = value.if_string();
        filled.emplace_back(name, text ? std::string(*text) : boost::json::serialize(value));
    }
    banners.push_back({ Coordinate(args, "x"), Coordinate(args, "y"), ZR::I18N::I18n::T(key, filled) });
}

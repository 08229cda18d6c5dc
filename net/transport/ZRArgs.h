#pragma once
#include "core/json/Json.h"
#include <boost/json/object.hpp>
#include <string>
#include <string_view>

namespace ZR::Net {

// A request's arguments: JSON values by key, written in the order they were set.
using ZRArgs = boost::json::object;

boost::json::value ParseArgText(std::string_view text);

// A typed value as the transport's writer puts it on the wire: enums by name, maps with
// integer keys as objects keyed by the decimal text, arrays as arrays, records by field.
template <typename T>
boost::json::value ArgValue(const T& value)
{
    std::string text;
    Json::Write(value, text);
    return ParseArgText(text);
}

}

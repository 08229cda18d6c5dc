#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/TypeName.h"
#include <boost/json/parse.hpp>

namespace {
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Context(std::string_view where, const std::type_info& type)
{
    std::string text = "JsonUtil: cannot read " + ZR::MVC::DemangledName(type);
    if (!where.empty())
        text += " (" + std::string(where) + ")";
    return text;
}
}

std::optional<boost::json::value> JsonUtil::Parse(std::string_view json, std::string_view where)
{
    return Parse(json, where, typeid(boost::json::value));
}

std::optional<boost::json::value> JsonUtil::Parse(std::string_view json, std::string_view where, const std::type_info& type)
{
    if (IsBlank(json))
        return std::nullopt;
    boost::json::parse_options options;
    options.max_depth = 64;
    boost::system::error_code ec;
    boost::json::value value;
    try {
        value = boost::json::parse(boost::json::string_view(json.data(), json.size()), ec, {}, options);
    } catch (const std::exception& e) { // allocation failures only
        ZRLog::PrintfWarning(Context(where, type) + ": " + e.what());
        return std::nullopt;
    }
    if (ec) {
        // The text itself may hold secrets: say how long it was, not what it held.
        ZRLog::PrintfWarning(Context(where, type) + ": malformed JSON (" + ec.message() + ") in " + std::to_string(json.size()) + " bytes");
        return std::nullopt;
    }
    return value;
}

void JsonUtil::ReportMismatch(std::string_view where, const std::type_info& type, const std::string& error)
{
    ZRLog::PrintfWarning(Context(where, type) + " " + error);
}

#pragma once
#include "core/json/Json.h"
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

// The client's one entry to JSON text: records by field name, both ways.
class JsonUtil final {
public:
    // One member per field, named as the field, in declaration order, no spaces.
    template <typename T>
    static std::string ToJson(const T& obj)
    {
        std::string out;
        ZR::Json::Write(obj, out);
        return out;
    }

    // Fills out from the text: members by name, absent ones left as they are, unknown
    // keys ignored. False (logged once, with where and the path of the first problem)
    // when the text is no JSON or a value has the wrong kind; out keeps what was read.
    template <typename T>
    static bool FillObject(std::string_view json, T& out, std::string_view where = {})
    {
        auto value = Parse(json, where, typeid(T));
        if (!value)
            return false;
        ZR::Json::ReadContext ctx;
        ZR::Json::Read(*value, out, ctx);
        if (ctx.Failed()) {
            ReportMismatch(where, typeid(T), ctx.Error());
            return false;
        }
        return true;
    }

    // A new record from the text; nothing for an empty text or on any failure.
    template <typename T>
    static std::optional<T> ToObject(std::string_view json, std::string_view where = {})
    {
        T value {};
        if (!FillObject(json, value, where))
            return std::nullopt;
        return value;
    }

    // The raw value; nothing for an empty or malformed text (logged, unless empty).
    static std::optional<boost::json::value> Parse(std::string_view json, std::string_view where = {});

    static void InitJsonConfig() { }

private:
    static std::optional<boost::json::value> Parse(std::string_view json, std::string_view where, const std::type_info& type);
    static void ReportMismatch(std::string_view where, const std::type_info& type, const std::string& error);
};

/*
 * Does the part of JSON reading and writing that needs no template: number conversion, text output
 * and the wording of errors. The templates in the header call the To functions to turn a parsed
 * number into a wide type, which they then narrow to the member's, and the Write functions to
 * append to one output string. Conversions return false for a value that does not fit and leave
 * the error to the caller, which reports it through ReadContext::Fail and so Record.
 */
#include "core/json/Json.h"
#include <cmath>
#include <cstdio>

namespace ZR::Json {

namespace {
// The number goes to the end of out with no locale involved; 32 bytes hold the longest 64-bit
// integer (20 characters) and the shortest form of a double (at most 24).
template <typename T>
void AppendChars(T v, std::string& out)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Shortest text that reads back to the same value; JSON has no NaN or infinity.
template <typename T>
void AppendFinite(T v, std::string& out)
{
    if (std::isfinite(v))
        AppendChars(v, out);
    else
        out += "null";
}

std::string_view KindName(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::null: return "null";
    case boost::json::kind::bool_: return "a boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64: return "an integer";
    case boost::json::kind::double_: return "a number";
    case boost::json::kind::string: return "a string";
    case boost::json::kind::array: return "an array";
    case boost::json::kind::object: return "an object";
    }
    return "a value";
}
}

// Fail calls this only for the first error of the pass that tracks the path, so m_path is filled.
// Segments a, b and index 3 give "a.b[3]": an index takes no dot, and a key takes one unless it
// comes first.
bool ReadContext::Record(std::string_view expected, const boost::json::value& found)
{
    m_failed = true;
    std::string path;
    for (const auto& s : m_path) {
        if (s.isIndex) {
            path += '[' + std::to_string(s.index) + ']';
        } else {
            if (!path.empty())
                path += '.';
            path.append(s.key);
        }
    }
    m_error = "at " + (path.empty() ? std::string("the top") : path) + ": expected " + std::string(expected) + ", found "
        + std::string(KindName(found));
    return false;
}

namespace detail {

namespace {
// JSON cannot spell NaN: Boost.JSON gives one only for a zero with a huge exponent
// ("0e340", 0 times an overflowed power of ten), whose value is 0.
double Parsed(double d)
{
    return std::isnan(d) ? 0.0 : d;
}
}

bool ToInt64(const boost::json::value& v, int64_t& out)
{
    if (v.is_int64()) {
        out = v.get_int64();
        return true;
    }
    if (v.is_uint64()) {
        if (v.get_uint64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        out = static_cast<int64_t>(v.get_uint64());
        return true;
    }
    if (v.is_double()) {
        // Whole numbers written with a fraction or exponent ("5.0", "1e3") still count.
        double d = Parsed(v.get_double());
        // -2^63 is a valid result and 2^63 is not, hence >= for the upper bound. The largest int64
        // has no exact double: compared as a double it would round up to 2^63, let that value
        // through and make the cast undefined. 5.5 fails the trunc test.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

bool ToUInt64(const boost::json::value& v, uint64_t& out)
{
    if (v.is_uint64()) {
        out = v.get_uint64();
        return true;
    }
    if (v.is_int64()) {
        if (v.get_int64() < 0)
            return false;
        out = static_cast<uint64_t>(v.get_int64());
        return true;
    }
    if (v.is_double()) {
        double d = Parsed(v.get_double());
        if (!std::isfinite(d) || std::trunc(d) != d || d < 0 || d >= 18446744073709551616.0)
            return false;
        out = static_cast<uint64_t>(d);
        return true;
    }
    return false;
}

// Integers beyond 2^53 may be rounded. out is written even when the result is an infinity that is
// refused, so it counts only after true.
bool ToDouble(const boost::json::value& v, double& out)
{
    if (v.is_double())
        out = Parsed(v.get_double());
    else if (v.is_int64())
        out = static_cast<double>(v.get_int64());
    else if (v.is_uint64())
        out = static_cast<double>(v.get_uint64());
    else
        return false;
    // An overflowed exponent ("1e400") reads as infinity: no number a member can hold.
    return std::isfinite(out);
}

bool IsEmptyContainer(const boost::json::value& v)
{
    return (v.is_array() && v.get_array().empty()) || (v.is_object() && v.get_object().empty());
}

void WriteString(std::string_view s, std::string& out)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void WriteInt64(int64_t v, std::string& out) { AppendChars(v, out); }
void WriteUInt64(uint64_t v, std::string& out) { AppendChars(v, out); }
void WriteDouble(double v, std::string& out) { AppendFinite(v, out); }
// Kept apart from double so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void WriteFloat(float v, std::string& out) { AppendFinite(v, out); }

void WriteValue(const boost::json::value& v, std::string& out)
{
    switch (v.kind()) {
    case boost::json::kind::null: out += "null"; break;
    case boost::json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
    case boost::json::kind::int64: WriteInt64(v.get_int64(), out); break;
    case boost::json::kind::uint64: WriteUInt64(v.get_uint64(), out); break;
    case boost::json::kind::double_: WriteDouble(v.get_double(), out); break;
    case boost::json::kind::string: WriteString(std::string_view(v.get_string().data(), v.get_string().size()), out); break;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const auto& item : v.get_array()) {
            if (!first)
                out += ',';
            first = false;
            WriteValue(item, out);
        }
        out += ']';
        break;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& entry : v.get_object()) {
            if (!first)
                out += ',';
            first = false;
            WriteString(std::string_view(entry.key().data(), entry.key().size()), out);
            out += ':';
            WriteValue(entry.value(), out);
        }
        out += '}';
        break;
    }
    }
}

}

}

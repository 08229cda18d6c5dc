// The log's redaction of packets. Beyond no crash: when the input is JSON, every member
// whose key (escapes undone) is a secret shows "***" in what the log would print.
#include "fuzz/FuzzTarget.h"
#include "core/logging/ZRLog.h"
#include <boost/json/parse.hpp>
#include <algorithm>

namespace {
bool IsSecret(std::string_view key)
{
    auto keys = ZRLog::SecretKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void CheckHidden(const boost::json::value& v)
{
    if (const auto* object = v.if_object()) {
        for (const auto& member : *object) {
            if (IsSecret(member.key()))
                fuzz::Check(member.value().is_string() && member.value().get_string() == "***", "a secret's value shows");
            else
                CheckHidden(member.value());
        }
    } else if (const auto* array = v.if_array()) {
        for (const auto& item : *array)
            CheckHidden(item);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const std::string shown = ZRLog::RedactSecrets(text);
    boost::system::error_code ec;
    boost::json::parse_options options;
    options.max_depth = 64;
    auto input = boost::json::parse(text, ec, {}, options);
    if (ec)
        return 0;
    auto redacted = boost::json::parse(shown, ec, {}, options);
    fuzz::Check(!ec, "redacting JSON gives JSON");
    if (!ec)
        CheckHidden(redacted);
    return 0;
}

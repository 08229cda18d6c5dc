#include "core/logging/ZRLog.h"
#include "core/logging/PacketLog.h"
#include "core/json/Json.h"
#include "core/utils/Utf8Decode.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Login secrets, purchase receipts, contact and device or account identities (the push
// endpoint names the device).
constexpr std::array<std::string_view, 20> kSecretKeys {
    "token", "v", "receipt_data", "transaction_id", "email", "mobile_id", "org_mobile_id", "device_id", "mid", "gg_id",
    "fb_id", "wx_id", "gc_id", "amazon_id", "facebook_id", "google_id", "googleplus_id", "wechat_id", "ios_gamecenter_id",
    "end_point",
};

// What players write to each other: chat lines, mails, comments, their translations, and
// a typed search name. Starred in the packets that carry them (requests and replies or
// pushes share a code), in every build.
constexpr std::array<std::string_view, 5> kPrivateTextKeys { "content", "msg", "title", "s_name", "translation" };
constexpr std::array<int32_t, 14> kPrivateTextCommands {
    12000, 12001, 12002, 12003, 12004, 12010, 12100, 13103, 13131, 13132, 13133, 13135, 16040, 16041,
};

}

std::span<const std::string_view> ZRLog::SecretKeys() { return kSecretKeys; }
std::span<const std::string_view> PacketLog::PlayerTextKeys() { return kPrivateTextKeys; }

bool PacketLog::CarriesPlayerText(int32_t cmd)
{
    return std::find(kPrivateTextCommands.begin(), kPrivateTextCommands.end(), cmd) != kPrivateTextCommands.end();
}

namespace {

bool IsSecretKey(std::string_view key)
{
    for (auto k : kSecretKeys)
        if (k == key)
            return true;
    return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Index just past the string token starting at i (a quote), or the end of the text.
size_t SkipString(std::string_view t, size_t i)
{
    for (size_t j = i + 1; j < t.size(); ++j) {
        if (t[j] == '\\')
            ++j;
        else if (t[j] == '"')
            return j + 1;
    }
    return t.size();
}

size_t SkipValue(std::string_view t, size_t i)
{
    if (i >= t.size())
        return i;
    if (t[i] == '"')
        return SkipString(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        for (size_t j = i; j < t.size(); ++j) {
            if (t[j] == '"') {
                j = SkipString(t, j) - 1;
            } else if (t[j] == '{' || t[j] == '[') {
                ++depth;
            } else if (t[j] == '}' || t[j] == ']') {
                if (--depth == 0)
                    return j + 1;
            }
        }
        return t.size();
    }
    size_t j = i;
    while (j < t.size() && t[j] != ',' && t[j] != '}' && t[j] != ']' && !IsSpace(t[j]))
        ++j;
    return j;
}

bool Hex4(std::string_view s, size_t at, uint32_t& v)
{
    if (at + 4 > s.size())
        return false;
    v = 0;
    for (size_t k = at; k < at + 4; ++k) {
        char c = s[k];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= c - '0';
        else if (c >= 'a' && c <= 'f')
            v |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v |= c - 'A' + 10;
        else
            return false;
    }
    return true;
}

// The text of a string token without its quotes and escapes; false when malformed.
bool Unescape(std::string_view body, std::string& out)
{
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= body.size())
            return false;
        switch (body[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            uint32_t cp = 0;
            if (!Hex4(body, i + 1, cp))
                return false;
            i += 4;
            if (cp >= 0xD800 && cp < 0xDC00 && i + 6 < body.size() && body[i + 1] == '\\' && body[i + 2] == 'u') {
                uint32_t low = 0;
                if (Hex4(body, i + 3, low) && low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            ZR::AppendUtf8(out, static_cast<char32_t>(cp));
            break;
        }
        default: return false;
        }
    }
    return true;
}

std::string Redact(std::string_view t, int depth, bool privateText);

bool IsPrivateTextKey(std::string_view key)
{
    return std::find(kPrivateTextKeys.begin(), kPrivateTextKeys.end(), key) != kPrivateTextKeys.end();
}

// The text between a string token's quotes; a token cut short by the end of the text
// has no closing quote, and an escape it was cut inside is dropped.
std::string_view TokenBody(std::string_view token)
{
    if (token.size() >= 2 && token.back() == '"') {
        size_t slashes = 0;
        for (size_t i = token.size() - 1; i > 1 && token[i - 1] == '\\'; --i)
            ++slashes;
        if (slashes % 2 == 0)
            return token.substr(1, token.size() - 2);
    }
    std::string_view body = token.substr(token.empty() ? 0 : 1);
    size_t slashes = 0;
    while (slashes < body.size() && body[body.size() - 1 - slashes] == '\\')
        ++slashes;
    if (slashes % 2 == 1)
        body.remove_suffix(1);
    return body;
}

// A key as the JSON reader sees it: "tok\u0065n" is "token".
std::string KeyText(std::string_view token)
{
    std::string_view body = TokenBody(token);
    std::string key;
    if (body.find('\\') == std::string_view::npos || !Unescape(body, key))
        key.assign(body);
    return key;
}

// A string value that carries JSON of its own is redacted inside too.
void AppendStringToken(std::string_view token, std::string& out, int depth, bool privateText)
{
    std::string_view body = TokenBody(token);
    if (depth < 4 && body.find('\\') != std::string_view::npos) {
        std::string inner;
        if (Unescape(body, inner) && inner.find('"') != std::string::npos) {
            std::string redacted = Redact(inner, depth + 1, privateText);
            if (redacted != inner) {
                ZR::Json::detail::WriteString(redacted, out);
                return;
            }
        }
    }
    out.append(token);
}

// The text values of the secret keys: the same identity may come again under a plain key
// (the Facebook bind sends its user id as "fb_id" and as "id"). Short values are left out,
// so that a flag or a digit elsewhere stays readable.
constexpr size_t MIN_REPEATED_SECRET = 4;

std::vector<std::string_view> SecretValues(std::string_view t)
{
    std::vector<std::string_view> values;
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '"') {
            ++i;
            continue;
        }
        size_t end = SkipString(t, i);
        std::string_view token = t.substr(i, end - i);
        size_t k = end;
        while (k < t.size() && IsSpace(t[k]))
            ++k;
        if (k >= t.size() || t[k] != ':' || !IsSecretKey(KeyText(token))) {
            i = end;
            continue;
        }
        ++k;
        while (k < t.size() && IsSpace(t[k]))
            ++k;
        if (k < t.size() && t[k] == '"') {
            const size_t valueEnd = SkipString(t, k);
            const std::string_view body = TokenBody(t.substr(k, valueEnd - k));
            if (body.size() >= MIN_REPEATED_SECRET)
                values.push_back(body);
            i = valueEnd;
        } else {
            i = k;
        }
    }
    return values;
}

std::string Redact(std::string_view t, int depth, bool privateText)
{
    std::string out;
    out.reserve(t.size());
    const auto secrets = SecretValues(t);
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '"') {
            out += t[i++];
            continue;
        }
        size_t end = SkipString(t, i);
        std::string_view token = t.substr(i, end - i);
        size_t j = end;
        while (j < t.size() && IsSpace(t[j]))
            ++j;
        bool isKey = j < t.size() && t[j] == ':';
        if (!isKey) {
            if (std::find(secrets.begin(), secrets.end(), TokenBody(token)) != secrets.end())
                out += "\"***\"";
            else
                AppendStringToken(token, out, depth, privateText);
            i = end;
            continue;
        }
        out.append(token);
        size_t k = j + 1;
        while (k < t.size() && IsSpace(t[k]))
            ++k;
        out.append(t.substr(end, k - end));
        const std::string key = KeyText(token);
        if ((IsSecretKey(key) || (privateText && IsPrivateTextKey(key))) && k < t.size()) {
            out += "\"***\"";
            i = SkipValue(t, k);
        } else {
            i = k;
        }
    }
    return out;
}

std::string Stamp(std::string_view msg)
{
    std::string line(msg);
    line += " , time=";
    line += ZRLog::LocalTimeText();
    return line;
}

}

void ZRLog::Printf(std::string_view msg)
{
    engine::Log::Info(msg);
}

void ZRLog::PrintfNet(std::string_view msg, bool isSend) { PacketLog::Printf(msg, isSend, 0); }

void PacketLog::Printf(std::string_view msg, bool isSend, int32_t cmd)
{
    const bool privateText = CarriesPlayerText(cmd);
    std::string line = isSend ? "--- Send ---" : "--- Receive ---";
    if (msg.size() <= ZRLog::NET_LOG_LIMIT) {
        line += ::Redact(msg, 0, privateText);
    } else {
        // A whole world map or a zlib bomb is no log line; its start finds it again.
        size_t cut = ZRLog::NET_LOG_LIMIT;
        while (cut > 0 && (static_cast<unsigned char>(msg[cut]) & 0xC0) == 0x80)
            --cut;
        line += ::Redact(msg.substr(0, cut), 0, privateText);
        line += " ... (cut, " + std::to_string(msg.size()) + " bytes in all)";
    }
    engine::Log::Info(line);
}

void ZRLog::PrintfWarning(std::string_view msg)
{
    engine::Log::Warning(Stamp(msg));
}

void ZRLog::PrintfError(std::string_view msg)
{
    engine::Log::Error(Stamp(msg));
}

std::string ZRLog::RedactSecrets(std::string_view packet)
{
    return Redact(packet, 0, false);
}

std::string PacketLog::Redact(std::string_view packet, int32_t cmd)
{
    return ::Redact(packet, 0, CarriesPlayerText(cmd));
}

std::string ZRLog::LocalTimeText()
{
    using namespace std::chrono;
    auto local = engine::Time::LocalNow();
    auto days = floor<std::chrono::days>(local);
    year_month_day ymd { days };
    hh_mm_ss hms { floor<seconds>(local - days) };
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
        static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
        static_cast<int>(hms.seconds().count()));
    return buf;
}

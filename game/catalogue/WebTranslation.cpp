/*
 * Builds the request address for a web translation and reads the reply. BaseUrl picks and checks
 * the configured address, Url adds the path and query to it, and ParseReply joins the translated
 * pieces. None of these asks Chosen, so a caller has to check the player's choice itself, and must
 * take an empty BaseUrl as "off".
 */
#include "game/catalogue/WebTranslation.h"
#include "core/logging/ZRLog.h"
#include "core/storage/ClientConfig.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "net/transport/WebAddress.h"
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <cstdlib>

namespace WebTranslation {
namespace {

std::optional<std::string> Configured()
{
    // A variable set to nothing counts as unset, and the configuration is tried next.
    if (const char* env = std::getenv(std::string(ENVIRONMENT).c_str()); env && *env)
        return std::string(env);
    if (auto configured = ClientConfig::Setting({ "translation_url" }); configured && !configured->empty())
        return configured;
    if (auto text = engine::Resources::LoadText("config/client"))
        return ClientConfig::SettingIn(*text, { "translation_url" });
    return std::nullopt;
}

// https anywhere; http only to this machine (the tests' and the devserver's endpoint), by
// the host the address reaches: "http://127.0.0.1:1@other-host" is user info before another.
bool Allowed(std::string_view base) { return ZR::Net::SecureOrThisMachine(base); }

}

bool Chosen() { return engine::PlayerPrefs::GetInt(PREFERENCE_KEY, 0) != 0; }

void SetChosen(bool on) { engine::PlayerPrefs::SetInt(PREFERENCE_KEY, on ? 1 : 0); }

std::string BaseUrl()
{
    auto base = Configured();
    if (!base || base->empty())
        return {};
    while (!base->empty() && base->back() == '/')
        base->pop_back();
    // After a "?" or "#" the appended PATH would land in the query or fragment instead of the
    // path.
    if (base->find_first_of("?#") != std::string::npos || !Allowed(*base)) {
        ZRLog::PrintfError("translation_url must be an https address (or http to this machine); web translation is off");
        return {};
    }
    return *base;
}

std::string PercentEncode(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast a UTF-8 byte above 0x7F could give a negative
        // index into HEX.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.'
            || byte == '_' || byte == '~') {
            out += c;
        } else {
            // Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9".
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

std::string Url(std::string_view base, std::string_view msg, std::string_view target)
{
    // Encoding keeps the text inside its parameter: "a&b" goes out as "a%26b" and starts no new
    // one.
    return std::string(base) + std::string(PATH) + "?client=gtx&sl=auto&tl=" + PercentEncode(target) + "&dt=t&q=" + PercentEncode(msg);
}

std::optional<std::string> ParseReply(std::string_view body)
{
    // Checked before parsing, so an oversized body costs no parse.
    if (body.size() > MAX_REPLY_BYTES)
        return std::nullopt;
    boost::system::error_code ec;
    const boost::json::value reply = boost::json::parse(boost::json::string_view(body.data(), body.size()), ec);
    // The emptiness test must precede the access to element 0.
    if (ec || !reply.is_array() || reply.get_array().empty() || !reply.get_array()[0].is_array())
        return std::nullopt;
    std::string text;
    for (const auto& segment : reply.get_array()[0].get_array()) {
        // One malformed segment rejects the whole reply, so no partial translation is returned.
        if (!segment.is_array() || segment.get_array().empty())
            return std::nullopt;
        // A segment may carry no text of its own (a null first element).
        if (const auto& piece = segment.get_array()[0]; piece.is_string())
            text += piece.get_string();
        else if (!piece.is_null())
            return std::nullopt;
    }
    // [[["Hel"],[null],["lo"]]] gives "Hello"; an empty segment list gives an empty text, not
    // "nothing".
    return text;
}

}

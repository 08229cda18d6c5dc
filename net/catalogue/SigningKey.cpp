/*
 * Finds the request signing key on first use, keeps it, and appends it to the text that Sign
 * hashes with MD5. The environment is tried first, then config.json in the persistent data folder,
 * then the built-in configuration.
 */
#include "net/catalogue/SigningKey.h"
#include "core/text/Digest.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/Paths.h"
#include <boost/json.hpp>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace SigningKey {
namespace {
// Empty until the first search. A failed search is stored as well, so it is neither repeated nor
// logged again until Reset.
std::optional<std::string> s_key;

// Exactly 8 bytes. A source whose key has another length, say 7, is passed over and the next one
// is tried.
bool Valid(std::string_view key) { return key.size() == 8; }

std::optional<std::string> KeyOf(const std::string& text)
{
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(text, ec);
    if (ec || !v.is_object())
        return std::nullopt;
    const auto* key = v.as_object().if_contains("signing_key");
    if (!key || !key->is_string())
        return std::nullopt;
    return std::string(key->as_string());
}

std::optional<std::string> FromConfiguration()
{
    std::ifstream in(engine::Paths::PersistentDataPath() + "/config.json", std::ios::binary);
    if (!in)
        return std::nullopt;
    return KeyOf(std::string((std::istreambuf_iterator<char>(in)), {}));
}

std::optional<std::string> FromBuiltInConfiguration()
{
    auto text = engine::Resources::LoadText("config/client");
    return text ? KeyOf(*text) : std::nullopt;
}
}

// The reference points into s_key, so it must not be kept across a Reset.
const std::string& Get()
{
    if (!s_key) {
        if (const char* env = std::getenv(std::string(ENVIRONMENT).c_str()); env && Valid(env))
            s_key = env;
        else if (auto configured = FromConfiguration(); configured && Valid(*configured))
            s_key = *configured;
        else if (auto builtIn = FromBuiltInConfiguration(); builtIn && Valid(*builtIn))
            s_key = *builtIn;
        else {
            engine::Log::Error("no signing key is configured: set ZR_SIGNING_KEY or signing_key in config.json");
            s_key = std::string();
        }
    }
    return *s_key;
}

void Reset() { s_key.reset(); }

// Field order matters: "12" and "34" are hashed as 1234 followed by the key.
std::string Sign(std::initializer_list<std::string_view> fields)
{
    std::string text;
    for (auto f : fields)
        text += f;
    text += Get();
    return Utils::Md5Sum(text);
}

}

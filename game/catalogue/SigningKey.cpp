/*
 * Looks the signing key up in three sources and appends it to the text that Sign digests. Get
 * keeps the outcome in s_key, so a changed setting takes effect only after Reset.
 */
#include "game/catalogue/SigningKey.h"
#include "core/text/Digest.h"
#include "core/storage/ClientConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include <cstdlib>
#include <optional>

namespace SigningKey {
namespace {
// Unset means not looked up yet; an empty string means looked up and not found.
std::optional<std::string> s_key;

bool Valid(std::string_view key) { return key.size() == 8; }

std::optional<std::string> FromConfiguration() { return ClientConfig::Setting({ "signing_key" }); }

std::optional<std::string> FromBuiltInConfiguration()
{
    auto text = engine::Resources::LoadText("config/client");
    return text ? ClientConfig::SettingIn(*text, { "signing_key" }) : std::nullopt;
}
}

const std::string& Get()
{
    if (!s_key) {
        // A value of the wrong length counts as absent: with 7 characters here, the search goes on
        // to the configuration.
        if (const char* env = std::getenv(std::string(ENVIRONMENT).c_str()); env && Valid(env))
            s_key = env;
        else if (auto configured = FromConfiguration(); configured && Valid(*configured))
            s_key = *configured;
        else if (auto builtIn = FromBuiltInConfiguration(); builtIn && Valid(*builtIn))
            s_key = *builtIn;
        else {
            engine::Log::Error("no signing key is configured: set ZR_SIGNING_KEY or signing_key in config.json");
            // Storing the empty result ends the search, so the error is logged once until Reset.
            s_key = std::string();
        }
    }
    return *s_key;
}

void Reset() { s_key.reset(); }

std::string Sign(std::initializer_list<std::string_view> fields)
{
    std::string text;
    for (auto f : fields)
        text += f;
    text += Get();
    return Utils::Md5Sum(text);
}

}

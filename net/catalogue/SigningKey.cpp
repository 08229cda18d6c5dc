#include "net/catalogue/SigningKey.h"
#include "core/text/Digest.h"
#include "engine/platform/Paths.h"
#include <boost/json.hpp>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace SigningKey {
namespace {
std::optional<std::string> s_key;

bool Valid(std::string_view key) { return key.size() == 8; }

std::optional<std::string> FromConfiguration()
{
    std::ifstream in(engine::Paths::PersistentDataPath() + "/config.json", std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(text, ec);
    if (ec || !v.is_object())
        return std::nullopt;
    const auto* key = v.as_object().if_contains("signing_key");
    if (!key || !key->is_string())
        return std::nullopt;
    return std::string(key->as_string());
}
}

const std::string& Get()
{
    if (!s_key) {
        if (const char* env = std::getenv(std::string(ENVIRONMENT).c_str()); env && Valid(env))
            s_key = env;
        else if (auto configured = FromConfiguration(); configured && Valid(*configured))
            s_key = *configured;
        else
            s_key = std::string(DEVELOPMENT);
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

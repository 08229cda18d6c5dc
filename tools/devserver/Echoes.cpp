/*
 * Reads the "echoes" sections of JSON fixtures into a map from command code to push text, and
 * fills such a text in for one request. LoadEchoes keeps each push serialised with its
 * placeholders untouched; ResolveEcho works on its own copy, so one loaded text can serve many
 * requests. The two share no state.
 */
#include "tools/devserver/Echoes.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace devserver {

namespace json = boost::json;

std::optional<std::map<int32_t, std::string>> LoadEchoes(const std::filesystem::path& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened gives the loop no entries, so the result is an empty map, not
    // an error.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "requests", ec))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the winner of a duplicate code the same on
    // every run.
    std::sort(files.begin(), files.end());
    std::map<int32_t, std::string> echoes;
    for (const auto& file : files) {
        const std::string name = "requests/" + file.filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        boost::system::error_code parsed;
        const json::value root = json::parse(text.str(), parsed);
        if (parsed || !root.is_object()) {
            error = name + ": cannot be read";
            return std::nullopt;
        }
        const json::value* section = root.as_object().if_contains("echoes");
        if (!section)
            continue;
        if (!section->is_object()) {
            error = name + ": \"echoes\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, push] : section->as_object()) {
            int32_t code = 0;
            const auto [end, bad] = std::from_chars(key.data(), key.data() + key.size(), code);
            // The whole key must be a positive int32: "13001x" stops before its end, "99999999999"
            // is out of range, and "0" or "-5" fails the last test.
            if (bad != std::errc() || end != key.data() + key.size() || code <= 0) {
                error = name + ": the echo \"" + std::string(key) + "\" is under no command code";
                return std::nullopt;
            }
            echoes.try_emplace(code, json::serialize(push));
        }
    }
    return echoes;
}

std::string ResolveEcho(std::string text, const std::string& requestBody, uint16_t port, int64_t now)
{
    // The reply's placeholders first, so that an argument's text is never read as one.
    text = ResolveReply(std::move(text), port, now);
    boost::system::error_code ec;
    const json::value request = json::parse(requestBody, ec);
    // A body that is no JSON object leaves args null, and the placeholders then become null.
    const json::object* args = !ec && request.is_object() ? &request.as_object() : nullptr;
    const std::string open = "\"{arg:";
    for (size_t at = text.find(open); at != std::string::npos;) {
        const size_t close = text.find("}\"", at);
        if (close == std::string::npos)
            break;
        const std::string key = text.substr(at + open.size(), close - at - open.size());
        const json::value* arg = args ? args->if_contains(key) : nullptr;
        // Serialised, so the argument stays one JSON value whatever it holds.
        const std::string value = arg ? json::serialize(*arg) : "null";
        // Both quotes go too, so {"n":"{arg:id}"} with id 7 becomes {"n":7}. The search resumes
        // after the value: an argument whose text is itself "{arg:id}" would otherwise be replaced
        // by itself for ever.
        text.replace(at, close + 2 - at, value);
        at = text.find(open, at + value.size());
    }
    return text;
}

}

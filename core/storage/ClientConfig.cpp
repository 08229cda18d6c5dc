/*
 * Looks up one text setting by walking object keys through parsed JSON; Setting reads config.json
 * afresh on each call and leaves the lookup to SettingIn.
 */
#include "core/storage/ClientConfig.h"
#include "engine/platform/Paths.h"
#include <boost/json.hpp>
#include <fstream>
#include <iterator>

namespace ClientConfig {

std::optional<std::string> SettingIn(const std::string& jsonText, std::initializer_list<std::string_view> path)
{
    boost::system::error_code ec;
    boost::json::value root = boost::json::parse(jsonText, ec);
    if (ec)
        return std::nullopt;
    const boost::json::value* at = &root;
    for (auto key : path) {
        // A step through anything but an object ends the walk: with {"hosts": "x"}, the path
        // hosts, production stops at the second key.
        const auto* object = at->if_object();
        at = object ? object->if_contains(key) : nullptr;
        if (!at)
            return std::nullopt;
    }
    if (!at->is_string())
        return std::nullopt;
    return std::string(at->as_string());
}

std::optional<std::string> Setting(std::initializer_list<std::string_view> path)
{
    const std::string folder = engine::Paths::PersistentDataPath();
    // Without this check an empty folder would turn the path into "/config.json".
    if (folder.empty())
        return std::nullopt;
    std::ifstream in(folder + "/config.json", std::ios::binary);
    if (!in)
        return std::nullopt;
    return SettingIn(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

}

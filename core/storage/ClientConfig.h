#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The client configuration: config.json in the persistent folder, written by whoever
// deploys the client (the signing key, the server hosts). A missing file, bad JSON or a
// value that is not text reads as nothing.
namespace ClientConfig {

// The text at the path of object keys ({"hosts", "production"}) in the configuration file.
std::optional<std::string> Setting(std::initializer_list<std::string_view> path);
// The same, in a configuration text of that shape (the built-in one).
std::optional<std::string> SettingIn(const std::string& jsonText, std::initializer_list<std::string_view> path);

}

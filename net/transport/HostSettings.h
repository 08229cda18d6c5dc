#pragma once
#include "net/transport/NetAPI.h"
#include <string>
#include <string_view>
#include <vector>

// Where the hosts of the build environments come from: an environment variable
// (ZR_HOST_PRODUCTION ...) wins over "hosts" in the client configuration (config.json in
// the persistent folder). assets/config/hosts.example.json shows the shape; nothing but
// the development host is built in.
namespace HostSettings {

struct Setting {
    std::string_view key;         // under "hosts" in config.json
    std::string_view environment; // the variable
    std::string NetAPI::Hosts::*host;
};
const std::vector<Setting>& Settings();

NetAPI::Hosts Load();
// The settings an environment ("prod", "stage", "beta", "dev") needs that are empty, as
// their config.json keys.
std::vector<std::string> Missing(const NetAPI::Hosts& hosts, std::string_view environment);
// One line on how to configure the hosts, for the usage text.
std::string HelpText();

}

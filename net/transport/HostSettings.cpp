/*
 * Fills the server host fields from outside the program and reports which are still empty. One
 * table ties a configuration key and an environment variable to a member of NetAPI::Hosts, and
 * loading, checking and the help text all walk it, so a new host needs a row there. Missing works
 * on the result of Load.
 */
#include "net/transport/HostSettings.h"
#include "core/storage/ClientConfig.h"
#include <cstdlib>

namespace HostSettings {

const std::vector<Setting>& Settings()
{
    // Built on the first call and kept, so the returned reference stays valid. The last column is
    // a pointer to member, applied to a Hosts object with .*.
    static const std::vector<Setting> settings {
        { "production", "ZR_HOST_PRODUCTION", &NetAPI::Hosts::production },
        { "regional_production", "ZR_HOST_REGIONAL_PRODUCTION", &NetAPI::Hosts::regionalProduction },
        { "staging", "ZR_HOST_STAGING", &NetAPI::Hosts::staging },
        { "beta", "ZR_HOST_BETA", &NetAPI::Hosts::beta },
        { "development", "ZR_HOST_DEVELOPMENT", &NetAPI::Hosts::development },
        { "download", "ZR_HOST_DOWNLOAD", &NetAPI::Hosts::download },
    };
    return settings;
}

NetAPI::Hosts Load()
{
    // Starts from the defaults of Hosts; a host with no setting keeps its default.
    NetAPI::Hosts hosts;
    for (const auto& s : Settings()) {
        // The string copy gives getenv the terminated text that a string_view does not promise. A
        // variable set to "" counts as unset and falls through to the configuration.
        if (const char* value = std::getenv(std::string(s.environment).c_str()); value && *value)
            hosts.*s.host = value;
        else if (auto configured = ClientConfig::Setting({ "hosts", s.key }); configured && !configured->empty())
            hosts.*s.host = *configured;
    }
    return hosts;
}

std::vector<std::string> Missing(const NetAPI::Hosts& hosts, std::string_view environment)
{
    // An unknown environment name leaves this empty, so nothing is reported missing.
    std::vector<std::string_view> needed;
    if (environment == "prod")
        needed = { "production", "download" };
    else if (environment == "stage")
        needed = { "staging", "download" };
    else if (environment == "beta")
        needed = { "beta" };
    else if (environment == "dev")
        needed = { "development" };
    std::vector<std::string> missing;
    // Results follow the table's order: "stage" with both hosts empty gives "staging", then
    // "download".
    for (const auto& s : Settings())
        for (auto key : needed)
            if (s.key == key && (hosts.*s.host).empty())
                missing.emplace_back(key);
    return missing;
}

std::string HelpText()
{
    std::string vars;
    for (const auto& s : Settings())
        vars += (vars.empty() ? "" : ", ") + std::string(s.environment);
    return "Server hosts are settings, none built in but the development host 127.0.0.1: \"hosts\" in\n"
           "config.json in the data folder (see assets/config/hosts.example.json), or the variables\n"
        + vars + ".\n";
}

}

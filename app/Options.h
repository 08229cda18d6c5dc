#pragma once
#include <optional>
#include <string>
#include <vector>

// The zrclient command line.
struct Options {
    double seconds { 0 };          // 0: run until stopped
    std::string dataDir;
    std::string env;
    std::string lineServer;
    bool dump { false };
    bool help { false };
};

struct ParsedOptions {
    std::optional<Options> options; // empty on a bad command line
    std::string error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

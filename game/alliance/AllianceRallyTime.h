#pragma once
#include <cstdint>
#include <map>
#include <string>

// The rally waiting times an alliance offers: minutes to their text. (The alliance
// record's table, kept apart so that the record's header stays as every source sees it.)
struct AllianceRallyTime final {
    static const std::map<int32_t, std::string>& rallyTimeMaping();
};

#pragma once
#include "core/text/OutsideText.h"
#include "net/records/AllianceServiceRecords.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <string>

// One job an alliance member asked help for, as the help list shows it.
struct AllianceHelpVO {
    AllianceHelpVO() = default;
    explicit AllianceHelpVO(const ZRServer::ApiAllianceHelpListVO& record);

    int32_t playerId { 0 };
    int64_t workerId { 0 };
    int32_t avatar { 0 };
    ZR::OutsideText name;
    int32_t current { 0 };
    int32_t total { 0 };
    int32_t jw_type { 0 };
    int32_t jw_subtype { 0 };
    std::map<std::string, boost::json::value> content;

    // The entry is the player's own.
    bool isSelf() const;
    // What the job is, by its kind; a kind without a text is empty. A payload value that
    // is missing or no number fills its place with nothing.
    std::string desc() const;
};

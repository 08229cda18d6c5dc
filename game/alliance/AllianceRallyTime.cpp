/*
 * Serves one shared table of rally waits, built on first use and sorted by minutes.
 */
#include "game/alliance/AllianceRallyTime.h"

const std::map<int32_t, std::string>& AllianceRallyTime::rallyTimeMaping()
{
    static const std::map<int32_t, std::string> times { { 5, "5 min" }, { 10, "10 min" }, { 30, "30 min" }, { 60, "60 min" }, { 480, "8 hours" } };
    return times;
}

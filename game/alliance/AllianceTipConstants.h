#pragma once
#include <cstdint>

// The kinds of the alliance's unread counters, as the server numbers them.
enum class AllianceTipConstants : int32_t { RALLY = 1, HELP = 2, MEMBER = 3, GIFT = 4, COMMENTS = 5, BUILDING = 6 };

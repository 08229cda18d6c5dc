#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A timed quest's grade (its row's type).
enum class AllianceTaskType : int32_t {
    BASE_QUEST = 1, NORMAL_QUEST = 2, UNUSUAL_QUEST = 3, RARE_QUEST = 4, EXPERTS_QUEST = 5, MASTER_QUEST = 6, EPIC_QUEST = 7,
};

// The grades' names in lower case, BASE_QUEST first.
inline constexpr std::array<std::string_view, 7> ALLIANCE_TASK_TYPE_NAMES { "base_quest", "normal_quest", "unusual_quest", "rare_quest",
    "experts_quest", "master_quest", "epic_quest" };

// The grade's name in lower case ("base_quest"); a grade outside 1 to 7 reads as its digits,
// as the enumeration's text would.
std::string AllianceTaskTypeName(int32_t grade);

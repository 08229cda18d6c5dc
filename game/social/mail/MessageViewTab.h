#pragma once
#include <cstdint>

// The tabs of the mail list.
enum class MessageViewTab : int32_t { NONE = -1, NEWS = 0, REPORTS = 1, MONSTER_REPORT = 2, MAILBOX = 3 };

#pragma once
#include <cstdint>

// What the alliance dialog ("alliance_dialog") is opened with: the alliance and where
// the player came from.
struct AllianceDialogData {
    int64_t id { 0 };
    int32_t from { 0 };
};

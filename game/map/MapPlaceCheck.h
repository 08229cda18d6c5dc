#pragma once
#include <cstdint>
#include <string_view>

namespace ZRClient {

// The edge check of map objects (MapCellVO::IsInKingdom) for every other record that
// carries a map place: false, with one warning naming the record (what) and its place,
// for a place outside kingdom kid; the caller refuses the place or keeps the one it had.
bool CheckMapPlace(int64_t localX, int64_t localY, int32_t kid, std::string_view what);

}

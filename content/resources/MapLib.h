#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The terrain library every kingdom takes its terrain from: base terrain ids and
// decoration ids of four 80 by 80 tiles, one after the other (tile cell (c, r) at
// c + 80 * r of its tile). A data asset of ours (built-in resource "-MapLib"), in bytes:
//   "ZRMAPLIB", entries per array (uint32), rawData, rawDecData (int32 each),
// all little-endian.
struct MapLib {
    static constexpr int32_t MAP_WIDTH = 800;
    static constexpr int32_t MAP_HEIGHT = 800;
    // Four tiles of 80 by 80.
    static constexpr size_t ENTRIES = 4 * 80 * 80;

    std::vector<int32_t> rawData;
    std::vector<int32_t> rawDecData;

    // A library registered under path, else the byte asset there. Null (logged) when
    // there is neither, when the bytes are no library, or when an array holds fewer than
    // ENTRIES ids.
    static std::shared_ptr<MapLib> Load(const std::string& path);
    // The library in those bytes; nothing (with the reason) for anything else.
    static std::optional<MapLib> FromBytes(const std::vector<uint8_t>& bytes, std::string& error);
    std::vector<uint8_t> ToBytes() const;
};

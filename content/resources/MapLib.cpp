/*
 * Reads, checks and writes the binary form of the terrain library. Load takes an already
 * registered library first and otherwise passes the raw bytes through FromBytes. Both ways end at
 * the same size check, so callers get at least ENTRIES ids in each array or null. ToBytes writes
 * the layout FromBytes reads.
 */
#include "content/resources/MapLib.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view MAGIC = "ZRMAPLIB";
// Eight bytes of magic and four of count: the ids start at byte 12.
constexpr size_t HEADER = MAGIC.size() + 4;

uint32_t ReadU32(const uint8_t* p)
{
    // Each byte is widened before the shift, since a plain uint8_t would become a signed int. The
    // result does not depend on the host's byte order: 00 64 00 00 gives 0x6400, or 25600.
    return uint32_t { p[0] } | uint32_t { p[1] } << 8 | uint32_t { p[2] } << 16 | uint32_t { p[3] } << 24;
}

void WriteU32(std::vector<uint8_t>& out, uint32_t v)
{
    // Lowest byte first, the order ReadU32 expects.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

}

std::optional<MapLib> MapLib::FromBytes(const std::vector<uint8_t>& bytes, std::string& error)
{
    // The length is tested first, so neither the comparison nor the count read below runs past the
    // end.
    if (bytes.size() < HEADER || std::memcmp(bytes.data(), MAGIC.data(), MAGIC.size()) != 0) {
        error = "no terrain library";
        return std::nullopt;
    }
    // Held in 64 bits so that count * 8 cannot wrap. A count of 25600 needs 12 + 204800 bytes in
    // all.
    const uint64_t count = ReadU32(bytes.data() + MAGIC.size());
    // The size must be exactly what the count says, so the count bounds nothing by itself.
    if (bytes.size() - HEADER != count * 8) {
        error = "size " + std::to_string(bytes.size()) + " does not hold two arrays of " + std::to_string(count) + " ids";
        return std::nullopt;
    }
    MapLib lib;
    // Sized only after the length check, so a wrong count cannot ask for more memory than the
    // input justifies.
    lib.rawData.resize(count);
    lib.rawDecData.resize(count);
    const uint8_t* p = bytes.data() + HEADER;
    for (auto* array : { &lib.rawData, &lib.rawDecData })
        for (auto& id : *array) {
            id = static_cast<int32_t>(ReadU32(p));
            p += 4;
        }
    return lib;
}

std::vector<uint8_t> MapLib::ToBytes() const
{
    std::vector<uint8_t> out(MAGIC.begin(), MAGIC.end());
    // The format has one count for both arrays, so the surplus ids of a longer one are not
    // written.
    const size_t count = std::min(rawData.size(), rawDecData.size());
    out.reserve(HEADER + count * 8);
    WriteU32(out, static_cast<uint32_t>(count));
    for (const auto* array : { &rawData, &rawDecData })
        for (size_t i = 0; i < count; ++i)
            WriteU32(out, static_cast<uint32_t>((*array)[i]));
    return out;
}

std::shared_ptr<MapLib> MapLib::Load(const std::string& path)
{
    auto lib = engine::Resources::Load<MapLib>(path);
    if (!lib) {
        const auto bytes = engine::Resources::LoadBytes(path);
        if (!bytes) {
            ZRLog::PrintfError("MapLib: no terrain library \"" + path + "\"");
            return nullptr;
        }
        std::string error;
        auto read = FromBytes(*bytes, error);
        if (!read) {
            ZRLog::PrintfError("MapLib: \"" + path + "\": " + error);
            return nullptr;
        }
        lib = std::make_shared<MapLib>(std::move(*read));
    }
    // FromBytes accepts any matching count, even 0, and a registered library has not passed
    // through it, so the minimum is checked here for both.
    if (lib->rawData.size() < ENTRIES || lib->rawDecData.size() < ENTRIES) {
        ZRLog::PrintfError("MapLib: \"" + path + "\" holds " + std::to_string(lib->rawData.size()) + " and "
            + std::to_string(lib->rawDecData.size()) + " ids, fewer than " + std::to_string(ENTRIES));
        return nullptr;
    }
    return lib;
}

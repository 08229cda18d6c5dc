/*
 * Gives load errors their printable names and merges requests for one asset, so that a request
 * adds an entry only when it brings a callback of its own or has no twin.
 */
#include "content/bundles/LoadSet.h"
#include <algorithm>
#include <array>

namespace ZR::AssetBundles {

std::string_view LoadErrorName(LoadError error)
{
    static constexpr std::array<std::string_view, 5> names { "None", "Net", "Hash", "Crc", "Length" };
    auto i = static_cast<size_t>(error);
    return i < names.size() ? names[i] : "None";
}

void LoadSet::AddSet(LoadAsset request)
{
    for (auto& existing : sets) {
        if (existing.assetName != request.assetName || existing.type != request.type)
            continue;
        if (!existing.callback) {
            existing.callback = std::move(request.callback);
            // The lower number is the more urgent: Cache (3) merged with Load (1) becomes Load.
            existing.loadType = std::min(existing.loadType, request.loadType);
            return;
        }
        if (!request.callback)
            return;
        // Both twins have callbacks, so the request gets its own entry and both are called.
        break;
    }
    sets.push_back(std::move(request));
}

}

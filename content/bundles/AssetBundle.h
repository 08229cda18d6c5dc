#pragma once
#include "content/bundles/AssetObject.h"
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace ZR::AssetBundles {

// A content bundle as the engine opens it, in a container format of our own:
//   "ZRAB", a format byte (1), a uint32 entry count, then for each entry
//   uint16 name length, name; uint16 type length, type name; uint32 data length, data.
// Integers are little-endian, names UTF-8; the type names are those of AssetKinds and
// the first entry is the bundle's main asset. An entry is decoded on its first load and
// kept, so loading it twice gives the same object. Unload closes the bundle; objects
// already handed out stay alive with whoever holds them.
class AssetBundle final {
public:
    struct Entry {
        std::string name;
        std::string typeName;
        std::vector<uint8_t> data;
    };

    static constexpr uint8_t FormatVersion = 1;

    // Null, with the reason in error, when the bytes are no bundle of ours.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // The file of a bundle holding these entries (the bundle tool's half of the format);
    // empty when a name or a data block is too long for it.
    static std::vector<uint8_t> Pack(const std::vector<Entry>& entries);

    explicit AssetBundle(std::vector<Entry> entries) : m_entries(std::move(entries)) { }

    // The entry of that name whose kind is the type (any kind for EngineObject);
    // nothing when there is none, it is unreadable, or the bundle is closed.
    AssetObject LoadAsset(const std::string& name, std::type_index type);
    AssetObject MainAsset();
    std::vector<std::string> GetAllAssetNames() const;
    void Unload();
    bool IsOpen() const { return m_open; }

private:
    AssetObject Decoded(size_t index);

    std::vector<Entry> m_entries;
    std::map<size_t, AssetObject> m_decoded;
    bool m_open { true };
};

}

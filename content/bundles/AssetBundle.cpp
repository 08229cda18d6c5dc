/*
 * Reads and writes the bundle byte format and serves its entries as decoded objects. A bundle is
 * the mark, a version byte and a four-byte entry count, then for each entry a name and a type name
 * with two-byte lengths and the data with a four-byte length. Loading accepts only bytes that fit
 * this layout exactly to the end. Lookups decode an entry when it is first asked for and keep the
 * result until Unload.
 */
#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetKinds.h"
#include "engine/Log.h"
#include <limits>

namespace ZR::AssetBundles {

namespace {
constexpr char kMagic[4] = { 'Z', 'R', 'A', 'B' };

// Reads forward through bytes it does not own. m_at never passes the end, and a failed Uint or
// Bytes leaves it where it was.
class Reader final {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) { }
    bool Uint(size_t width, uint64_t& out)
    {
        if (m_bytes.size() - m_at < width)
            return false;
        out = 0;
        // The lowest byte comes first: 0x2C 0x01 reads as 0x2C + (0x01 << 8) = 300.
        for (size_t i = 0; i < width; ++i)
            out |= static_cast<uint64_t>(m_bytes[m_at + i]) << (8 * i);
        m_at += width;
        return true;
    }
    bool Bytes(uint64_t length, std::span<const uint8_t>& out)
    {
        // Comparing with what is left, rather than adding length to m_at, cannot overflow even for
        // a huge length read from the input.
        if (m_bytes.size() - m_at < length)
            return false;
        out = m_bytes.subspan(m_at, static_cast<size_t>(length));
        m_at += static_cast<size_t>(length);
        return true;
    }
    bool Text(size_t widthOfLength, std::string& out)
    {
        uint64_t length = 0;
        std::span<const uint8_t> bytes;
        if (!Uint(widthOfLength, length) || !Bytes(length, bytes))
            return false;
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at { 0 };
};

// The inverse of Reader::Uint. Bytes above width are dropped silently, which is why Pack checks
// each entry's lengths before writing them.
void PutUint(std::vector<uint8_t>& out, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool Fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string* error)
{
    Reader in(bytes);
    std::span<const uint8_t> magic;
    uint64_t version = 0, count = 0;
    if (!in.Bytes(4, magic) || !std::equal(magic.begin(), magic.end(), kMagic)) {
        Fail(error, "not a content bundle (no ZRAB mark)");
        return nullptr;
    }
    // When the version byte is absent, version is still 0 and the message names format 0.
    if (!in.Uint(1, version) || version != FormatVersion) {
        Fail(error, "unknown bundle format " + std::to_string(version));
        return nullptr;
    }
    // Every entry takes at least its three length fields.
    if (!in.Uint(4, count) || count > in.Left() / 8) {
        Fail(error, "bad entry count");
        return nullptr;
    }
    std::vector<Entry> entries;
    // The count was checked against the bytes left, so a false one cannot force a huge
    // reservation: 80 bytes left allow at most 10 entries.
    entries.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        Entry entry;
        uint64_t length = 0;
        std::span<const uint8_t> data;
        if (!in.Text(2, entry.name) || !in.Text(2, entry.typeName) || !in.Uint(4, length) || !in.Bytes(length, data)) {
            Fail(error, "entry " + std::to_string(i) + " runs past the end");
            return nullptr;
        }
        // Copies the data, so the bundle does not depend on the caller's buffer after loading.
        entry.data.assign(data.begin(), data.end());
        entries.push_back(std::move(entry));
    }
    if (in.Left() != 0) {
        Fail(error, std::to_string(in.Left()) + " bytes after the last entry");
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::move(entries));
}

// Gives an empty vector when a name or type name exceeds 65535 bytes or the data exceeds 32 bits
// of length. Even a bundle without entries takes 9 bytes, so an empty result can only mean
// failure.
std::vector<uint8_t> AssetBundle::Pack(const std::vector<Entry>& entries)
{
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(FormatVersion);
    PutUint(out, entries.size(), 4);
    for (const auto& entry : entries) {
        if (entry.name.size() > std::numeric_limits<uint16_t>::max() || entry.typeName.size() > std::numeric_limits<uint16_t>::max()
            || entry.data.size() > std::numeric_limits<uint32_t>::max())
            return {};
        PutUint(out, entry.name.size(), 2);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        PutUint(out, entry.typeName.size(), 2);
        out.insert(out.end(), entry.typeName.begin(), entry.typeName.end());
        PutUint(out, entry.data.size(), 4);
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    return out;
}

AssetObject AssetBundle::Decoded(size_t index)
{
    if (auto it = m_decoded.find(index); it != m_decoded.end())
        return it->second;
    const Entry& entry = m_entries[index];
    AssetObject object = AssetKinds::Decode(entry.typeName, entry.name, entry.data);
    if (!object)
        engine::Log::Warning("bundle entry " + entry.name + " (" + entry.typeName + ") is unreadable");
    // A failed decode is stored too, so an unreadable entry is tried and warned about only once.
    m_decoded[index] = object;
    return object;
}

AssetObject AssetBundle::LoadAsset(const std::string& name, std::type_index type)
{
    if (!m_open)
        return {};
    const bool anyKind = type == typeid(EngineObject);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name != name)
            continue;
        // Entries may share a name under different types, so a mismatch goes on searching. A
        // request for RawAsset also accepts an entry whose type name AssetKinds does not find.
        if (anyKind || AssetKinds::TypeOf(m_entries[i].typeName) == type || (type == typeid(RawAsset) && !AssetKinds::Find(m_entries[i].typeName)))
            return Decoded(i);
    }
    return {};
}

AssetObject AssetBundle::MainAsset()
{
    if (!m_open || m_entries.empty())
        return {};
    // The first entry counts as the main one whatever its type, so the order given to Pack
    // matters.
    return Decoded(0);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

void AssetBundle::Unload()
{
    m_open = false;
    m_entries.clear();
    // The cache is keyed by index into m_entries, so the two must be emptied together.
    m_decoded.clear();
}

}

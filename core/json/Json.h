#pragma once
// The one generic mapping between JSON and the system's records. Records are structs
// described with BOOST_DESCRIBE_STRUCT, enums with BOOST_DESCRIBE_ENUM. This is the only
// header that brings in Boost.JSON; include it (or JsonUtil.h) only where records are
// read or written.
#include "core/json/JsonCodec.h"
#include "core/json/SharedObject.h"
#include "core/text/OutsideText.h"
#include "core/json/SharedValue.h"
#include "core/utils/ArrivalMap.h"
#include "core/utils/FlatMap.h"
#include "core/utils/FlatMapLayout.h"
#include <boost/describe/bases.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZR::Json {

// Where a read is and what went wrong first. Reading goes on after a mismatch, so the
// caller gets what could be read; the first error is kept with its path ("a.b[3]").
//
// A read costs nothing for the path until it fails: Read runs once without one, walking
// each object's entries, and only a read that failed runs again, member by member in the
// order the record describes them, to find and place the first error. Reading the same
// value twice into the same record gives what reading it once gives.
class ReadContext final {
public:
    void Push(std::string_view key)
    {
        if (!m_quiet)
            m_path.push_back({ key, 0, false });
    }
    void Push(size_t index)
    {
        if (!m_quiet)
            m_path.push_back({ {}, index, true });
    }
    void Pop()
    {
        if (!m_quiet)
            m_path.pop_back();
    }
    // Records the first mismatch; always false, for "return ctx.Fail(...)".
    bool Fail(std::string_view expected, const boost::json::value& found)
    {
        if (m_quiet || m_failed)
            return false;
        return Record(expected, found);
    }
    bool Failed() const { return m_failed; }
    // The parsed document the value read lies in, shared by its owner: SharedValue
    // members then point into it instead of holding a copy. Only for a value inside it.
    void ShareDocument(std::shared_ptr<const void> document) { m_document = std::move(document); }
    const std::shared_ptr<const void>& Document() const { return m_document; }
    // "at a.b[3]: expected an integer, found a string"
    const std::string& Error() const { return m_error; }

    // The pass without a path (walking entries) or the one that places the error.
    bool Quiet() const { return m_quiet; }
    bool InRead() const { return m_inRead; }
    template <typename F>
    bool Run(F&& read)
    {
        struct Reset {
            ReadContext& ctx;
            ~Reset() { ctx.m_inRead = ctx.m_quiet = false; }
        } reset { *this };
        m_inRead = m_quiet = true;
        bool ok = read();
        // Once an error is kept, later ones are not recorded: the quiet result stands.
        if (!ok && !m_failed) {
            m_quiet = false;
            ok = read();
        }
        return ok;
    }

private:
    struct Segment {
        std::string_view key;
        size_t index;
        bool isIndex;
    };
    bool Record(std::string_view expected, const boost::json::value& found);

    std::vector<Segment> m_path;
    std::string m_error;
    std::shared_ptr<const void> m_document;
    bool m_failed { false };
    bool m_quiet { false };
    bool m_inRead { false };
};

namespace detail {
template <typename T> struct IsVector : std::false_type { };
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type { };
template <typename T> struct IsStdArray : std::false_type { };
template <typename T, size_t N> struct IsStdArray<std::array<T, N>> : std::true_type { };
template <typename T> struct IsMap : std::false_type { };
template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type { };
template <typename K, typename V, typename H, typename E, typename A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type { };
template <typename K, typename V, typename C> struct IsMap<ZR::FlatMap<K, V, C>> : std::true_type { };
template <typename K, typename V> struct IsMap<ZR::ArrivalMap<K, V>> : std::true_type { };
template <typename T> struct IsFlatMap : std::false_type { };
template <typename K, typename V, typename C> struct IsFlatMap<ZR::FlatMap<K, V, C>> : std::true_type { };
template <typename T> struct IsOptional : std::false_type { };
template <typename T> struct IsOptional<std::optional<T>> : std::true_type { };
template <typename T> struct IsSharedPtr : std::false_type { };
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { };
template <typename> inline constexpr bool Unsupported = false;

template <typename T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

bool ToInt64(const boost::json::value& v, int64_t& out);
bool ToUInt64(const boost::json::value& v, uint64_t& out);
bool ToDouble(const boost::json::value& v, double& out);
// The common case inline, the others (unsigned, a whole double) out of line.
inline bool AsInt64(const boost::json::value& v, int64_t& out)
{
    if (v.is_int64()) {
        out = v.get_int64();
        return true;
    }
    return ToInt64(v, out);
}
// Empty JSON containers stand for each other: servers send [] for an empty map and {}
// for an empty list.
bool IsEmptyContainer(const boost::json::value& v);

void WriteString(std::string_view s, std::string& out);
void WriteInt64(int64_t v, std::string& out);
void WriteUInt64(uint64_t v, std::string& out);
void WriteDouble(double v, std::string& out);
void WriteFloat(float v, std::string& out);
void WriteValue(const boost::json::value& v, std::string& out);

template <typename K>
bool ParseKey(std::string_view text, K& key)
{
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    } else {
        static_assert(Unsupported<K>, "map keys are text or integers");
    }
}

template <typename K>
void WriteKey(const K& key, std::string& out)
{
    if constexpr (std::is_same_v<K, std::string>) {
        WriteString(key, out);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        out += '"';
        if constexpr (std::is_signed_v<K>)
            WriteInt64(key, out);
        else
            WriteUInt64(key, out);
        out += '"';
    } else {
        static_assert(Unsupported<K>, "map keys are text or integers");
    }
}
}

template <typename T>
bool Read(const boost::json::value& v, T& out, ReadContext& ctx);

namespace detail {
// True when v is an object for a record or map, or an array for a list.
template <typename T>
bool SameContainerKind(const boost::json::value& v)
{
    if constexpr (IsVector<T>::value || IsStdArray<T>::value)
        return v.is_array();
    else if constexpr (IsMap<T>::value || boost::describe::has_describe_members<T>::value)
        return v.is_object();
    else
        return false;
}

template <typename T>
bool ReadValue(const boost::json::value& v, T& out, ReadContext& ctx);

// v as a SharedValue: inside the document the reader shares, else a copy of its own.
inline SharedValue ShareValue(const boost::json::value& v, const ReadContext& ctx)
{
    if (ctx.Document())
        return SharedValue(std::shared_ptr<const boost::json::value>(ctx.Document(), &v));
    return SharedValue::Copy(v);
}

template <typename M>
inline constexpr bool IS_ORDERED_MAP = std::is_same_v<M, std::map<typename M::key_type, typename M::mapped_type, typename M::key_compare, typename M::allocator_type>>;

// The entry of key in a map being read, made in place with a fresh value (a key met
// again starts over: the later value replaces the earlier). Servers send ids in
// ascending order; with the end as the hint such a key goes there after a comparison or
// two, and a key text is copied once, into its entry.
template <typename M, typename Key>
typename M::mapped_type& PlaceEntry(M& out, Key&& key)
{
    using V = typename M::mapped_type;
    if constexpr (IsFlatMap<M>::value) {
        // Put in order once the whole object is read: keys out of order cost no move each.
        return out.AppendUnordered(typename M::key_type(std::forward<Key>(key)));
    } else if constexpr (std::is_same_v<M, ZR::ArrivalMap<typename M::key_type, V>>) {
        return out.Place(std::forward<Key>(key));
    } else if constexpr (IS_ORDERED_MAP<M>) {
        const size_t before = out.size();
        auto it = out.emplace_hint(out.end(), std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)), std::forward_as_tuple());
        if (out.size() == before)
            it->second = V {};
        return it->second;
    } else {
        auto [it, made] = out.try_emplace(typename M::key_type(std::forward<Key>(key)));
        if (!made)
            it->second = V {};
        return it->second;
    }
}

// The entry a map read of keyText fills; nothing when the text is no key of the map's kind.
template <typename M>
typename M::mapped_type* MapEntry(M& out, std::string_view keyText)
{
    if constexpr (std::is_same_v<typename M::key_type, std::string>) {
        return &PlaceEntry(out, keyText);
    } else {
        typename M::key_type key {};
        if (!ParseKey(keyText, key))
            return nullptr;
        return &PlaceEntry(out, key);
    }
}

// A part of a value being read (a member, an element, an entry): a record through its own
// (compiled once) Read, anything else read here, inline.
template <typename T>
bool ReadPart(const boost::json::value& v, T& out, ReadContext& ctx)
{
    if constexpr (boost::describe::has_describe_members<T>::value)
        return Read(v, out, ctx);
    else
        return ReadValue(v, out, ctx);
}

// A map of text ids laid out from the object's keys before any value is read. The quiet
// pass reads the values in key order; the one that places an error in the object's order,
// so that the first bad value is the one a std::map read meets first.
template <typename M>
bool ReadLaidOut(const boost::json::object& object, M& out, ReadContext& ctx)
{
    constexpr size_t FEW = 64;
    std::array<size_t, FEW> few;
    std::unique_ptr<size_t[]> many;
    size_t* sources = few.data();
    if (object.size() > FEW) {
        many = std::make_unique_for_overwrite<size_t[]>(object.size());
        sources = many.get();
    }
    const auto* entries = object.begin();
    const auto keyAt = [entries](size_t i) { return std::string_view(entries[i].key().data(), entries[i].key().size()); };
    ZR::LayOut(out, object.size(), keyAt, sources);
    bool ok = true;
    if (ctx.Quiet()) {
        for (size_t j = 0; j < out.size(); ++j)
            ok = ReadPart(entries[sources[j]].value(), (out.begin() + static_cast<std::ptrdiff_t>(j))->second, ctx) && ok;
        return ok;
    }
    std::vector<size_t> places(object.size(), SIZE_MAX);
    for (size_t j = 0; j < out.size(); ++j)
        places[sources[j]] = j;
    for (size_t i = 0; i < object.size(); ++i) {
        if (places[i] == SIZE_MAX)
            continue;
        ctx.Push(keyAt(i));
        ok = ReadPart(entries[i].value(), (out.begin() + static_cast<std::ptrdiff_t>(places[i]))->second, ctx) && ok;
        ctx.Pop();
    }
    return ok;
}

inline constexpr size_t NO_MEMBER = SIZE_MAX;

// 4 or 8 bytes as one number, the first byte lowest, at compile time as at run time.
template <size_t N>
constexpr uint64_t LoadBytes(const char* p)
{
    static_assert(N == 4 || N == 8);
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::conditional_t<N == 8, uint64_t, uint32_t> word; // as wide as the copy, or its load stalls
        std::memcpy(&word, p, N);
        return word;
    }
    uint64_t v = 0;
    for (size_t i = 0; i < N; ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

// A key as the two words a member table keeps of each name: its first and last 8 bytes
// (4 for shorter keys, or three single bytes below 4). Up to 16 bytes they are the key.
struct KeyWords {
    uint64_t head { 0 }, tail { 0 };
    size_t size { 0 };

    constexpr KeyWords() = default;
    constexpr explicit KeyWords(std::string_view key) : size(key.size())
    {
        const char* p = key.data();
        const size_t n = key.size();
        if (n >= 8) {
            head = LoadBytes<8>(p);
            tail = LoadBytes<8>(p + n - 8);
        } else if (n >= 4) {
            head = LoadBytes<4>(p);
            tail = LoadBytes<4>(p + n - 4);
        } else if (n > 0) {
            // Byte by byte: a short copy into a wider number would stall its load.
            head = static_cast<unsigned char>(p[0]) | static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8
                | static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
    }
    constexpr uint32_t Hash() const
    {
        uint64_t h = head * 0x9E3779B97F4A7C15ull ^ std::rotl(tail * 0xC2B2AE3D27D4EB4Full, 31) ^ size;
        h ^= h >> 29;
        h *= 0x165667B19E3779F9ull;
        return static_cast<uint32_t>(h >> 32);
    }
    constexpr bool operator==(const KeyWords&) const = default;
};

// A record's members by JSON key, built at compile time from its description: an open
// hash of the names, and for a name described twice the next member with that name.
template <typename T>
struct MemberTable {
    using List = Members<T>;
    static constexpr size_t COUNT = boost::mp11::mp_size<List>::value;
    static constexpr size_t SLOTS = COUNT == 0 ? 1 : std::bit_ceil(COUNT * 2);
    static_assert(COUNT < 255, "a record of more than 254 members");

    std::array<std::string_view, COUNT + 1> names {};
    std::array<KeyWords, COUNT + 1> words {};
    std::array<uint8_t, SLOTS> slots {};    // member + 1; 0 ends a probe
    std::array<uint8_t, COUNT + 1> next {}; // the next member of the same name + 1

    constexpr MemberTable()
    {
        size_t i = 0;
        boost::mp11::mp_for_each<List>([&](auto member) { names[i++] = member.name; });
        for (size_t m = 0; m < COUNT; ++m)
            words[m] = KeyWords(names[m]);
        for (size_t m = 0; m < COUNT; ++m) {
            if (size_t first = Find(names[m]); first != NO_MEMBER) {
                while (next[first])
                    first = next[first] - 1u;
                next[first] = static_cast<uint8_t>(m + 1);
                continue;
            }
            size_t at = words[m].Hash() & (SLOTS - 1);
            while (slots[at])
                at = (at + 1) & (SLOTS - 1);
            slots[at] = static_cast<uint8_t>(m + 1);
        }
    }

    // The first member described with that name; NO_MEMBER for none.
    constexpr size_t Find(std::string_view key) const
    {
        const KeyWords kw(key);
        for (size_t at = kw.Hash() & (SLOTS - 1); slots[at]; at = (at + 1) & (SLOTS - 1)) {
            const size_t m = slots[at] - 1u;
            if (words[m] == kw && (key.size() <= 16 || names[m] == key))
                return m;
        }
        return NO_MEMBER;
    }
    constexpr size_t Next(size_t member) const { return next[member] ? next[member] - 1u : NO_MEMBER; }
};

template <typename T>
inline constexpr MemberTable<T> MEMBER_TABLE {};

template <typename T>
bool ReadRecord(const boost::json::value& v, T& out, ReadContext& ctx)
{
    if (!v.is_object())
        return ctx.Fail("an object", v);
    const auto& object = v.get_object();
    bool ok = true;
    if (ctx.Quiet()) {
        // Each entry once, against the table: absent members cost nothing.
        using Table = MemberTable<T>;
        if constexpr (Table::COUNT > 0) {
            for (const auto& entry : object) {
                const std::string_view key(entry.key().data(), entry.key().size());
                for (size_t m = MEMBER_TABLE<T>.Find(key); m != NO_MEMBER; m = MEMBER_TABLE<T>.Next(m)) {
                    boost::mp11::mp_with_index<Table::COUNT>(m, [&](auto index) {
                        using Member = boost::mp11::mp_at<typename Table::List, decltype(index)>;
                        ok = ReadPart(entry.value(), out.*Member::pointer, ctx) && ok;
                    });
                }
            }
        }
        return ok;
    }
    // Member by member in their order, so that the first error is the one this order meets.
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        if (const auto* field = object.if_contains(member.name)) {
            ctx.Push(member.name);
            ok = Read(*field, out.*member.pointer, ctx) && ok;
            ctx.Pop();
        }
    });
    return ok;
}

template <typename T>
bool ReadEnum(const boost::json::value& v, T& out, ReadContext& ctx)
{
    using U = std::underlying_type_t<T>;
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        if (v.is_string()) {
            std::string name(v.get_string());
            if (boost::describe::enum_from_string(name.c_str(), out))
                return true;
            return ctx.Fail("an enumerator name", v);
        }
    }
    int64_t n = 0;
    if (!ToInt64(v, n) || n < static_cast<int64_t>(std::numeric_limits<U>::min())
        || (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
        return ctx.Fail("an enumerator", v);
    out = static_cast<T>(static_cast<U>(n));
    return true;
}

template <typename T>
bool ReadValue(const boost::json::value& v, T& out, ReadContext& ctx)
{
    if constexpr (std::is_same_v<T, boost::json::value>) {
        out = v;
        return true;
    } else if constexpr (std::is_same_v<T, SharedValue>) {
        out = ShareValue(v, ctx);
        return true;
    } else {
        // null reads as absent: the member keeps what it had (an optional becomes empty).
        if (v.is_null()) {
            if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
                out.reset();
            return true;
        }
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_bool())
                return ctx.Fail("a boolean", v);
            out = v.get_bool();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) {
                int64_t n = 0;
                if (!AsInt64(v, n) || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
                    return ctx.Fail("an integer in range", v);
                out = static_cast<T>(n);
            } else {
                uint64_t n = 0;
                if (!ToUInt64(v, n) || n > std::numeric_limits<T>::max())
                    return ctx.Fail("an unsigned integer in range", v);
                out = static_cast<T>(n);
            }
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            double d = 0;
            if (!ToDouble(v, d))
                return ctx.Fail("a number", v);
            // A float cannot hold every double: out of its range is a mismatch, not infinity.
            if constexpr (sizeof(T) < sizeof(double))
                if (d < -static_cast<double>(std::numeric_limits<T>::max()) || d > static_cast<double>(std::numeric_limits<T>::max()))
                    return ctx.Fail("a number in range", v);
            out = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(v, out, ctx);
        } else if constexpr (std::is_same_v<T, SharedObject>) {
            out = SharedObject();
            if (IsEmptyContainer(v))
                return true;
            if (!v.is_object())
                return ctx.Fail("an object", v);
            out = SharedObject(ShareValue(v, ctx));
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string())
                return ctx.Fail("a string", v);
            out.assign(v.get_string().data(), v.get_string().size());
            return true;
        } else if constexpr (std::is_same_v<T, ZR::OutsideText>) {
            if (!v.is_string())
                return ctx.Fail("a string", v);
            out = ZR::OutsideText(std::string_view(v.get_string().data(), v.get_string().size()));
            return true;
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner {};
            bool ok = ReadPart(v, inner, ctx);
            // A value of the wrong kind altogether leaves the member absent; a record
            // with a bad member inside keeps what was read of it.
            if (ok || SameContainerKind<typename T::value_type>(v))
                out = std::move(inner);
            return ok;
        } else if constexpr (IsSharedPtr<T>::value) {
            auto inner = std::make_shared<typename T::element_type>();
            bool ok = ReadPart(v, *inner, ctx);
            if (ok || SameContainerKind<typename T::element_type>(v))
                out = std::move(inner);
            return ok;
        } else if constexpr (IsVector<T>::value) {
            out.clear();
            if (IsEmptyContainer(v))
                return true;
            if (!v.is_array())
                return ctx.Fail("an array", v);
            const auto& array = v.get_array();
            out.reserve(array.size());
            bool ok = true;
            for (size_t i = 0; i < array.size(); ++i) {
                ctx.Push(i);
                if constexpr (std::is_same_v<typename T::value_type, bool>) { // its elements are no objects
                    bool item = false;
                    ok = ReadPart(array[i], item, ctx) && ok;
                    out.push_back(item);
                } else {
                    ok = ReadPart(array[i], out.emplace_back(), ctx) && ok;
                }
                ctx.Pop();
            }
            return ok;
        } else if constexpr (IsStdArray<T>::value) {
            if (IsEmptyContainer(v))
                return true;
            if (!v.is_array())
                return ctx.Fail("an array", v);
            const auto& array = v.get_array();
            bool ok = true;
            for (size_t i = 0; i < array.size() && i < out.size(); ++i) {
                ctx.Push(i);
                ok = ReadPart(array[i], out[i], ctx) && ok;
                ctx.Pop();
            }
            return ok;
        } else if constexpr (IsMap<T>::value) {
            out.clear();
            if (IsEmptyContainer(v))
                return true;
            if (!v.is_object())
                return ctx.Fail("an object", v);
            if constexpr (IsFlatMap<T>::value) {
                if constexpr (ZR::LAID_OUT_AT_ONCE<T>)
                    return ReadLaidOut(v.get_object(), out, ctx);
                out.reserve(v.get_object().size());
            }
            bool ok = true;
            for (const auto& entry : v.get_object()) {
                std::string_view keyText(entry.key().data(), entry.key().size());
                ctx.Push(keyText);
                if (auto* item = MapEntry(out, keyText))
                    ok = ReadPart(entry.value(), *item, ctx) && ok;
                else
                    ok = ctx.Fail("a key of the map's kind", boost::json::value(entry.key()));
                ctx.Pop();
            }
            if constexpr (IsFlatMap<T>::value)
                out.Arrange();
            return ok;
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            return ReadRecord(v, out, ctx);
        } else {
            static_assert(Unsupported<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        }
    }
}

}

template <typename T>
bool Read(const boost::json::value& v, T& out, ReadContext& ctx)
{
    if (ctx.InRead())
        return detail::ReadValue(v, out, ctx);
    return ctx.Run([&] { return detail::ReadValue(v, out, ctx); });
}

template <typename T>
void Write(const T& v, std::string& out)
{
    using namespace detail;
    if constexpr (std::is_same_v<T, boost::json::value>) {
        WriteValue(v, out);
    } else if constexpr (std::is_same_v<T, SharedValue>) {
        WriteValue(*v, out);
    } else if constexpr (std::is_same_v<T, SharedObject>) {
        WriteValue(v.Value(), out);
    } else if constexpr (std::is_same_v<T, boost::json::object> || std::is_same_v<T, boost::json::array>) {
        WriteValue(boost::json::value(v), out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            WriteInt64(v, out);
        else
            WriteUInt64(v, out);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(v, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteDouble(static_cast<double>(v), out);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            // A value outside the enumerators is its number, as text.
            if (const char* name = boost::describe::enum_to_string(v, nullptr)) {
                WriteString(name, out);
            } else {
                std::string number;
                Write(static_cast<U>(v), number);
                WriteString(number, out);
            }
        } else {
            Write(static_cast<U>(v), out);
        }
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        WriteString(v, out);
    } else if constexpr (std::is_same_v<T, ZR::OutsideText>) {
        WriteString(v.Raw(), out);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (v)
            Write(*v, out);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        out += '[';
        bool first = true;
        for (auto&& item : v) {
            if (!first)
                out += ',';
            first = false;
            Write<typename T::value_type>(item, out);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : v) {
            if (!first)
                out += ',';
            first = false;
            WriteKey(key, out);
            out += ':';
            Write(item, out);
        }
        out += '}';
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        out += '{';
        bool first = true;
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            if (!first)
                out += ',';
            first = false;
            WriteString(member.name, out);
            out += ':';
            Write(v.*member.pointer, out);
        });
        out += '}';
    } else {
        static_assert(Unsupported<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
    }
}

}

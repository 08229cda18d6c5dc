#pragma once
#include "content/tables/OrderedMap.h"
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Rows are shared by every caller that looks them up.
template <typename T>
using GDSList = std::vector<std::shared_ptr<T>>;
template <typename K, typename T>
using GDSMap = OrderedMap<K, std::shared_ptr<T>>;
// The runs of levels of research and skills: id as decimal text, then level.
template <typename T>
using GDSLevelRuns = OrderedMap<std::string, OrderedMap<int32_t, std::shared_ptr<T>>>;

// How a table of the catalogue (content/tables/GDSTables.h) is read and held. Each kind
// gives the shape it is held in; the store's builders (content/tables/TableBuilders.h)
// read it accordingly.
namespace tables {

namespace detail {
template <typename M>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
    using type = M;
};
}
template <auto Member>
using MemberType = typename detail::MemberOf<decltype(Member)>::type;

// Read by header names into a list; the list is kept only when the whole table read.
struct ByHeader {
    template <typename T>
    using Table = GDSList<T>;
};

// Read by header, then held as a map by the member Key; a repeated key stops the
// build and keeps the entries before it.
template <auto Key>
struct ByHeaderKeyed {
    static constexpr auto key = Key;
    template <typename T>
    using Table = GDSMap<MemberType<Key>, T>;
};

// The same, keyed by the member's decimal text.
template <auto Key>
struct ByHeaderKeyedText {
    static constexpr auto key = Key;
    template <typename T>
    using Table = GDSMap<std::string, T>;
};

// Read by column position into a list; rows read before an error stay.
struct ByPosition {
    template <typename T>
    using Table = GDSList<T>;
};

// Read by position into a map by the member Key.
template <auto Key>
struct ByPositionKeyed {
    static constexpr auto key = Key;
    template <typename T>
    using Table = GDSMap<MemberType<Key>, T>;
};

// Read by position into a map by the first cell's text as written ("01001" is not "1001").
struct ByPositionFirstCell {
    template <typename T>
    using Table = GDSMap<std::string, T>;
};

// Read by position into runs of consecutive rows of one ID, each a map by LEVEL.
struct LevelRuns {
    template <typename T>
    using Table = GDSLevelRuns<T>;
};

// One load of the table fills a list and a map together, by a builder of their own
// (GDSManager::BuildJoint for the row type).
struct JointList {
    template <typename T>
    using Table = GDSList<T>;
};
template <typename K>
struct JointMap {
    template <typename T>
    using Table = GDSMap<K, T>;
};

namespace detail {
template <typename Kind, template <auto> class Of>
struct IsKeyedKindOf : std::false_type { };
template <auto Key, template <auto> class Of>
struct IsKeyedKindOf<Of<Key>, Of> : std::true_type { };
}
// Whether Kind is Of<some key>.
template <typename Kind, template <auto> class Of>
inline constexpr bool IsKeyedKind = detail::IsKeyedKindOf<Kind, Of>::value;

}

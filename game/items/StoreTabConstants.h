#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

// The store's tabs; a store row's TAB. HOT is made from the rows with a hot rank.
enum class StoreTabConstants : int32_t {
    HOT = 0,
    RESOURCE = 1,
    WAR = 2,
    BUFF = 3,
    SPEEDUP = 4,
    OTHER = 5,
};
BOOST_DESCRIBE_ENUM(StoreTabConstants, HOT, RESOURCE, WAR, BUFF, SPEEDUP, OTHER)

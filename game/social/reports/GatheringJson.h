#pragma once
#include "core/text/OutsideText.h"
#include "core/json/SharedValue.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// A gathering report's text as the game server writes it; the items found are kept as
// sent, since anything but an object means none.
struct GatheringJson {
    int32_t x { 0 }, y { 0 };
    int32_t resource_kind { 0 };
    int32_t resource_type { 0 };
    int32_t resource_level { 0 };
    int32_t gathered_amount { 0 };
    int32_t done_time { 0 };
    ZR::Json::SharedValue items;
    ZR::OutsideText owner_alliance_tag;
    ZR::OutsideText owner_alliance_name;
};
BOOST_DESCRIBE_STRUCT(GatheringJson, (),
    (x, y, resource_kind, resource_type, resource_level, gathered_amount, done_time, items, owner_alliance_tag, owner_alliance_name))

#pragma once
#include "core/json/Json.h"
#include <boost/describe/class.hpp>

// A version list: {"gds": {table name: version}}, the reply of request 13000 and the
// built-in list "Json/version"; a reply may add {"sha256": {table name: hex digest}}. Kept as JSON so the tables keep the order they came in
// and each entry can be checked on its own. A reply's list stays inside the reply's
// parsed text, which it keeps (and shares with its copies); the built-in list is a copy.
struct GDSVersionVO {
    ZR::Json::SharedValue gds;
    ZR::Json::SharedValue sha256;
};
BOOST_DESCRIBE_STRUCT(GDSVersionVO, (), (gds, sha256))

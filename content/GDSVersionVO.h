#pragma once
#include "core/json/Json.h"
#include <boost/describe/class.hpp>

// A version list: {"gds": {table name: version}}, the reply of request 13000 and the
// built-in list "Json/version". Kept as JSON so the tables keep the order they came in
// and each entry can be checked on its own.
struct GDSVersionVO {
    boost::json::value gds;
};
BOOST_DESCRIBE_STRUCT(GDSVersionVO, (), (gds))

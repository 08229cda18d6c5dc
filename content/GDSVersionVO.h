#pragma once
#include "core/json/Json.h"
#include <boost/describe/class.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/storage_ptr.hpp>

// A version list: {"gds": {table name: version}}, the reply of request 13000 and the
// built-in list "Json/version". Kept as JSON so the tables keep the order they came in
// and each entry can be checked on its own. The list read into it lives in an arena of
// its own, freed with it (and shared by its copies): a few blocks instead of one
// allocation a table name.
struct GDSVersionVO {
    boost::json::value gds = boost::json::value(boost::json::make_shared_resource<boost::json::monotonic_resource>());
};
BOOST_DESCRIBE_STRUCT(GDSVersionVO, (), (gds))

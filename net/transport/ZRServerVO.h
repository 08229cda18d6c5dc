#pragma once
#include <boost/describe/class.hpp>

namespace ZRServer {

// The base of the typed reply records; their field names are the reply's JSON keys.
struct ZRServerVO {
    BOOST_DESCRIBE_CLASS(ZRServerVO, (), (), (), ())
};

}

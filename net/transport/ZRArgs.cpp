#include "net/transport/ZRArgs.h"
#include <boost/json/parse.hpp>

namespace ZR::Net {

boost::json::value ParseArgText(std::string_view text)
{
    // The text comes from our own writer, so it always parses; a failure reads as null.
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
    return ec ? boost::json::value() : v;
}

}

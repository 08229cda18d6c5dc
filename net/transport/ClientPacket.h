#pragma once
#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <string>

namespace ZR::Net {

// The client's text, members in this order: {"header":{"no":..,"cmd":..,"ver":".."},"body":...}.
struct ClientPacket {
    struct Header {
        int32_t no { 0 };
        int32_t cmd { 0 };
        std::string ver;
        BOOST_DESCRIBE_CLASS(Header, (), (no, cmd, ver), (), ())
    };

    Header header;
    boost::json::value body; // the argument map; null for the heartbeat
    BOOST_DESCRIBE_CLASS(ClientPacket, (), (header, body), (), ())
};

}

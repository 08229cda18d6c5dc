#pragma once
#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace ZR::Net {

// The server's text: {"header":{...},"notice":{...},"body":...}, the notice optional.
struct ServerPacket {
    struct Header {
        int32_t no { 0 };   // the request's acknowledgement number; 0 for a push
        int32_t cmd { 0 };
        int32_t succ { 0 }; // 1 = success; absent reads as a failure
        BOOST_DESCRIBE_CLASS(Header, (), (no, cmd, succ), (), ())
    };

    struct Notice {
        std::string id;          // the notice's text key
        int32_t type { 0 };
        boost::json::value args; // an object of named arguments, or null
        BOOST_DESCRIBE_CLASS(Notice, (), (id, type, args), (), ())
    };

    // What every error callback receives.
    struct Error {
        int32_t error_no { 0 };
        std::string error_msg;
        int32_t error_type { 0 }; // 1 an ordinary result code, 4 the client must be upgraded
        BOOST_DESCRIBE_CLASS(Error, (), (error_no, error_msg, error_type), (), ())

        // The translation key of the code: "alert.notice.server." + error_no.
        std::string errStr() const { return "alert.notice.server." + std::to_string(error_no); }
    };

    Header header;
    std::optional<Notice> notice;
    boost::json::value body;
    BOOST_DESCRIBE_CLASS(ServerPacket, (), (header, notice, body), (), ())
};

}

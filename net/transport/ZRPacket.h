#pragma once
#include "net/transport/ServerPacket.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZR::Net {

// One message on a socket, either way. Outgoing packets carry the argument map as
// payload; incoming ones the reply body (already parsed: the reply's reader takes it
// from there), a notice, or the error record of a failed reply.
class ZRPacket final {
public:
    static constexpr int32_t CMD_HEART_BEAT = 11003;
    // A binary message never inflates past this.
    static constexpr size_t MAX_INFLATED_SIZE = 64u << 20;

    ZRPacket() = default;
    ZRPacket(int32_t id, int32_t cmd, std::shared_ptr<const boost::json::value> payload, std::string ver);

    // A server text, or a zlib (RFC 1950) binary message. Nothing when it is no packet;
    // that is logged once. Every packet but the heartbeat is logged as "--- Receive ---".
    static std::optional<ZRPacket> FromText(std::string_view text);
    static std::optional<ZRPacket> FromBytes(const std::vector<uint8_t>& bytes);
    // Fills this packet from a server text as FromText does; false (and unchanged) when it is no packet.
    bool Parse(std::string_view text);

    // The reading alone, without log lines. Problem tells why the text is no packet, or,
    // for a packet, what part of it could not be read (empty when all was well).
    static std::optional<ZRPacket> Decode(std::string_view text, std::string* problem = nullptr);

    // The client text: {"header":{"no":..,"cmd":..,"ver":".."},"body":...}, no spaces.
    std::string Encode() const;

    int32_t id { 0 };
    int32_t cmd { 0 };
    std::string ver;
    // An incoming body lives in its packet's own memory, used by one thread, while this
    // pointer or one that shares it lives. A copy made with json::value's copy constructor
    // lives in that memory too and must not outlive them; a value assigned from it, a
    // record read from it or a SharedValue (which shares the body) may.
    std::shared_ptr<const boost::json::value> payload;
    std::optional<ServerPacket::Notice> notice;
    std::optional<ServerPacket::Error> error;

    bool errorResponse() const { return error.has_value(); }
    bool noticeResponse() const { return notice.has_value(); }
    // The payload as JSON text; empty when there is none.
    std::string PayloadText() const;
};

// Inflates an RFC 1950 stream; nothing when the bytes are not one or it grows past limit.
std::optional<std::string> InflateZlib(const uint8_t* data, size_t size, size_t limit);

}

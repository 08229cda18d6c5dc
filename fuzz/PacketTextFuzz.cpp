// A server text as a socket receives it: parsed into a packet (header, notice, body or
// error), logged redacted; the body, when there is one, written back.
#include "fuzz/FuzzTarget.h"
#include "net/transport/ZRPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto packet = ZR::Net::ZRPacket::FromText(fuzz::Text(data, size));
    if (packet) {
        fuzz::Check(!(packet->errorResponse() && packet->payload), "a failed reply carries no payload");
        (void)packet->PayloadText();
    }
    return 0;
}

// A binary message as a socket receives it: a zlib stream inflated (at most 64 MiB) and
// parsed as a server text.
#include "fuzz/FuzzTarget.h"
#include "net/transport/ZRPacket.h"
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto packet = ZR::Net::ZRPacket::FromBytes(std::vector<uint8_t>(data, data + size));
    if (packet)
        fuzz::Check(!(packet->errorResponse() && packet->payload), "a failed reply carries no payload");
    return 0;
}

// The terrain library's bytes: read into its two arrays or refused with a reason; a
// library read writes back the very same bytes.
#include "fuzz/FuzzTarget.h"
#include "content/resources/MapLib.h"
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    const auto lib = MapLib::FromBytes(bytes, error);
    if (!lib) {
        fuzz::Check(!error.empty(), "a refused library says why");
        return 0;
    }
    fuzz::Check(lib->rawData.size() == lib->rawDecData.size(), "both arrays have the same length");
    fuzz::Check(lib->ToBytes() == bytes, "a library writes back the bytes it was read from");
    return 0;
}

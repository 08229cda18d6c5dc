// The gem fuse chances of the configuration table, read as pairs and turned into the two
// shown rates: the text comes from the server's static data.
#include "fuzz/FuzzTarget.h"
#include "game/equip/GemCombineRates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto pairs = GemCombineRates::Parse(fuzz::Text(data, size));
    for (int32_t count = 0; count <= 5; ++count) {
        const int32_t base = GemCombineRates::Base(pairs, count);
        const auto rates = GemCombineRates::Rates(base, [](float b) { return b + b * 10 / 100; });
        fuzz::Check(rates[0] <= 100 && rates[1] <= 100, "a rate above 100");
    }
    return 0;
}

// A rune set row's cells, from the server's static data: the rune ids of RUNE_SET and the
// bonus pairs of BUFF, each id once in the bonus map.
#include "fuzz/FuzzTarget.h"
#include "game/equip/RuneSet.h"
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    (void)ZRClient::RuneSet::ReadRuneIds(text, 1);
    std::set<int32_t> ids;
    for (const auto& [id, value] : ZRClient::RuneSet::ReadBuff(text, 1))
        fuzz::Check(ids.insert(id).second, "an effect id twice in the bonus map");
    return 0;
}

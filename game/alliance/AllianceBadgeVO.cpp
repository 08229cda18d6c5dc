#include "game/alliance/AllianceBadgeVO.h"
#include <algorithm>

namespace ZRClient {

void AllianceBadgeVO::Decode(const std::string& icon)
{
    if (icon.size() != 6 || !std::all_of(icon.begin(), icon.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    auto pair = [&](size_t at) { return (icon[at] - '0') * 10 + (icon[at + 1] - '0'); };
    border = pair(0);
    deco = pair(2);
    ico = pair(4);
}

}

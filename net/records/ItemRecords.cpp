#include "net/records/ItemRecords.h"
#include "core/json/Json.h"
#include "core/json/JsonUtil.h"
#include <string_view>

namespace ZRServer {

namespace {

// The tables' list cells write braces where JSON has brackets (as Utils.ParseCSVArray
// reads them on the content side). A text that is no such list gives an empty one.
void ReadNumberLists(std::string_view text, std::vector<std::vector<int32_t>>& out)
{
    out.clear();
    std::string json(text);
    for (char& c : json) {
        if (c == '{')
            c = '[';
        else if (c == '}')
            c = ']';
    }
    if (!JsonUtil::FillObject(json, out, "PeddlerItem"))
        out.clear();
}

}

void PeddlerItem::ParseItemReward(std::vector<std::vector<int32_t>>& out) const { ReadNumberLists(item_reward, out); }

void PeddlerItem::ParsePrice(std::vector<std::vector<int32_t>>& out) const { ReadNumberLists(price, out); }

}

ZR_JSON_CODECS(ZR_ITEM_RECORDS)

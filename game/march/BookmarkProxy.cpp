#include "game/march/BookmarkProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/BookmarkRecords.h"
#include <algorithm>

void BookmarkProxy::SeedBookmark(const ZRServer::ApiReceiveBookMarkVO& record)
{
    auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& b) { return b && b->id == record.id; });
    if (it == m_list.end())
        it = m_list.insert(m_list.end(), std::make_shared<ZRClient::BookMarkVO>());
    auto& mark = **it;
    mark.id = record.id;
    mark.kingdomId = record.world_id;
    mark.x = record.x;
    mark.y = record.y;
    mark.name = record.name;
    mark.type = static_cast<BookMarkType>(record.type);
}

void BookmarkProxy::GetBookMarkList(std::function<void()> callback, bool full)
{
    if (isLoaded && !full) {
        if (callback)
            callback();
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->GetBookMarkInfoList([callback = std::move(callback)] {
        if (auto marks = Instance())
            marks->isLoaded = true;
        if (callback)
            callback();
    });
}

ZRClient::BookMarkPtr BookmarkProxy::GetBookMarkByXY(int32_t kid, int32_t x, int32_t y) const
{
    for (const auto& mark : m_list)
        if (mark && mark->kingdomId == kid && mark->x == x && mark->y == y)
            return mark;
    return nullptr;
}

#include "game/march/BookmarkProxy.h"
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

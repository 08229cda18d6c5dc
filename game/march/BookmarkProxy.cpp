/*
 * Keeps the player's bookmarks in one list and exchanges them with the server through NetProxy.
 * Records enter by SeedBookmark or SeedBookmarkList, which check the cell and then write into
 * shared objects, reusing the one of a known id so that pointers held elsewhere stay current.
 * Save, Delete and GetBookMarkList do not change the list themselves; they send requests, and
 * without a NetProxy nothing is sent.
 */
#include "game/march/BookmarkProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapPlaceCheck.h"
#include "net/records/BookmarkRecords.h"
#include <algorithm>
#include <unordered_map>

std::string BookMarkTypeStem(BookMarkType type)
{
    switch (type) {
    case BookMarkType::ALL: return "all";
    case BookMarkType::FAVORITE: return "favorite";
    case BookMarkType::FRIEND: return "friend";
    case BookMarkType::ENEMIES: return "enemies";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The match is exact and case-sensitive: "FRIEND" gives FRIEND, but the stem "friend" falls
// through to ALL.
BookMarkType BookMarkTypeByName(std::string_view name)
{
    if (name == "FAVORITE")
        return BookMarkType::FAVORITE;
    if (name == "FRIEND")
        return BookMarkType::FRIEND;
    if (name == "ENEMIES")
        return BookMarkType::ENEMIES;
    return BookMarkType::ALL;
}

void ZRClient::BookMarkVO::Seed(const ZRServer::ApiReceiveBookMarkVO& record)
{
    id = record.id;
    kingdomId = record.world_id;
    x = record.x;
    y = record.y;
    name = record.name;
    type = static_cast<BookMarkType>(record.type);
}

void BookmarkProxy::SeedBookmark(const ZRServer::ApiReceiveBookMarkVO& record)
{
    // A mark off the map is not added, and one held keeps its place.
    if (!ZRClient::CheckMapPlace(record.x, record.y, record.world_id, "BookmarkProxy: bookmark " + std::to_string(record.id)))
        return;
    auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& b) { return b && b->id == record.id; });
    if (it == m_list.end())
        it = m_list.insert(m_list.end(), std::make_shared<ZRClient::BookMarkVO>());
    (*it)->Seed(record);
}

void BookmarkProxy::SeedBookmarkList(const std::vector<ZRServer::ApiReceiveBookMarkVO>& list)
{
    // Indexes the held marks by id, so each record needs a lookup instead of a scan. Null entries
    // are left out, and of equal ids the first stays.
    std::unordered_map<int64_t, ZRClient::BookMarkPtr> held;
    held.reserve(m_list.size());
    for (const auto& mark : m_list)
        if (mark)
            held.try_emplace(mark->id, mark);
    std::vector<ZRClient::BookMarkPtr> listed;
    listed.reserve(list.size());
    std::unordered_map<int64_t, ZRClient::BookMarkPtr> seen;
    seen.reserve(list.size());
    for (const auto& record : list) {
        auto again = seen.find(record.id);
        auto found = held.find(record.id);
        // As for a single mark: one off the map is not added, and one held keeps its place.
        if (!ZRClient::CheckMapPlace(record.x, record.y, record.world_id, "BookmarkProxy: bookmark " + std::to_string(record.id))) {
            // An off-map record still counts as listed when its id is held: the old object moves
            // to the new list with its old values. Testing again keeps it from entering twice.
            if (again == seen.end() && found != held.end()) {
                seen.emplace(record.id, found->second);
                listed.push_back(found->second);
            }
            continue;
        }
        // An id listed twice is one bookmark, seeded by its last record.
        if (again != seen.end()) {
            again->second->Seed(record);
            continue;
        }
        auto mark = found != held.end() ? found->second : std::make_shared<ZRClient::BookMarkVO>();
        mark->Seed(record);
        // The mark goes into seen before it is moved into listed, since the move leaves the local
        // pointer null.
        seen.emplace(record.id, mark);
        listed.push_back(std::move(mark));
    }
    // With 5 and 8 held and records 8, 9, 8, all on the map, the result is 8, 9: 8 is the old
    // object seeded twice, 9 is new and 5 drops out.
    m_list = std::move(listed);
}

void BookmarkProxy::Save(const ZRClient::BookMarkVO& vo)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    if (vo.id == 0)
        net->SaveBookMarkInfo(vo);
    else
        net->UpdateBookMarkInfo(vo);
}

void BookmarkProxy::Delete(const std::vector<ZRClient::BookMarkPtr>& list, std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->DeleteBookMarkInfo(list, std::move(callback));
}

void BookmarkProxy::ResetDeleteFlag()
{
    // The ticks sit on the shared bookmarks and outlive the rows that showed them, so they have to
    // be cleared here.
    for (const auto& mark : m_list)
        if (mark)
            mark->showDelete = false;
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
    // The reply looks the proxy up again instead of capturing this, so it may arrive after the
    // proxy is gone.
    net->GetBookMarkInfoList([callback = std::move(callback)] {
        if (callback)
            callback();
        if (auto marks = Instance())
            marks->isLoaded = true;
    });
}

ZRClient::BookMarkPtr BookmarkProxy::GetBookMarkByXY(int32_t kid, int32_t x, int32_t y) const
{
    for (const auto& mark : m_list)
        if (mark && mark->kingdomId == kid && mark->x == x && mark->y == y)
            return mark;
    return nullptr;
}

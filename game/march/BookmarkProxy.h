#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiReceiveBookMarkVO;
}

enum class BookMarkType : int32_t { FAVORITE = 0, FRIEND = 1, ENEMIES = 2 };

namespace ZRClient {

// One map bookmark of the player; id 0 until the server gave one.
struct BookMarkVO {
    int64_t id { 0 };
    int32_t kingdomId { 0 }, x { 0 }, y { 0 };
    std::string name;
    BookMarkType type {};
    // Not yet saved: the editor adds it rather than updating it.
    bool isNew { false };
};

using BookMarkPtr = std::shared_ptr<BookMarkVO>;

}

// The player's map bookmarks.
class BookmarkProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BookmarkProxy";
    static constexpr std::string_view UPDATE_BOOKMARK_LIST = "updatebookmarklist";
    BookmarkProxy() : Proxy(NAME) { }
    static std::shared_ptr<BookmarkProxy> Instance() { return FindRegistered<BookmarkProxy>(NAME); }

    // The bookmark list, the same records for its whole life.
    std::vector<ZRClient::BookMarkPtr>& BookMarkList() { return m_list; }

    // The bookmark of the record's id, added when missing, seeded from it.
    void SeedBookmark(const ZRServer::ApiReceiveBookMarkVO& record);
    // Calls back at once when the list is loaded and full is not asked; otherwise asks the
    // server (13403) and calls back on its reply.
    void GetBookMarkList(std::function<void()> callback, bool full);
    // The bookmark at that cell of that kingdom; null when none.
    ZRClient::BookMarkPtr GetBookMarkByXY(int32_t kid, int32_t x, int32_t y) const;
    bool isLoaded { false };

private:
    std::vector<ZRClient::BookMarkPtr> m_list;
};

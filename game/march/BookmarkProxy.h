#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiReceiveBookMarkVO;
}

enum class BookMarkType : int32_t {};

namespace ZRClient {

// One map bookmark of the player; id 0 until the server gave one.
struct BookMarkVO {
    int64_t id { 0 };
    int32_t kingdomId { 0 }, x { 0 }, y { 0 };
    std::string name;
    BookMarkType type {};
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

private:
    std::vector<ZRClient::BookMarkPtr> m_list;
};

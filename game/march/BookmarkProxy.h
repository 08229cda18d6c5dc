#pragma once
#include "core/mvc/Proxy.h"
#include "core/text/OutsideText.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZRServer {
struct ApiReceiveBookMarkVO;
}

// ALL only filters the list; a bookmark is one of the other three.
enum class BookMarkType : int32_t { ALL = -1, FAVORITE = 0, FRIEND = 1, ENEMIES = 2 };

// The lower-case name: "common." + stem titles a kind, "bm_" + stem is its sprite. A kind
// the server made up reads as its number.
std::string BookMarkTypeStem(BookMarkType type);
// The kind named by its enumeration name ("ALL", "FAVORITE", ...); ALL for another text.
BookMarkType BookMarkTypeByName(std::string_view name);

namespace ZRClient {

// One map bookmark of the player; id 0 until the server gave one.
struct BookMarkVO {
    int64_t id { 0 };
    int32_t kingdomId { 0 }, x { 0 }, y { 0 };
    // What the player typed.
    ZR::OutsideText name;
    BookMarkType type {};
    // Every record made for the add-bookmark dialog is new; nothing else reads it.
    bool isNew { false };
    // Ticked for deletion in the list's edit mode; never sent.
    bool showDelete { false };

    BookMarkVO() = default;
    BookMarkVO(int64_t id, int32_t kingdomId, int32_t x, int32_t y, ZR::OutsideText name, BookMarkType type, bool isNew)
        : id(id), kingdomId(kingdomId), x(x), y(y), name(std::move(name)), type(type), isNew(isNew)
    {
    }
    // Leaves isNew and showDelete alone.
    void Seed(const ZRServer::ApiReceiveBookMarkVO& record);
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

    // The bookmark list; a bookmark keeps its record while the server lists it.
    std::vector<ZRClient::BookMarkPtr>& BookMarkList() { return m_list; }

    // The bookmark of the record's id, added when missing, seeded from it.
    void SeedBookmark(const ZRServer::ApiReceiveBookMarkVO& record);
    // A full list from the server replaces the held one, in its order: a bookmark it lacks
    // was deleted elsewhere. The records of ids held are kept, seeded again.
    void SeedBookmarkList(const std::vector<ZRServer::ApiReceiveBookMarkVO>& list);
    // Calls back at once when the list is loaded and full is not asked; otherwise asks the
    // server (13403) and calls back on its reply.
    void GetBookMarkList(std::function<void()> callback, bool full);
    // The first bookmark at that cell of that kingdom; null when none.
    ZRClient::BookMarkPtr GetBookMarkByXY(int32_t kid, int32_t x, int32_t y) const;
    // A bookmark without id is saved (13404), any other updated (13405).
    void Save(const ZRClient::BookMarkVO& vo);
    // One request for them all (13406); the callback runs on success and on failure.
    void Delete(const std::vector<ZRClient::BookMarkPtr>& list, std::function<void()> callback);
    void ResetDeleteFlag();
    bool isLoaded { false };

private:
    std::vector<ZRClient::BookMarkPtr> m_list;
};

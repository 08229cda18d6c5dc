#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The player's map bookmarks. Holds nothing yet: the list comes with the bookmark screens.
class BookmarkProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BookmarkProxy";
    BookmarkProxy() : Proxy(NAME) { }
    static std::shared_ptr<BookmarkProxy> Instance() { return FindRegistered<BookmarkProxy>(NAME); }
};

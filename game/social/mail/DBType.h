#pragma once
#include <string_view>

// The kinds of local database, each with one connection at a time (DbAccess). Only the
// mail database is kept; chat keeps none.
struct DBType final {
    static constexpr std::string_view MESSAGE = "message";
    static constexpr std::string_view CHAT = "chat";
};

#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Which contents each window may show. A content's position matters: 0 is the window's
// entry page. Filled once on first use and never changed.
class WindowMapping final {
public:
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;
    static const Table& windows();
    // The window's list, or null when the window has no entry.
    static const std::vector<std::string>* Find(std::string_view windowId);
    // The content's position in the window's list; -1 when it is not listed there.
    static int IndexOf(const std::vector<std::string>& list, std::string_view contentId);
};

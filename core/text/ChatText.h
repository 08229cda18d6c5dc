#pragma once
#include "core/text/Regex.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Chat links and markup, and the repeat limit of chat messages.
namespace Utils {

// The address part of a coordinate link; the chat's click handler looks for the same
// text, splits the link at "*" and goes to the map cell.
inline constexpr std::string_view COORD_LINK_MARKER = "http://zr.map/coord";
// Map coordinates in chat text: two whole numbers separated by ":" or ",", neither a
// part of a longer word or number, so "800:5" is (800, 5) and never (0, 5). Whether the
// kingdom holds the cell is the reader's check.
inline constexpr std::string_view COORD_PATTERN = R"((?<![\w.])([0-9]{1,4})(:|,)([0-9]{1,4})(?!\w|\.[0-9]))";

struct CoordMatch {
    size_t offset { 0 }; // bytes into the content
    size_t length { 0 };
    std::string_view x;         // group 1
    std::string_view separator; // group 2
    std::string_view y;         // group 3
};

// The matches of COORD_PATTERN in a content, in order, found one at a time as they are
// walked: a long line costs no list of its matches. They point into the content, which
// must outlive the walk.
class CoordMatches final {
public:
    explicit CoordMatches(std::string_view content);
    // The next match; nothing once none is left.
    std::optional<CoordMatch> Next();

private:
    std::optional<ZR::Regex::Matches> m_walk;
};

// The matches of COORD_PATTERN in content.
CoordMatches FindCoordMatches(std::string_view content);
// The content with each match of the collection that keep accepts (every one without
// keep) turned into "[url=<marker>*x*y][u][00519d]<match>[-][/u][/url]". Matches that do
// not lie inside the content in order are left out.
std::string CreateCoordURL(CoordMatches collection, std::string_view content, const std::function<bool(const CoordMatch&)>& keep = {});

// The text between the last "[url=" and the first "]" after it; empty without either
// (the original's null).
std::string GetUrlFromText(std::string_view text);
// Splits content at the last `tag`: returns the text after it and keeps the text before
// it in content; without the tag returns the empty text and leaves content as it is.
std::string GetTagFromContent(std::string_view tag, std::string& content);

// True (blocked, with the toast "toaster.chat.cd") when inputStr repeats the last message
// let through within the configured wait; otherwise remembers it with the server time.
bool CheckChatFrequency(std::string_view inputStr);

}

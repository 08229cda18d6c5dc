#pragma once
#include "core/text/OutsideText.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a chat row prints for a line's text. The text is the sender's and prints as typed;
// the only links are those this client makes: map coordinates inside the kingdom, and on
// the alliance channel a share line in the exact form the client writes one.
namespace ChatLineMarkup {

// A line that is one shared report, scout report or rally and nothing else.
struct ShareLine {
    std::string target;  // "<mail id>*<7|26>*<0|1>", "<mail id>*4" or "<id>|<start>|<end>*99999"
    std::string caption; // the visible text, as the sender wrote it
    bool captionFirst { false }; // the right-to-left form: the caption before the link
};

// True for a target in one of the share forms above (ids decimal, nothing more).
bool IsShareTarget(std::string_view target);
// The share line content is, in either direction (a right-to-left line left unclosed by
// an older sender too); nothing for any other text.
std::optional<ShareLine> ParseShareLine(std::string_view content);
// The row's markup for content: escaped, coordinates inside the current kingdom linked,
// and, when shareLinks, a share line's link made again around its escaped caption.
std::string Compose(const ZR::OutsideText& content, bool shareLinks);
// A coordinate link's place when it lies inside the current kingdom.
bool IsCoordInKingdom(int32_t x, int32_t y);
// A tapped link: false when it is no coordinate link. One inside the kingdom goes to the
// map cell; one outside it (or unreadable) does nothing but log.
bool OpenCoordLink(std::string_view target);

}

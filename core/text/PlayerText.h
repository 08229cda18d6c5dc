#pragma once
#include <string>
#include <string_view>

namespace ZR {

// Text that another player wrote, or the servers keep for one (names, alliance tags and
// notices, comments, bookmark and city names, chat lines, mails), as label markup that
// prints it as typed: "[" prints as itself, so colour codes, links and underlines in it
// do nothing. Every label fed such text sets it through this.
std::string EscapeMarkup(std::string_view outside);

// The same for a server's text that may carry links ("[url=...]" and "[/url]"): those stay
// links, every other "[" prints as itself. The links open only through a handler that
// checks their address.
std::string EscapeMarkupKeepLinks(std::string_view outside);

}

#include "core/text/PlayerText.h"
#include "engine/ui/MarkupEscape.h"

namespace ZR {

std::string EscapeMarkup(std::string_view outside) { return engine::EscapeSymbols(outside); }

}

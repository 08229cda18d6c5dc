/*
 * Strips the reserved markers from typed text, rescanning the list until a full pass removes
 * nothing: "&la&svr=ng=" first becomes "&lang=" and then an empty string.
 */
#include "game/social/chat/ChatConstants.h"

std::string ChatConstants::WithoutMarkers(std::string_view typed)
{
    std::string text(typed);
    // Each pass shortens the text, so this ends.
    for (bool found = true; found;) {
        found = false;
        for (std::string_view marker : RESERVED) {
            for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
                text.erase(at, marker.size());
                found = true;
            }
        }
    }
    return text;
}

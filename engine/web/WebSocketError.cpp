/*
 * Joins the fields that are set into one line, for example "I/O error: end of stream (1); upgrade
 * answered 403 Forbidden".
 */
#include "engine/web/WebSocketError.h"

namespace engine {

std::string WebSocketError::Description() const
{
    std::string text;
    // A time-out or an abort is named by its state; only a plain Error needs the kind of failure.
    if (State != RequestState::Error)
        text = std::string(RequestStateName(State));
    else
        text = Kind == Failure::Socket ? "socket error" : Kind == Failure::IO ? "I/O error" : "error";
    if (!InnerMessage.empty())
        text += ": " + InnerMessage;
    if (InnerCode != 0)
        text += " (" + std::to_string(InnerCode) + ")";
    if (TooBig)
        text += "; the message was larger than a connection reads";
    if (StatusCode != 0)
        text += "; upgrade answered " + std::to_string(StatusCode) + (StatusMessage.empty() ? "" : " " + StatusMessage);
    return text;
}

}

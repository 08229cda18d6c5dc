/*
 * Turns a request state into the lower-case words that errors show, by a linear search of a
 * compile-time table.
 */
#include "engine/web/RequestState.h"
#include <array>
#include <utility>

namespace engine {

std::string_view RequestStateName(RequestState state)
{
    static constexpr std::array<std::pair<RequestState, std::string_view>, 7> names { {
        { RequestState::Initial, "initial" },
        { RequestState::Processing, "processing" },
        { RequestState::Finished, "finished" },
        { RequestState::Error, "error" },
        { RequestState::Aborted, "aborted" },
        { RequestState::ConnectionTimedOut, "connection timed out" },
        { RequestState::ProcessingTimedOut, "processing timed out" },
    } };
    for (const auto& [s, name] : names)
        if (s == state)
            return name;
    // Reached by a value with no entry in the table, such as an enumerator added without one.
    return "unknown";
}

}

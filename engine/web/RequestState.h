#pragma once
#include <string_view>

namespace engine {

// Where an HTTP request or a WebSocket's opening stands; the last five are final.
enum class RequestState {
    Initial,
    Processing,
    Finished,
    Error,
    Aborted,
    ConnectionTimedOut,
    ProcessingTimedOut,
};

std::string_view RequestStateName(RequestState state);

}

#pragma once
#include "engine/web/RequestState.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// What an HTTP request ended with. Status, headers and body are those of the last
// response when redirects were followed.
struct HttpResponse {
    RequestState State { RequestState::Initial };
    // Finished with a 2xx status.
    bool IsSuccess { false };
    int StatusCode { 0 };
    // The status line's reason phrase ("Not Found").
    std::string Message;
    // Why the request did not finish; empty when it did.
    std::string Error;
    // Header names in lower case; a repeated header's values joined by ", ".
    std::map<std::string, std::string> Headers;
    std::vector<uint8_t> Data;

    std::string DataAsText() const { return std::string(Data.begin(), Data.end()); }
};

}

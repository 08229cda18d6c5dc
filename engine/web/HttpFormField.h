#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One part of a multipart form body; a part with a file name is sent as a file.
struct HttpFormField {
    std::string Name;
    std::vector<uint8_t> Data;
    std::string FileName;
    std::string MimeType;
};

}

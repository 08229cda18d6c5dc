#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// How a downloaded body is read; only IMAGE to BUNDLE become data.
enum class DownLoadType : int32_t { IMAGE = 1, BINARY = 2, TXT = 3, BUNDLE = 4, AUDIO = 5, FONT = 6, GZIP = 7 };

struct DownLoadRequest {
    // The caller's label, copied into the response.
    std::string tag;
    DownLoadType Type { DownLoadType::TXT };
    // Not read by either download path.
    std::map<std::string, std::string> headers;
    // Connection time-out in seconds of the HTTP-client path.
    int32_t connect_timeout { 20 };
};

struct DownLoadResponse {
    // std::string (TXT), std::vector<uint8_t> (BINARY), std::shared_ptr<engine::Texture2D>
    // (IMAGE); empty otherwise and on failure.
    std::any data;
    std::string tag;
    DownLoadType Type { DownLoadType::TXT };
    // 1 success, 0 failure.
    int16_t result { 0 };
    // Response headers; filled only by the engine path on success.
    std::map<std::string, std::string> headers;
};

using DownLoadCallback = std::function<void(const DownLoadResponse&)>;

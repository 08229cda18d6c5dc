#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace ZRView {

// Parameters of the text-input dialog "sendmessage_content".
struct SendMessageVO {
    std::string title;
    std::string defaultInput;
    std::string buttonLabel;
    // 0: no limit.
    int32_t charLimit { 0 };
    // Gets the entered text.
    std::function<void(const std::string&)> callback;
};

}

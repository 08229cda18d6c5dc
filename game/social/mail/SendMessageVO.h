#pragma once
#include "core/records/ZRViewVO.h"
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ZRView {

// What the compose panel ("sendmessage_content") is opened with: its head, placeholder,
// button label, character limit, and who gets the finished text.
struct SendMessageVO : ZRViewVO {
    // Label markup: whoever composes it escapes the receiver's name in it.
    std::string title;
    // Empty: the translation of "common.sendmessage.default".
    std::string defaultInputValue;
    // Empty: the translation of "common.send".
    std::string defaultBtnLabel;
    // 0 leaves the input's own limit; counted in UTF-16 units.
    int32_t characterLimit { 0 };
    std::function<void(const std::string&)> callBack;

    SendMessageVO(std::string title, std::function<void(const std::string&)> callBack, std::string defaultInputValue = {},
        std::string defaultBtnLabel = {}, int32_t characterLimit = 0)
        : title(std::move(title))
        , defaultInputValue(std::move(defaultInputValue))
        , defaultBtnLabel(std::move(defaultBtnLabel))
        , characterLimit(characterLimit)
        , callBack(std::move(callBack))
    {
    }
};

}

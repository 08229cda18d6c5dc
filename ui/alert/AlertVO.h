/*
 * Holds what one alert shows and runs: texts, button flags, callbacks, level, alignment and icon
 * names.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace ZRClient {

enum class ALERT_LEVEL : int32_t { NOTICE = 1, WARNING = 2, ERROR = 3, FORCE_UPGRADE = 4 };

// The data of one alert.
struct AlertVO {
    // Flags are single bits to be combined: 2 | 4 = 6 asks for both buttons. ZRAlert::SetData
    // looks at the cancel bit only when the confirm bit is set, so 4 alone shows neither.
    static constexpr int32_t NO_BUTTON_BIT = 1;
    static constexpr int32_t CONFIRM_BIT = 2;
    static constexpr int32_t CANCEL_BIT = 4;

    int32_t flag { 0 };
    std::string title;
    std::string desc;
    std::string confirmLabel;
    std::string cancelLabel;
    std::function<void()> confirmCallBack;
    std::function<void()> cancelCallback;
    ALERT_LEVEL level { ALERT_LEVEL::NOTICE };
    int32_t alignment { 2 };
    std::string confirmIcon;
    std::string cancelIcon;

    // An empty confirm label becomes the translation of "common.ok".
    AlertVO(std::string text, std::string title, ALERT_LEVEL level, int32_t flag, std::string confirmLabel, std::function<void()> confirmCallBack,
        std::function<void()> cancelCallback, std::string cancelLabel, int32_t alignment, std::string confirmIcon, std::string cancelIcon);
};

}

#pragma once
#include <cstdint>
#include <functional>
#include <string>

// An alert for the loading screen, built before the dialog frames exist. The network
// errors of start-up carry it to the screen that shows it.
struct AlertInfo {
    static constexpr int32_t NO_BUTTON_BIT = 1;
    static constexpr int32_t CONFIRM_BIT = 2;
    static constexpr int32_t CANCEL_BIT = 4;

    std::string title;
    std::string desc;
    int32_t flag { 0 };
    std::string confirmLabel;
    std::function<void()> confirmCallBack;
    std::function<void()> cancelCallback;
    std::string cancelLabel;
};

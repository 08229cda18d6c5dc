#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The modal alert (ZRAlert, ui/alert) as the network errors (net/transport/NetRTS,
// NetRTSCommand) show it, installed as Service<IZRAlert>. Texts arrive translated.
class IZRAlert {
public:
    enum Level : int32_t { NOTICE = 1, WARNING = 2, ERROR = 3, FORCE_UPGRADE = 4 };
    static constexpr int32_t NO_BUTTON_BIT = 1;
    static constexpr int32_t CONFIRM_BIT = 2;
    static constexpr int32_t CANCEL_BIT = 4;
    static constexpr int32_t ALIGN_LEFT = 1;
    static constexpr int32_t ALIGN_CENTER = 2;

    virtual ~IZRAlert() = default;
    // Opens the alert window "alert"; a button runs its action and closes the alert.
    virtual void Show(const std::string& content, const std::string& title, int32_t level, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment)
        = 0;
};

#pragma once
#include <string>
#include <vector>

// The native bridge, as far as the quit prompt needs it. Headless: toasts are recorded.
class NativeInvoke final {
public:
    struct Toast {
        std::string text;
        int duration;
    };
    static void NativeShowToast(const std::string& text, int duration);
    static const std::vector<Toast>& ShownToasts();
    static void ResetForTests();
};

#pragma once
#include <string>
#include <vector>

// The native bridge. Headless, each call is recorded (the latest MAX_RECORDED) and its
// name logged; arguments are never logged, as some are account ids.
class NativeInvoke final {
public:
    struct Toast {
        std::string text;
        int duration;
    };
    struct Call {
        std::string method;
        std::string argument;
    };
    static constexpr size_t MAX_RECORDED = 256;

    static void NativeShowToast(const std::string& text, int duration);
    static const std::vector<Toast>& ShownToasts();

    static void Record(const std::string& method, const std::string& argument = {});
    static const std::vector<Call>& Calls();

    static void ResetForTests();
};

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The bindings of the native iOS text field. Elsewhere, and on iOS without a native
// field, each has no effect and answers an empty rectangle, false, 0 or "".
class TextField final {
public:
    struct CGRectStruct {
        float x { 0 }, y { 0 }, w { 0 }, h { 0 };
        bool operator==(const CGRectStruct&) const = default;
    };

    // A native field exists; the input reads it.
    inline static bool enable { false };
    // Read by nothing in this edition.
    inline static bool done { false };

    static void init();
    static void destroy();
    static void setFrame(float x, float y, float w, float h, int32_t type);
    static CGRectStruct frame();
    static void setActive(bool active);
    static bool active();
    static std::string text();
    static void setText(const std::string& text);
    static void setDefaultText(const std::string& text);
    static float keyboardHeight();
    static bool keyboardWillShow();
    static bool keyboardWillHide();

    // The native field of an iOS device, as a test stands in for it: it records the
    // calls by name (never the texts) and answers from its state.
    struct NativeField {
        std::vector<std::string> calls;
        std::string text, defaultText;
        CGRectStruct frame;
        int32_t type { -1 };
        bool active { false };
        float keyboardHeight { 0 };
        bool willShow { false }, willHide { false };
    };
    inline static std::shared_ptr<NativeField> native;
    static void ResetForTests();

private:
    // The native field when the engine runs on iOS and one is there.
    static NativeField* Field();
};

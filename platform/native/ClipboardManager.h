#pragma once
#include "platform/native/NativeInvoke.h"
#include <string>

// The system clipboard, through the native bridge.
class ClipboardManager final {
public:
    static void CopyToClipboard(const std::string& input) { NativeInvoke::CopyTextToClipboard(input); }
};

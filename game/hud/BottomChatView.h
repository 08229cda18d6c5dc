#pragma once
#include <string>

// The HUD's bottom chat strip: what other dialogs hand to chat.
class BottomChatView final {
public:
    // The chat dialog, its input holding the message.
    static void OnShowChatView(const std::string& defaultMessage);
};

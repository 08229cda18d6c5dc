/*
 * Opens the chat window with the given message as its data, wrapped in std::any, and keeps no
 * state.
 */
#include "game/hud/BottomChatView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <any>

void BottomChatView::OnShowChatView(const std::string& defaultMessage)
{
    ZRFrameManager::Open(WindowID::CHAT_NAVIGATION_DIALOG, ContentID::CHAT_NAVIGATION, std::any(defaultMessage), WindowStyle::BIG_TAB_WINDOW);
}

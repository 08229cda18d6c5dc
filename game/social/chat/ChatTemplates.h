#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

class BottomChatView;
class ChatEmojiPanel;
struct PrefabLib;

// The chat feature's built-in templates: the broadcast banner, the message rows, the emoji
// picker and the chat dialog.
struct ChatTemplates final {
    // Followed by the row variant: 0 for other players' lines, 1 for the player's own.
    static constexpr std::string_view MESSAGE_ROW = "Prefabs/UI/Chat/ChatMessageListItem";
    static constexpr std::string_view EMOJI_PANEL = "Prefabs/UI/Chat/ChatEmojiPanel";
    static constexpr int LABEL_WIDTH = 460;

    static void Register();
    // The chat dialog's page under its content id.
    static void AddTo(PrefabLib& lib);
    static void RegisterChatDialog();
    static std::string MessageRowPath(int type) { return std::string(MESSAGE_ROW) + std::to_string(type); }
    // The width of the list a bubble row is laid out for.
    static constexpr float MESSAGE_ROW_WIDTH = 1000;
    // A bubble row under root, for a list rowWidth wide; other players' rows carry the
    // tooltip menu.
    static void BuildMessageRow(const std::shared_ptr<engine::SceneObject>& root, int type, float rowWidth = MESSAGE_ROW_WIDTH);
    // The emoji picker under root, set up for its first Init.
    static std::shared_ptr<ChatEmojiPanel> BuildEmojiPanel(const std::shared_ptr<engine::SceneObject>& root);

    // The bottom chat strip of the main screen's bottom bar, and its row.
    static constexpr std::string_view BOTTOM_CHAT = "Prefabs/UI/Chat/BottomChatView";
    static constexpr std::string_view BOTTOM_CHAT_ROW = "Prefabs/UI/Chat/BottomChatViewItem";
    static constexpr int BOTTOM_ROW_WIDTH = 600;
    static constexpr int BOTTOM_ROW_HEIGHT = 50;
    // The strip on root, its mediator registered while root lives.
    static std::shared_ptr<BottomChatView> BuildBottomChat(const std::shared_ptr<engine::SceneObject>& root);
    static void BuildBottomChatRow(const std::shared_ptr<engine::SceneObject>& root);
};

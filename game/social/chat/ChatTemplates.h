#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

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
    // A bubble row under root; other players' rows carry the tooltip menu.
    static void BuildMessageRow(const std::shared_ptr<engine::SceneObject>& root, int type);
    // The emoji picker under root, set up for its first Init.
    static std::shared_ptr<ChatEmojiPanel> BuildEmojiPanel(const std::shared_ptr<engine::SceneObject>& root);
};

#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include <string_view>

class ChatEmojiPanel;
class ChatMessageListItem;
class ListViewItemMoreLoading;
class ZRListView;

// The widgets of one channel page: its list, the input with its send button and emoji
// picker, the row templates and the unread count.
class Chat final : public engine::Cloneable<Chat> {
public:
    static constexpr std::string_view PLACEHOLDER = "chat.default.label";

    engine::Weak<ZRListView> listview;
    engine::Weak<engine::UIButton> sendButton;
    engine::Weak<engine::UIInput> inputTxt;
    engine::Weak<engine::UILabel> lblSendText;
    engine::Weak<ChatEmojiPanel> emojiPanel;
    engine::Weak<ChatMessageListItem> cellPrefabs;
    engine::Weak<ChatMessageListItem> selfCellPrefabs;
    engine::Weak<ListViewItemMoreLoading> itemMoreTemplate;
    engine::Weak<engine::UIScrollBar> bar;
    engine::Weak<engine::UILabel> lblMsgCount;

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "Chat"; }
    bool WantsUpdate() const override { return false; }
};

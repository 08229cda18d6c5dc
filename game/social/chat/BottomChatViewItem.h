#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/social/chat/ChatVO.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One channel's row of the bottom chat strip: its two newest lines, each a title and a
// content label; label 0 is the upper line, the newest. A notched screen shows one line.
class BottomChatViewItem final : public engine::Cloneable<BottomChatViewItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BottomChatViewItem";
    static constexpr int CHAT_LABEL_WIDTH = 520;
    // The lines' heights in the row, and the gap after a title.
    static constexpr std::array<float, 2> LINE_Y { -1, -25 };
    static constexpr int TITLE_GAP = 3;
    static constexpr std::string_view ELLIPSIS = "...";

    std::array<engine::Weak<engine::UILabel>, 2> lblChatTitles;
    std::array<engine::Weak<engine::UILabel>, 2> lblChatContents;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // The two lines of the channel, the newest first.
    void setData(const ZRView::ChatList& list, int32_t channel);
    void AdjustWidth();
    void CheckWarp();
    // A tap opens the chat from the strip that holds the row.
    void OnClick();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

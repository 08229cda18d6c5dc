#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class BoxCollider;
class TweenPosition;
class UIButton;
class UIButtonOffset;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}
class MessageList;

// One row of the mailbox: icon, title, summary, time, unread marks, the reward icon, the
// edit check box, and a delete button behind a swipe (which the mailbox leaves off).
class MessageListItem final : public engine::Cloneable<MessageListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MessageListItem";
    static constexpr float MENU_WIDTH = 150;
    // The unread badge's background is this much wider than its number.
    static constexpr int BADGE_PADDING = 26;

    using RowHandler = std::function<void(const ZRClient::MessageSummaryPtr&)>;

    engine::Weak<engine::UISprite> ico_type;
    engine::Weak<engine::UITexture> ico_tex_type;
    engine::Weak<engine::SceneObject> ico_reward;
    engine::Weak<engine::SceneObject> newMailNumber;
    engine::Weak<engine::UILabel> lblNum;
    engine::Weak<engine::UISprite> ico_tip;
    engine::Weak<engine::SceneObject> newMailTip;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblSummary;
    // Moves the row's body to open the delete menu.
    engine::Weak<engine::TweenPosition> tween;
    engine::Weak<engine::UIButtonOffset> offset;
    engine::Weak<engine::UIButton> deleteButton;
    engine::Weak<engine::UILabel> lblDelete;
    engine::Weak<engine::UIToggle> cbxEdit;

    engine::Weak<MessageList> messageList;
    ZRClient::MessageSummaryPtr messageVO;
    bool editMode { false };
    bool showMenu { false };
    bool tweenPlaying { false };
    RowHandler clickMessageHandler;
    RowHandler deleteMessageHandler;
    RowHandler selectMessageHandler;
    RowHandler deselectMessageHandler;

    void SetData(const ZRClient::MessageSummaryPtr& row, bool edit, bool selectAll);
    using ViewListItem::SetData;
    void SetNewFlag();
    void ClickMessage();
    void OnClickEdit();
    void DeleteMessage();
    bool UseSwipeMenu() const override { return false; }
    void DragSwipMenu(engine::Vector2 delta) override;
    void TweenComplete();
    void UpdateMenu();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MessageListItem"; }
    void Awake() override;
    void Update() override;

private:
    void SetDeleteScale(float x);
};

#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include <any>
#include <memory>
#include <string_view>

namespace engine {
class UIScrollView;
}
namespace ZRView {
struct ChatVO;
}
namespace ZRClient {
class PrivateContent;
}

// Copy, block or unblock, and report, over another player's bubble. It holds the line it
// was opened on; the list owning the row decides the block state and carries out a block.
class PrivateMessageTooltipMenu final : public engine::Cloneable<PrivateMessageTooltipMenu> {
public:
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    engine::Weak<engine::UIButton> CopyButton;
    engine::Weak<engine::UILabel> copyLabel;
    engine::Weak<engine::UIButton> BlockButton;
    engine::Weak<engine::UILabel> blockLabel;
    engine::Weak<engine::UIButton> ReportButton;
    engine::Weak<engine::UILabel> reportLabel;
    engine::Weak<engine::SceneObject> trigger;
    engine::Weak<engine::SceneObject> messageContainer;
    bool isSenderBlocked { false };
    std::shared_ptr<ZRView::ChatVO> chatMessage;
    std::shared_ptr<ZRClient::PrivateContent> message;

    void Init(const std::any& record);
    void Show();
    void Hide();
    void OnClickCopy();
    void OnClicBlock();
    void OnClicReport();

    bool IsSenderBlocked() const { return isSenderBlocked; }
    void IsSenderBlocked(bool value);
    const std::shared_ptr<ZRView::ChatVO>& ChatMessage() const { return chatMessage; }
    const std::shared_ptr<ZRClient::PrivateContent>& Message() const { return message; }
    std::shared_ptr<engine::UIScrollView> ScrollView() const;
    void SetScrollViewEnabled(bool enabled);
    void AttachToContainer(const std::shared_ptr<engine::SceneObject>& parent);
    bool IsShown() const;
    // A press that began over pressed: anything but the bubble and the buttons closes it.
    void OnPressBegan(const engine::SceneObject* pressed);

    void Awake() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "PrivateMessageTooltipMenu"; }

private:
    // The scroll view is found from the row, as the menu leaves it while open.
    engine::Weak<engine::UIScrollView> m_scrollView;
};

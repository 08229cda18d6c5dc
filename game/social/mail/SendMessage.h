#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/SendMessageVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}

// The compose panel ("sendmessage_content", in the top-level popup): a head, one text
// field and a send button. It knows no recipient: the text goes to its opener's callback.
class SendMessage final : public engine::Cloneable<SendMessage, ZRContent> {
public:
    engine::Weak<engine::UILabel> lblHead;
    engine::Weak<engine::UIInput> txtInput;
    engine::Weak<engine::UIButton> btnSend;
    engine::Weak<engine::UILabel> lblSend;
    // Empty until one is given.
    std::optional<ZRView::SendMessageVO> messagevo;

    // Nothing changes without a record.
    void SetData(const std::optional<ZRView::SendMessageVO>& record);
    void OnSend();
    // Activates the panel; Hide (the page's) deactivates it.
    void Show() { SetActiveSelf(true); }
    using ZRContent::Show;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "SendMessage"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void SetActiveSelf(bool on);
};

class SendMessageMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SendMessageMediator";
    explicit SendMessageMediator(const std::shared_ptr<SendMessage>& view) : ZRContentMediator(NAME, view) { }

    std::optional<ZRView::SendMessageVO> messageVO;

    void OnCreate(const std::any& data) override;
};

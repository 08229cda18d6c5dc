#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "ui/frame/IWindowBackPanel.h"

// The mail list page, as far as the back key needs it: its own back button shows while
// a mail is open, and its back action returns to the list.
class MessageList final : public engine::Cloneable<MessageList, IWindowBackPanel> {
public:
    engine::Weak<engine::UIButton> btnBack;

    void OnBack();
    bool BackPanelOpen() const override;
    void CloseBackPanel() override { OnBack(); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "MessageList"; }
    bool WantsUpdate() const override { return false; }
};

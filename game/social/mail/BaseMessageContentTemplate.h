#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/IMessageContentTemplate.h"
#include "game/social/mail/MessageSummaryVO.h"
#include <string>
#include <string_view>

class ZRWindow;

// The base component of every mail template: knows the mailbox window it shows in and
// the row it shows. Templates override Show, call it first, then fill their view.
class BaseMessageContentTemplate : public engine::Cloneable<BaseMessageContentTemplate, engine::Component>, public IMessageContentTemplate {
public:
    engine::Weak<ZRWindow> window;
    ZRClient::MessageSummaryPtr message;

    void Show(const ZRClient::MessageSummaryPtr& row) override { message = row; }
    // Into the title of the window's header.
    void SetTitle(const std::string& text);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BaseMessageContentTemplate"; }
    bool WantsUpdate() const override { return false; }
};

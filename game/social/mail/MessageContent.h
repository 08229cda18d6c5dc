#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>
#include <vector>

class BaseMessageContentTemplate;

// The mailbox's content area: holds the template of the mail shown.
class MessageContent final : public engine::Cloneable<MessageContent> {
public:
    std::vector<std::shared_ptr<BaseMessageContentTemplate>> templates;

    // Under the area, placed at its origin, shown.
    void Add(const std::shared_ptr<BaseMessageContentTemplate>& tmpl);
    // Destroys every template's object.
    void ClearContent();

    // A copy holds no templates of the original's.
    std::shared_ptr<engine::Component> CloneComponent() const override { return std::make_shared<MessageContent>(); }
    std::string_view TypeName() const override { return "MessageContent"; }
    bool WantsUpdate() const override { return false; }
};

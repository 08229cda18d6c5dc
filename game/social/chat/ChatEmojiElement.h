#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <string>
#include <string_view>

// One emoji button: a tap hands its sprite's name (the emoji code) on.
class ChatEmojiElement final : public engine::Cloneable<ChatEmojiElement> {
public:
    std::function<void(const std::string&)> clickHandler;

    void OnClick();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ChatEmojiElement"; }
    bool WantsUpdate() const override { return false; }
};

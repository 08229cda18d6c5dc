#pragma once
#include "engine/SceneObject.h"
#include <string_view>

// The chat dialog's content: the channel tabs and their views. Tooltip menus of its rows
// draw above its lists by moving under it while they are open.
class ChatNavigation final : public engine::Cloneable<ChatNavigation> {
public:
    std::string_view TypeName() const override { return "ChatNavigation"; }
    bool WantsUpdate() const override { return false; }
};

#pragma once
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRWindow.h"

// The window of style "npcwindow", which frames every alert.
class NPCWindow final : public ZRWindow {
public:
    static constexpr int TITLE_MARGIN = 224;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::UILabel> titleLabel;

    std::string_view TypeName() const override { return "NPCWindow"; }
    void Start() override;
};

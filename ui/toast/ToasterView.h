/*
 * Declares the toast's widgets, timings and places; Show starts the sequence and Delete ends it,
 * so the view needs no per-frame update.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include <string>

// One toast: slides to its place, holds, fades and deletes itself.
class ToasterView final : public engine::Cloneable<ToasterView> {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float HOLD_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.5f;
    // The height the slide ends at, in local units; its x comes from offsetX. Show does not read
    // offsetY, which Delete uses when it puts the position back.
    static constexpr float SHOW_Y = 295;

    engine::Weak<engine::UILabel> lblMsg;
    engine::Weak<engine::UITexture> icon_t;
    engine::Weak<engine::UISprite> icon_s;
    engine::Weak<engine::UIPanel> panel;
    int offsetX { 0 };
    int offsetY { 0 };
    engine::Weak<engine::UISprite> bg;

    void Show(const std::string& msg, const std::string& icon);
    void Delete();

    std::string_view TypeName() const override { return "ToasterView"; }
    bool WantsUpdate() const override { return false; }
};

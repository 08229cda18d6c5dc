/*
 * Declares the header, background and footer components of a window, none of which asks for
 * per-frame updates. The header and background hold weak references to their widgets and act on
 * them when the window calls SetSize or the show and hide methods.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRUI.h"
#include <string>

// The window header: title, back and close buttons.
class ZRHead final : public ZRUI {
public:
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UIButton> backButton;
    engine::Weak<engine::UIButton> closeButton;

    std::string title() const;
    void setTitle(const std::string& text);
    // Both switches go through SetBackVisible, which does nothing without a button.
    void ShowBackButton() { SetBackVisible(true); }
    void HideBackButton() { SetBackVisible(false); }
    void SetSize(float width, float height);
    void Hide();

    std::string_view TypeName() const override { return "ZRHead"; }
    // The header starts without a back button; a ShowBackButton call made before Awake is undone
    // here.
    void Awake() override { HideBackButton(); }
    bool WantsUpdate() const override { return false; }

private:
    void SetBackVisible(bool on);
};

// The window background.
class ZRBG final : public ZRUI {
public:
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UITexture> paper;

    void SetSize(float width, float height);
    std::string_view TypeName() const override { return "ZRBG"; }
    bool WantsUpdate() const override { return false; }
};

// The window footer.
class ZRFoot final : public ZRUI {
public:
    std::string_view TypeName() const override { return "ZRFoot"; }
    bool WantsUpdate() const override { return false; }
};

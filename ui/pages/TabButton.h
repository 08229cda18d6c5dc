#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

// One tab of a tab bar: a background sprite, a title, a toggle whose active sprite
// shows the selection, an optional number badge and an optional warning mark. Sizes
// are 0 until known; a read works them out from the background sprite.
class TabButton : public engine::Cloneable<TabButton> {
public:
    // The parts of an overlaid tab its neighbours cover, left and right (68 together).
    static constexpr int BLANK_LEFT = 28;
    static constexpr int BLANK_RIGHT = 40;
    // The overlap of the tabs of a vertical overlaid bar.
    static constexpr int BLANK_V = 6;
    static constexpr int OVERLAY_HEIGHT = 64;

    engine::Weak<engine::UISprite> checkSprite;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UIToggle> toggle;
    // The number badge object, with a label inside.
    engine::Weak<engine::SceneObject> ext;
    engine::Weak<engine::UISprite> warning;

    int width { 0 };
    int height { 0 };
    bool isOverlay { false };
    bool isHorizontal { false };

    // Resizes the background and active sprites, places the title, the collider, the
    // badge and the warning, and scales the sprites' children by the change.
    virtual int Width();
    virtual void SetWidth(int value);
    virtual int Height();
    // Only stores the value; 0 lets the next read work it out again.
    virtual void SetHeight(int value) { height = value; }

    // The part of the background not covered by the neighbours.
    int OverlayWidth() const;
    // Below 1 hides the badge; else it shows the number.
    void SetFlag(int number);
    void setFlagPosition();
    std::shared_ptr<engine::UIWidget> ActiveSprite() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TabButton"; }
    bool WantsUpdate() const override { return false; }

private:
    int BackgroundWidth() const;
};

#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class UILabel;
class UISprite;
}

// The one tooltip of the game: a title and a text just above a point of the screen, kept
// inside the width of the dialog it sits in, closed as soon as the user touches or hovers
// another control. It is part of a screen or dialog template and reached through Show.
class UIItemTip final : public engine::Cloneable<UIItemTip> {
public:
    static constexpr std::string_view BACKGROUND_SPRITE = "toaster_bg_1";
    // The title background runs this much wider than the title.
    static constexpr int32_t TITLE_BG_PADDING = 222;
    static constexpr int32_t BACKGROUND_PADDING = 20;
    // The gap between the point shown and the tooltip's bottom.
    static constexpr int32_t OFFSET_Y = 10;
    // Horizontal bounds inside a dialog: its layout's width, or this design width for
    // layouts narrower than NARROW_LAYOUT, centred on the layout.
    static constexpr int32_t DIALOG_WIDTH = 1100;
    static constexpr int32_t NARROW_LAYOUT = 1000;

    engine::Weak<engine::UILabel> lbltitle;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UISprite> background;
    engine::Weak<engine::UISprite> titleBg;
    // Unset in the template: the camera that draws the tooltip's layer.
    engine::Weak<engine::Camera> uiCamera;
    // The control touched or hovered when the tooltip was filled.
    engine::Weak<engine::SceneObject> mHover;
    engine::Vector3 pos {};

    // x and y in screen pixels from the bottom left, z the depth for the camera: the top
    // centre of the control explained. Nothing while no tooltip exists, nor for an empty
    // title or text.
    static void Show(const std::string& title, const std::string& desc, int32_t width, float x, float y, float z, bool isChangeWidth,
        std::function<void()> closeCallback);
    // The tooltip, once its object has been active; null after it is destroyed.
    static std::shared_ptr<UIItemTip> Instance() { return mInstance.lock(); }
    // Run when the tooltip closes itself; kept after that, replaced by the next fill.
    inline static std::function<void()> closeCallback;

    // False (and nothing done) without both labels or with an empty title or text.
    bool SetText(const std::string& title, const std::string& desc, int32_t width, float x, float y, float z, bool isChangeWidth,
        std::function<void()> callback);
    // Keeps the tooltip inside the dialog content above it, moved under that content.
    void Reposition();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "UIItemTip"; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static std::weak_ptr<UIItemTip> mInstance;
};

#pragma once
#include "core/services/IZRScreen.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRUI.h"
#include <memory>

class ToasterFactory;
class ITransferOverlay;
class ZRMaskTap;

// The topmost layer of the main scene: the modal mask under the top dialog, the
// transition cover, floating text, the full-screen busy indicator, the transfer
// overlay and the toasts.
class ZRScreen final : public ZRUI {
public:
    engine::Weak<engine::UIPanel> mask;
    engine::Weak<engine::UISprite> imgMask;
    engine::Weak<engine::HUDText> hud;
    engine::Weak<engine::SceneObject> indicatorMask;
    engine::Weak<ITransferOverlay> transfer;
    engine::Weak<engine::TweenAlpha> transTween;
    engine::Weak<engine::UIRoot> root;
    engine::Weak<ToasterFactory> toaster_factory;
    inline static engine::Weak<ZRScreen> instance;

    static std::shared_ptr<ZRScreen> Instance() { return instance.Get(); }

    void ShowMask(int depth);
    void HideMask();
    void ShowTrans();
    void HideTrans();
    void setTransToEnd();
    bool isShowFullIndicator() const;
    // The mask's sprite took a press in this frame; the press is used up.
    bool MaskPressedThisFrame();

    std::string_view TypeName() const override { return "ZRScreen"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// What the lower layers read of the screen (Service<IZRScreen>).
class ZRScreenService final : public IZRScreen {
public:
    bool isShowFullIndicator() const override;
};

#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UITexture;
}

// The castle's durability: its explanation, a picture of the castle as the city camera
// saw it when the dialog opened, and the fill-up item. The bars, the price and the
// extinguish button are laid out but nothing fills them yet.
class DurabilityView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "durabilityview_dialog";
    static constexpr std::string_view CONTENT_ID = "durabilityview_content";
    static constexpr std::string_view WINDOW_STYLE = "popwindow";
    static constexpr float CAPTURE_DELAY = 0.3f;

    engine::Weak<engine::UILabel> introductionsLabel, fillupLabel, extinguishLabel, durabilityLabel, firetimeLabel, priceLabel;
    engine::Weak<engine::UIButton> fillupButton, extinguishButton;
    engine::Weak<engine::UIProgressBar> durabilityProgress, firetimeProgress;
    engine::Weak<engine::UITexture> cityCapture;
    int32_t currDurability { 0 }, TotalDurability { 0 };

    void initData();
    void setCityCapture();
    void onFillUp();
    void refreshCastleFire() { }
    void onExtinguish() { }

    std::string_view TypeName() const override { return "DurabilityView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};

class DurabilityViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DurabilityViewMediator";
    explicit DurabilityViewMediator(const std::shared_ptr<DurabilityView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRemove() override;

private:
    std::weak_ptr<DurabilityView> m_view;
};

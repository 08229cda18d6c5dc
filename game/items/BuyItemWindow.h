#pragma once
#include "engine/SceneObject.h"
#include "game/items/BuyItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}

// The window that asks how many of one item to buy ("buyitem_window_content", shown in the
// quick window) and hands the answer to its opener's handler. It knows no currency and
// sends nothing itself.
class BuyItemWindow final : public ZRContent {
public:
    engine::Weak<engine::UITexture> icoTexture;
    engine::Weak<engine::UISprite> icoCoin;
    engine::Weak<engine::UILabel> descText;
    engine::Weak<engine::UILabel> lblWarning;
    engine::Weak<engine::UILabel> askText;
    engine::Weak<engine::UILabel> priceText;
    engine::Weak<engine::UISlider> countSlider;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::UIButton> btnBuy;
    BuyItemPtr vo;
    int32_t currCount { 1 };
    // The largest count, at least 1.
    int32_t totalCount { 1 };
    int32_t id { 0 };
    bool isUse { false };

    void initData(const BuyItemPtr& data);
    // The count nearest to the slider's share of the largest one, at least 1.
    void onSliderChange();
    // A whole number typed, kept within 1 and the largest count.
    void onInputReturn();
    void onClickSub();
    void onClickAdd();
    void onClickItemBuy();
    // The price with thousands separators, in the label's own colour.
    static void setPrice(engine::UILabel* label, int32_t totalCoin, int64_t price);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuyItemWindow"; }
    bool WantsUpdate() const override { return false; }

private:
    // Input, slider and price after the count changed.
    void ShowCount(bool writeInput);
    // Set while the window moves the slider itself, whose change list calls back.
    bool m_placingSlider { false };
};

class BuyItemWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuyItemWindowMediator";
    explicit BuyItemWindowMediator(const std::shared_ptr<BuyItemWindow>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};

#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
class UISlider;
class UITexture;
}

// Gives up troops of one type for good ("dismisstroop_content" in the quick window): city
// troops and traps through 13025, wounded troops through 13072. Closes as soon as it sends.
class DismissTroopWindow final : public ZRContent {
public:
    engine::Weak<engine::UITexture> icoTexture;
    engine::Weak<engine::UILabel> askText;
    engine::Weak<engine::UILabel> dismissText;
    engine::Weak<engine::UISlider> countSlider;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::UILabel> lblLevel;

    int32_t currCount { 1 };
    // At least 1.
    int32_t totalCount { 1 };
    int32_t id { 0 };
    bool isWounded { false };

    void initData(const ZRClient::TroopVO& troopVO);
    void onSliderChange();
    void onInputReturn();
    void onClickSub();
    void onClickAdd();
    void onClickItemBuy();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "DismissTroopWindow"; }
    bool WantsUpdate() const override { return false; }

private:
    void PlaceSlider(float value);
    void WriteCount();
    // Set while the window moves the slider itself, whose change list calls back.
    bool m_placingSlider { false };
};

class DismissTroopWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DismissTroopWindowMediator";
    explicit DismissTroopWindowMediator(const std::shared_ptr<DismissTroopWindow>& view) : ZRContentMediator(NAME, view) { }
    // The data must be a troop record; anything else leaves the dialog empty (logged).
    void OnCreate(const std::any& data) override;
};

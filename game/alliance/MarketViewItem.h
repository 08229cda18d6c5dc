#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
class UISlider;
}

// One resource of the market dialog: how much of it goes, by buttons, slider or typing,
// within the stock, the caravan and what the other rows already load.
class MarketViewItem final : public engine::Cloneable<MarketViewItem> {
public:
    // The resource kind, set in the scene (1 food .. 4 ore).
    int32_t RES_TYPE { 1 };
    int64_t CurrentCount { 0 };
    int64_t TotalCount { 0 };
    engine::Weak<engine::UILabel> lblTotal;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UIInput> input;
    // Kind and wanted amount in, the accepted amount out.
    std::function<int64_t(int32_t, int64_t)> getCapacityFunc;
    // Caravan capacity and weight of a kind, as the view reads them.
    std::function<int64_t()> capacityOf;
    std::function<int32_t(int32_t)> weightOf;
    float sliderValue { 0 };
    // Set while the row writes its own controls, and until its first display.
    bool isLock { true };

    // The total from the stock and the caravan, then the amount shown.
    void Display();
    void ShowCurrentCount();
    void OnPlus();
    void OnMinus();
    void OnSliderChange();
    void OnInputChange();
    // The player's stock of the kind; 0 for any other kind.
    static int64_t Stock(int32_t kind);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MarketViewItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Want(int64_t wanted);
};

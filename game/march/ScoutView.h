#pragma once
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
}

// The scouting dialog's page (content "scout_view"): where the target is, the food a scout
// costs and how long it walks, and the button that sends it.
class ScoutView final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblPosition;
    engine::Weak<engine::UILabel> lblPositionValue;
    engine::Weak<engine::UILabel> lblCost;
    engine::Weak<engine::UILabel> lblCostValue;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UIButton> btnScout;
    engine::Weak<engine::UILabel> lblScout;

    // Raised by the scout button.
    std::function<void()> OnScoutHandler;

    // The local cell, the food and the seconds.
    void UpdateData(int32_t x, int32_t y, int32_t cost, int32_t time);
    void OnScout();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ScoutView"; }
    bool WantsUpdate() const override { return false; }
};

#pragma once
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class TweenScale;
class UIButton;
class UILabel;
class UIProgressBar;
}
namespace ZRClient {
class MapCellVO;
}

// The explore dialog's page (content "explore_view"): what exploring the cell costs, how
// long it stays visible, the explore points with their recovery, and items that add points.
class ExploreView final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblCost;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblPoints;
    engine::Weak<engine::UIProgressBar> barPoints;
    engine::Weak<engine::UIButton> btnExplore;
    engine::Weak<engine::UILabel> lblExplore;
    engine::Weak<engine::UIButton> btnAdd;

    // The cost of the cell shown.
    int32_t needPoint { 0 };
    // The add button's attention tween plays.
    bool isAnimationPlaying { false };

    // Raised by the explore button when it sends.
    std::function<void()> OnExploreHandler;

    void UpdateData(const ZRClient::MapCellVO& cell);
    // The cost line.
    void UpdatePoint();
    // The explore points line and bar (every second while the page is open).
    void UpdatePoints();
    void OnExplore();
    void OnAddPoints();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ExploreView"; }
    bool WantsUpdate() const override { return false; }

private:
    engine::Weak<engine::TweenScale> m_pulse;
};

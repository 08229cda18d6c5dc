#pragma once
#include "game/march/MapGatherVO.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}
class MapTroopInfoContent;
class UIHelpContent;

// The gathering dialog's page (content "map_gather_info"): what the field holds and has
// given, the speed with its bonus, the time left counting down, and the troops there.
class MapGatherInfo final : public ZRContent {
public:
    static constexpr std::string_view UPDATE_TIME = "updateTime";

    engine::Weak<engine::UILabel> lblLoadTitle, lblLoad;
    engine::Weak<engine::UISprite> icoRes;
    engine::Weak<engine::UILabel> lblSpeedTitle, lblSpeed, lblBuff;
    engine::Weak<engine::UILabel> lblProgressTitle, lblProgress;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<MapTroopInfoContent> troopInfo;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    std::optional<ZRView::MapGatherVO> vo;

    // playerId: the cell's; the dragon is named only on the player's own cell.
    void UpdateData(const ZRView::MapGatherVO& record, const std::string& title, int32_t playerId);
    // Closes the dialog once less than a second is left.
    void updateTime();
    void OnHelp();

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapGatherInfo"; }
    bool WantsUpdate() const override { return false; }
};

#pragma once
#include "core/text/OutsideText.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportRecords.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
class ReportTroopItem;

// One player's troops in a rally's troop block: the name under a side's flag and a line
// per troop.
class AllianceReportTroopItem final : public engine::Cloneable<AllianceReportTroopItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceReportTroopItem";
    static constexpr std::string_view RED_FLAG = "common_red_flag";
    static constexpr std::string_view GREEN_FLAG = "common_green_flag";

    engine::Weak<engine::UILabel> lblPlayerName;
    engine::Weak<engine::UISprite> bgPlayer;
    engine::Weak<engine::UIGrid> content;
    engine::Weak<ReportTroopItem> itemTemplate;
    // The height of the troop lines.
    int cellHeight { 0 };

    void setData(const ZR::OutsideText& playerName, bool isAttacker, const std::vector<ZRClient::ReportTroop>& list);
    // The lines and the space above the grid.
    int ItemHeight() const;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

/*
 * Declares the reinforcements section and the block it repeats for the players. The section holds
 * its blocks by shared pointer, while widgets and the template are weak references, fetched and
 * tested before use. Sizes flow upwards: the blocks' itemHeight values feed the frame, and the
 * frame's height becomes the section's own.
 */
#pragma once
#include "core/text/OutsideText.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}
namespace ZRClient {
class ScoutContent;
}
class ScoutDefenseDoubleTroopItem;

// One reinforcing player of a scout report: name, level and troops.
class ScoutReinforceTroopReportItem final : public engine::Cloneable<ScoutReinforceTroopReportItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ScoutReinforceTroopReportItem";

    engine::Weak<engine::UITexture> background;
    engine::Weak<engine::UILabel> lblName, lblLevel;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<ScoutDefenseDoubleTroopItem> rowTemplate;
    // Zero until setData has run; the section reads it straight afterwards to place the next
    // block.
    int itemHeight { 0 };

    void setData(const ZR::OutsideText& playerName, int32_t playerLevel, const std::vector<ZRClient::TroopPtr>& troops, bool isRough);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The players reinforcing the target, a block each.
class ScoutReinforce final : public engine::Cloneable<ScoutReinforce> {
public:
    static constexpr int TITLE_BG_MARGIN = 73;
    static constexpr int BLOCK_GAP = 5;
    // Added once to the stacked blocks to get the frame's height, while BLOCK_GAP is added after
    // each block, the last included.
    static constexpr int FRAME_MARGIN = 80;

    engine::Weak<engine::UILabel> lblTitle, lblCount;
    engine::Weak<engine::UISprite> titleBg, header, background, border, tab, bar;
    engine::Weak<engine::SceneObject> body, content;
    engine::Weak<ScoutReinforceTroopReportItem> blockTemplate;
    // In the order of the report's players, and rebuilt by SetData.
    std::vector<std::shared_ptr<ScoutReinforceTroopReportItem>> blocks;
    // A stored figure, not a live one: resizing the border later does not change it until SetData
    // or ShowHeader runs again.
    float itemHeight { 0 };

    // First step of SetData. For a rough report the folded height it leaves stands if there are no
    // players.
    void ShowHeader(const ZRClient::ScoutContent& report, bool isRough);
    void SetData(const ZRClient::ScoutContent& report, bool isRough);
    float height() const { return itemHeight; }
    float bottom() const;

    std::string_view TypeName() const override { return "ScoutReinforce"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    float headerHeight() const;
};

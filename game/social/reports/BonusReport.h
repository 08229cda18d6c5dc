#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportBonus.h"
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
namespace ZRClient {
class ReportContent;
class ScoutContent;
}
class ReportBonusItem;
class TroopsReport;

// The bonus details of one side of a battle report, or of a scout report: a line per
// bonus, or a no-bonus text, in a body sized to the lines.
class BonusReport final : public engine::Cloneable<BonusReport> {
public:
    static constexpr int LINE_HEIGHT = 50;
    static constexpr int BODY_MARGIN = 80;
    static constexpr int EMPTY_BODY = 130;
    // Below the troop block's border.
    static constexpr float GAP = 10;

    engine::Weak<engine::UILabel> lblTitle;
    // Optional.
    engine::Weak<engine::UISprite> lblTitleBg;
    engine::Weak<engine::UILabel> lblNoBonus;
    engine::Weak<engine::UISprite> border;
    engine::Weak<engine::UIGrid> content;
    engine::Weak<engine::UISprite> bodyBg;
    engine::Weak<ReportBonusItem> bonusItem;
    std::vector<ZRClient::ReportBonus> list;
    // Measured by the scout form only.
    float itemHeight { 0 };

    void SetData(const ZRClient::ReportContent& report, bool isAttacker, const TroopsReport& troopsItem);
    void SetData(const ZRClient::ScoutContent& report);
    void Layout();
    float height() const { return itemHeight; }
    float bottom() const;

    std::string_view TypeName() const override { return "BonusReport"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void AddLines();
};

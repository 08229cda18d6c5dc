#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportContent.h"
#include <string_view>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
class AllianceReportTroopItem;
class ReportTroopItem;

// One side's troop block: a grid of lines for a single player, or one block per player of
// a rally stacked downwards; the body and border grow with it.
class TroopsReport final : public engine::Cloneable<TroopsReport> {
public:
    // Below the lines, in the body.
    static constexpr int BODY_MARGIN = 80;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<AllianceReportTroopItem> allianceTemplate;
    engine::Weak<ReportTroopItem> itemTemplate;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::SceneObject> rallys;
    engine::Weak<engine::UISprite> bodyBg;
    engine::Weak<engine::UISprite> border;
    engine::Weak<engine::UILabel> lblNoTroop;
    // The block drawn with the red flag.
    bool isRed { false };
    ZRClient::ReportContent::TroopLines troopDic;

    void SetData(const ZRClient::ReportContent& report, bool isAttacker);

    std::string_view TypeName() const override { return "TroopsReport"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

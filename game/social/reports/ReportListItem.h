/*
 * Declares the row for one battle report, whose parts are weak references set up from a row
 * template. SetData must come first, as the other methods work on the content and contentHeight it
 * leaves behind. The details section then moves between closed and open through OnDetails and
 * TweenComplete, and each finished move is announced through OnHeightChange so that the list can
 * make room.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/reports/ReportRecords.h"
#include "ui/list/ListEvent.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class TweenPosition;
class UILabel;
class UIPanel;
class UIButton;
class UISprite;
class UITexture;
}
namespace ZRClient {
class ReportContent;
}
class BonusReport;
class LinkButton;
class PlayerInfoReport;
class ReportCampsite;
class ResourceReport;
class TroopsReport;

// One battle report: the headline, the resources or camp rewards, and the two sides next to
// each other in a details section that opens and closes.
class ReportListItem final : public engine::Cloneable<ReportListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ReportListItem";
    // The x of the side on the right.
    static constexpr float xcoord = 527.0f;
    // The row without its details.
    static constexpr int CLOSED_HEIGHT = 800;

    // Raised with the row's whole height, CLOSED_HEIGHT included, once a tween has ended; SetData
    // closes the row without raising it.
    ListEvent<int> OnHeightChange;

    engine::Weak<engine::UILabel> lblTitle, lblTime;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::SceneObject> playerInfo;
    engine::Weak<engine::UILabel> lblfailDesc;
    engine::Weak<engine::UITexture> npc_ico;
    engine::Weak<engine::SceneObject> resGroup;
    engine::Weak<ResourceReport> resource;
    engine::Weak<engine::SceneObject> otherGroup;
    engine::Weak<PlayerInfoReport> attacker, defender;
    engine::Weak<TroopsReport> attackerTroops, defenderTroops;
    engine::Weak<BonusReport> attackerBonus, defenderBonus;
    engine::Weak<ReportCampsite> campsite;
    engine::Weak<engine::SceneObject> details;
    engine::Weak<engine::UIPanel> detailsPanel;
    engine::Weak<engine::SceneObject> noReportGroup;
    engine::Weak<engine::UILabel> lblNoReportTip;
    engine::Weak<engine::UIButton> btnDetails;
    engine::Weak<engine::UILabel> lblDetails;
    engine::Weak<engine::UISprite> icoArrow;
    engine::Weak<engine::TweenPosition> detailsTween;
    engine::Weak<engine::UIButton> shardBtn;

    // Shared with whoever filled the row, and null until SetData is given a report; Layout,
    // SetDetails and ConfirmShare do nothing without it.
    std::shared_ptr<const ZRClient::ReportContent> content;
    // Height of the details alone, the taller of the two sides plus a margin of 20, worked out in
    // SetDetails.
    float contentHeight { 0 };
    bool isAttacker { false };
    // The state at rest: during a tween it still tells where the movement began.
    bool isOpen { false };
    bool istweening { false };

    void SetData(const std::shared_ptr<const ZRClient::ReportContent>& reportContent, bool isAttacker, PvPReportTypeConstants type);
    using ViewListItem::SetData;
    void Layout();
    void ChangePos(bool attackerLeft);
    // Fills before it measures, so call it again whenever the blocks' content changes.
    void SetDetails(PvPReportTypeConstants type);
    void OnLinkHandler(int x, int y, int kingdomID);
    void OnDetails();
    void TweenComplete();
    void Share();
    void ConfirmShare();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // Stays -1 until Awake has subscribed to the link.
    int m_linkSubscription { -1 };
};

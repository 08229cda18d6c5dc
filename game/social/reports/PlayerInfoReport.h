#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportContent.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
class UILabel;
class UITexture;
}
class AllianceBadge;
class DragonReportItem;
class IListItem;
class LinkButton;
class ReportBoostItem;
class ThroneTitleIco;
class ZRListView;

// One side's player block of a battle report: who, where, what was lost, the dragon, the
// throne title and the boost and talent icons.
class PlayerInfoReport final : public engine::Cloneable<PlayerInfoReport> {
public:
    // The icons listed are those in hand this long after the fill.
    static constexpr float LIST_DELAY = 0.2f;
    static constexpr std::string_view HIDDEN_FIGURE = "???";

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UITexture> playerIco;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UILabel> lblPower;
    engine::Weak<engine::UILabel> lblTroops, lblTroopsNumber;
    engine::Weak<engine::UILabel> lblWounded, lblWoundedNumber;
    engine::Weak<engine::UILabel> lblKilled, lblKilledNumber;
    engine::Weak<engine::UILabel> lblSurvived, lblSurvivedNumber;
    engine::Weak<engine::UILabel> lblTroopsLost, lblTroopsLostNumber;
    engine::Weak<engine::UILabel> lblTrap, lblTrapNumber;
    engine::Weak<engine::UILabel> lblTroopBoost;
    engine::Weak<engine::UILabel> lblNone;
    engine::Weak<ThroneTitleIco> throneico;
    engine::Weak<DragonReportItem> dragon;
    engine::Weak<ZRListView> listView;
    engine::Weak<ReportBoostItem> listItem;

    std::shared_ptr<const ZRClient::ReportContent> report;
    bool isAttacker { false };
    std::vector<std::shared_ptr<engine::Texture>> datas;
    // Shared with the talent loads, which may deliver after the list was made.
    std::shared_ptr<ZRClient::ReportContent::IconMap> icoDic { std::make_shared<ZRClient::ReportContent::IconMap>() };
    std::optional<std::string> nodisplayStr;

    void SetData(const std::shared_ptr<const ZRClient::ReportContent>& report, bool isAttacker, PvPReportTypeConstants type);
    void SetBadge(bool visible, const std::string& icon);
    void delayLoadItem();
    void LinkHandler(int x, int y, int kingdomID);
    void ClickThroneIcon();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(datas.size()); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "PlayerInfoReport"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void Figures(const std::array<std::string, 6>& texts);
    void Icon(const std::string& key, std::shared_ptr<engine::Texture> texture);
    void Picture(std::shared_ptr<engine::Texture> texture);

    int m_linkSubscription { -1 };
    // Counts the fills, so that an avatar of an earlier fill never lands on a later one.
    uint64_t m_fill { 0 };
};

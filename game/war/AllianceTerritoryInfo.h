#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}
namespace ZRClient {
class MapCellVO;
}
namespace ZRServer {
struct WarRallUnlockSlotResponseVO;
}
class AllianceTerritoryInfoBuffs;
class AllianceTerritoryInfoListItem;
class IListItem;
class ZRListView;

// The information window of one alliance building on the map: its banner and status, the
// defence value with build or repair progress, its troops and members, and what the player
// may do with it (view its buffs, retract it, repair it, join it, unlock slots, look at the
// owning alliance).
class AllianceTerritoryInfo final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_TERRITORY_INFO_CONTENT;
    // Slot rows of a building of the player's alliance: members, free slots, locked ones.
    static constexpr int32_t SLOT_ROWS = 50;
    // Space between a line's description and its value.
    static constexpr int32_t LINE_GAP = 5;

    engine::Weak<engine::UILabel> lblBannerDesc, lblBuildingStatus, lblBuildingDesc, lblBuildingValue, lblTroopDesc, lblTroopValue, lblStatusTime;
    engine::Weak<engine::UILabel> lblInfo, lblInvoke, lblAllianceInfo, lblRightDesc;
    engine::Weak<engine::SceneObject> prop2;
    engine::Weak<engine::UITexture> imgBuilding, towerSickle;
    engine::Weak<engine::SceneObject> flags;
    engine::Weak<engine::UIButton> btnInfo, btnInvoke, btnAllianceInfo, btnFillDefenseValue;
    engine::Weak<engine::SceneObject> btnGroup;
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceTerritoryInfoListItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<AllianceTerritoryInfoBuffs> buffs;

    ZRClient::AllianceBuildingPtr building;
    std::shared_ptr<ZRClient::MapCellVO> cell;
    ZRClient::AllianceBuildingStatus status { ZRClient::AllianceBuildingStatus::BUILDING };
    bool isDestoryList { false };
    engine::Vector3 leftPos {};

    // Raised for the mediator: the player confirmed the retraction.
    std::function<void(int32_t typeId, int64_t id)> OnInvokeBuildingHandler;

    void SetData(const ZRClient::AllianceBuildingPtr& vo, const std::shared_ptr<ZRClient::MapCellVO>& mapCell);
    // The defence value shown; at the total the repair item window above closes.
    void UpdateBuildingValue(const std::string& text, int32_t value);
    void UpdateAddDefenseBtnStatus();
    void UpdateUIWithStatus();

    int GetTotal() const;
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    float GetHeight(int index) const;

    // Timers.
    void updateDefendValue();
    void UpdateTime();
    // Controls.
    void OnClickInfo();
    void OnClickInvoke();
    void OnClickAllianceInfo();
    void OnClickFillDefenseValue();
    // From the rows.
    void clickUnlockItem();
    void clickLockedItem();
    void refreshAllianceWarListTransform();
    // Kept for the rally rows' interface: this window's list is the building's own.
    void refreshRallyList() { }
    // The slot unlock's reply while the window shows.
    void ApplyUnlockSlot(const ZRServer::WarRallUnlockSlotResponseVO& reply);
    // Its own window closes.
    void Close();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryInfo"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void showJoinTroop();
    void ReloadList();
    bool Showing() const;
    size_t MemberCount() const;

    // A list is shown (else the text instead of it).
    bool m_listed { false };
};

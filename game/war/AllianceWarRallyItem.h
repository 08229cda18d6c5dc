#pragma once
#include "engine/SceneObject.h"
#include "net/records/WarRecords.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class UIGrid;
class UILabel;
class UIProgressBar;
class UITexture;
class UIWidget;
}
class AllianceWarTroopItem;
class DragonReportItem;

// One slot of a rally: a member who joined (troops, march time, speed-up, the troop grid
// tapped open), a free or reserved slot to join, a locked slot to unlock, or a closed one.
class AllianceWarRallyItem final : public engine::Cloneable<AllianceWarRallyItem> {
public:
    // The margin the background keeps inside the slot.
    static constexpr float BLANK = 8;
    static constexpr engine::Vector3 DRAGON_RALLIED { 362, -17, 0 };
    static constexpr engine::Vector3 DRAGON_MARCHING { 362, 0, 0 };

    // The four sub-views, one per state, and their texts.
    engine::Weak<engine::SceneObject> joinedView, unlockedView, lockedView, closedView;
    engine::Weak<engine::UILabel> lblUnlocked, lblLocked, lblClosed;
    // The member.
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblName, lblTroops, lblRallied;
    engine::Weak<engine::SceneObject> timeBarObject, arrow;
    engine::Weak<engine::UIProgressBar> timeBar;
    engine::Weak<engine::UILabel> lblTime, lblSpeedup;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<AllianceWarTroopItem> troopTemplate;
    // The time bar under the open grid.
    engine::Weak<engine::UIWidget> lowerTimeBarObject;
    engine::Weak<engine::UIProgressBar> lowerTimeBar;
    engine::Weak<engine::UILabel> lblLowerTime, lblLowerSpeedup;
    // The slot's own box (measured once), its background and frame.
    engine::Weak<engine::UIWidget> box, background, frame;
    engine::Weak<DragonReportItem> dragon;

    bool isJoined { false }, isUnlocked { false }, isLocked { false }, isClosed { false };
    bool isRallied { false }, isExtended { false };
    float bodyHeight { 0 }, bodyWidth { 0 }, troopItemHeight { 0 }, rallingPercentHeight { 0 };
    std::optional<ZRServer::RallyMemberVO> member;
    bool isAttack { false };

    void initData(const std::optional<ZRServer::RallyMemberVO>& member, const std::optional<std::pair<std::string, ZR::OutsideText>>& slot, int32_t status,
        bool isAttack);
    // The member's march time, every second while it marches.
    void UpdateTime();
    void OnClickItem();
    void OnClickSpeedup();

    // The troop cells' rows, in height.
    float GridHeight() const;
    // The slot's whole height in its column.
    float SlotHeight() const;
    int32_t TroopKinds() const { return member ? static_cast<int32_t>(member->troops.size()) : 0; }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceWarRallyItem"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void Measure();
    void ApplyExpansion();
    void FillTroopCells();
    void ResizeBackground();
};

#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/list/ViewListItem.h"
#include <cstddef>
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
class AllianceWarTroopItem;
class DragonReportItem;

// One row of an alliance building's member list: a member stationed there or on the way
// (its troops tapped open), a free slot to join (perhaps reserved for someone), or a
// locked slot to unlock.
class AllianceTerritoryInfoListItem final : public engine::Cloneable<AllianceTerritoryInfoListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceTerritoryInfoListItem";
    static constexpr int32_t OFFSET = 10;
    static constexpr int32_t FRAME_HEIGHT = 150;
    static constexpr int32_t INBG_HEIGHT = 135;
    // One line of two troop entries.
    static constexpr int32_t TROOP_LINE_HEIGHT = 88;

    // What a row shows: a member of the building by its place in joinMembers, a free slot
    // reserved for name (empty: for anyone), or a locked slot.
    struct Row {
        enum class Kind { Joined, Free, Locked };
        Kind kind { Kind::Locked };
        std::shared_ptr<ZRClient::AllianceBuildingVO> building;
        size_t memberIndex { 0 };
        std::string text;
        // Whom a free slot is kept for; none when anyone may join.
        ZR::OutsideText reservedFor;
    };

    engine::Weak<engine::SceneObject> joinedObject;
    engine::Weak<engine::UITexture> joinedIco;
    engine::Weak<engine::UILabel> joinedName, joinedTroops, joinedRallied;
    // The arrow.
    engine::Weak<engine::SceneObject> joinedExtendStatus;
    engine::Weak<engine::UIGrid> joinedGrid;
    engine::Weak<AllianceWarTroopItem> joinedTroopItem;
    engine::Weak<DragonReportItem> dragon;
    // The speed-up button's caption.
    engine::Weak<engine::UILabel> lblSpeedUp;
    engine::Weak<engine::SceneObject> unlockedObject;
    engine::Weak<engine::UILabel> lblJoin;
    engine::Weak<engine::SceneObject> lockedObject;
    engine::Weak<engine::UILabel> lockedText;
    engine::Weak<engine::UISprite> frame, bg, inbg;

    int32_t frameHeight { FRAME_HEIGHT };
    int32_t inbgHeight { INBG_HEIGHT };
    // The row's collider height.
    float bodyHeight { 0 };
    bool isJoined { false }, isUnlocked { false }, isLocked { false };
    // The troop entries made so far, reused in order.
    std::vector<engine::Weak<AllianceWarTroopItem>> itemList;

    // The member this row shows; none for a free or locked row, or once the building's
    // list no longer has its place.
    ZRClient::AllianceBuildingMember* member() const;
    // The extra height of an open member: a line of 88 for every two troop kinds.
    static int32_t ExtensionHeight(const ZRClient::AllianceBuildingMember& member);

    void SetData(const std::any& value) override;
    void SetJoinedData(const std::shared_ptr<ZRClient::AllianceBuildingVO>& building, size_t index, const std::string& statusDesc);
    void SetUnLockedData(const ZR::OutsideText& name);
    void SetLockedData();
    void OnTapJoin();
    void OnClickAddSpeed();
    void UpdateJoinTime();
    // Kept for the rally rows' interface; an alliance building has no rally time.
    void setRallingSliderExt() { }

    void initUI() override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryInfoListItem"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void RefreshTroopView();
    void setExtendStatus();
    void setGrid();
    void setBgSize();
    void ShowKind();
    bool IsOpen() const;

    std::shared_ptr<ZRClient::AllianceBuildingVO> m_building;
    size_t m_memberIndex { 0 };
};

#pragma once
#include "game/march/MapResideVO.h"
#include "game/march/PlayerInfoItem.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class MapTroopInfoContent;
class ZRListView;

// The reside dialog's page (content "map_resize_info"): the players on top, the chosen
// one's troops and dragon below.
class MapResideInfo final : public ZRContent {
public:
    using Row = PlayerInfoItem::PlayerInfoItemVO;

    engine::Weak<ZRListView> listView;
    engine::Weak<PlayerInfoItem> itemTemplate;
    engine::Weak<MapTroopInfoContent> troopInfo;
    engine::Weak<engine::SceneObject> playersGroup;
    std::vector<std::shared_ptr<Row>> rows;
    std::shared_ptr<ZRView::MapResideVO> record;
    bool isThrone { false };

    // Rows unselected, the first player's troops shown.
    void UpdateData(const std::shared_ptr<ZRView::MapResideVO>& vo, bool throne);
    // Selects exactly that player's row and shows the player's troops.
    void OnClickPlayer(int32_t playerId);
    // An id without a troop entry shows an empty panel.
    void ShowTroops(int32_t playerId);
    int GetTotalNum(ZRListView&) const { return static_cast<int>(rows.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapResideInfo"; }
    bool WantsUpdate() const override { return false; }
};

// Builds the record from the cell or the throne garrison it opens with; a map update
// whose first cell holds troops rebuilds it.
class MapResideInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapResizeInfoMediator";
    explicit MapResideInfoMediator(const std::shared_ptr<MapResideInfo>& view);

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<MapResideInfo> View() const { return std::dynamic_pointer_cast<MapResideInfo>(Page()); }
};

#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItem.h"
#include "ui/list/GridItemListView.h"
#include "ui/list/ListGridItem.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TweenColor;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}
class IListItem;
class SpecialEquipTimer;

// One owned piece in the player's grids: icon, quality frame, holes, worn mark and time
// limit; its background can flash.
class PlayerEquipItem final : public engine::Cloneable<PlayerEquipItem, GridItem> {
public:
    std::shared_ptr<ZRClient::EquipVO> equipVO;
    int32_t type { 0 };
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::SceneObject> equipStatus;
    engine::Weak<engine::SceneObject> normal;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UILabel> lblEmptyContent;
    engine::Weak<SpecialEquipTimer> specialTimer;

    void initData(const std::shared_ptr<ZRClient::EquipVO>& piece);
    void setEquipStatus();
    void playEquipmentAni(bool forward);
    void setSelect(bool on);
    void OnClickItem();
    void OnEquipmentTweenFinished();

    std::string_view TypeName() const override { return "PlayerEquipItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// A grid row of owned pieces, its cells by player equipment id.
class PlayerEquipGridItem : public engine::Cloneable<PlayerEquipGridItem, ListGridItem> {
public:
    static constexpr std::string_view TYPE_NAME = "PlayerEquipGridItem";
    static constexpr float CELL_SIZE = 125;
    static constexpr float CELL_SCALE = 0.89f;

    std::map<int64_t, engine::Weak<PlayerEquipItem>> items;
    // Cells at CELL_SIZE and CELL_SCALE, as the select dialog lays them.
    bool isScaledCells { false };

    void addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records) override;
    void removeGridItems() override;
    std::shared_ptr<PlayerEquipItem> getItem(int64_t id);
    std::vector<std::shared_ptr<PlayerEquipItem>> Cells();
    // The list's row at index, made ready by the view and holding that row of its pieces;
    // an index past the pieces gives the row empty.
    static std::shared_ptr<IListItem> RowOf(GridItemListView& view, ZRListView& list, int index);
    // The cell of a player equipment id among the list's visible rows; null when none shows it.
    static std::shared_ptr<PlayerEquipItem> VisibleCell(const engine::Weak<ZRListView>& listView, int64_t id);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "PlayerEquipGridItem"; }
    void OnDestroy() override;

private:
    // A copied row starts with a lock and no cells of its own.
    struct Lock {
        std::recursive_mutex mutex;
        Lock() = default;
        Lock(const Lock&) { }
        Lock& operator=(const Lock&) { return *this; }
    };
    Lock m_lock;
};

// One line of the bonus panel: a heading or a bonus with its value.
class PlayerEquipBuffItem final : public engine::Cloneable<PlayerEquipBuffItem> {
public:
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> value;
    engine::Weak<engine::SceneObject> line;
    bool isTitle { false };

    std::string_view TypeName() const override { return "PlayerEquipBuffItem"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// The pieces the player owns of one kind, worn first, with the chosen one's bonuses and
// its gem bonuses; wear or take off, its set, its gems ("player_equip_list_content").
class PlayerEquipListView final : public GridItemListView {
public:
    static constexpr float FOCUS_SPEED = 0.08f;
    static constexpr float BACK_TIME = 0.3f;
    static constexpr float REBUILD_DELAY = 2;

    int32_t equipType { 0 };
    int32_t type { 0 };
    int64_t playerEquipmentID { 0 };
    int32_t equipmentAniStatus { 0 };
    int64_t preEquipedID { 0 };
    bool isShowDiff { false };
    engine::Weak<engine::UILabel> label_name;
    engine::Weak<engine::UILabel> label_level;
    engine::Weak<engine::UIButton> btn_equip;
    engine::Weak<engine::UILabel> label_equip;
    engine::Weak<engine::UIButton> btn_view;
    engine::Weak<engine::UILabel> label_view;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<PlayerEquipBuffItem> gridItemTemp;
    engine::Weak<engine::UIScrollView> buffScroll;
    engine::Weak<engine::SceneObject> buffScrollBG;

    void updatePlayerEquipList(bool isEquip);
    void setItemDesc(const std::shared_ptr<ZRClient::EquipVO>& piece);
    void setEquipBuffItem(const std::string& name, const std::string& value, size_t count, size_t i);
    void focusEquipment();
    void playEquipmentAnimation();
    void PlayEquipmentAniFinished();
    void ListResetPosition();
    void playColllectionEquipment(const std::shared_ptr<ZRClient::EquipVO>& worn);
    void PlayEquipedListview();
    void autoSelect();
    void clickItem(std::shared_ptr<ZRClient::EquipVO> piece);
    void clickItemUse();
    void clickDetail();
    void clickView();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    // The visible cell of a player equipment id.
    std::shared_ptr<PlayerEquipItem> VisibleCell(int64_t id) const;

    std::string_view TypeName() const override { return "PlayerEquipListView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Rebuild(std::vector<std::shared_ptr<ZRClient::EquipVO>> pieces);
    void Mark(int64_t id, bool on) const;
};

class PlayerEquipListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "PlayerEquipListMediator";
    explicit PlayerEquipListMediator(const std::shared_ptr<PlayerEquipListView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // "common." and the kind's lower-case name, the event kinds' own title.
    static std::string TitleKey(int32_t equipType);
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::weak_ptr<PlayerEquipListView> m_view;
};

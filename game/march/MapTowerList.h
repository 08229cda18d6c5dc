#pragma once
#include "engine/SceneObject.h"
#include "game/march/MapViewPoint.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class IListItem;
class MapTowerItem;
class ZRListView;

// The tab of the fog tower list.
enum class MapTowerType : int32_t { MINE = 0, ALLIES = 1 };

// A list of map points drawn in one main type (content "map_tower_list"; the location
// lists extend it). An empty entry stands for the fog tower description row.
class MapTowerList : public ZRContent {
public:
    std::vector<MapViewPointPtr> points;
    MapTowerType tab { MapTowerType::MINE };
    int32_t mainType { 3 };
    engine::Weak<ZRListView> listView;
    engine::Weak<MapTowerItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::UILabel> lblEmpty;

    // Keeps the list, back to the top, the rows again, and the empty notice by main type.
    void SetData(const std::vector<MapViewPointPtr>& list);
    void ClearData();
    // Another content in the same window (the cities in a tower's range).
    void openCastleGpsList(const std::map<std::string, std::any>& args);
    void CloseWindow();
    std::shared_ptr<IListItem> GetItem(ZRListView& list, int index);

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapTowerList"; }
    bool WantsUpdate() const override { return false; }
};

// Rebuilds the tower rows from the fog model each time the list is shown: the player's own
// towers, or the allies' grouped by owner and sorted by distance.
class MapTowerListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapTowerListMediator";
    explicit MapTowerListMediator(const std::shared_ptr<MapTowerList>& view);

    void OnCreate(const std::any& data) override;
    static std::vector<MapViewPointPtr> TowersOf(MapTowerType tab);

private:
    std::shared_ptr<MapTowerList> View() const { return std::dynamic_pointer_cast<MapTowerList>(Page()); }
};

#pragma once
#include "core/map/MapCoord.h"
#include "core/mvc/Mediator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/hud/MenuListItemVO.h"
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

class HexCell;
class HexLayer;
class Map;
class MarchLine;
class MarchLineContainer;
namespace ZRClient {
class MapCellVO;
struct CityVO;
struct MarchLineVO;
}

// The world map's controller: model and feature notifications become calls on the map
// scene object and its hex layer, the moving centre keeps the HUD in step, taps on cells
// and march lines open the radial menu, and a jump's "open the target's menu" waits for
// the map data of that place.
class MapMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "MapMediator";
    static constexpr int32_t MENU_RESOURCE_TYPE_ME = 0;
    static constexpr int32_t MENU_RESOURCE_TYPE_SAMEALLIANCE = 1;
    static constexpr int32_t MENU_RESOURCE_TYPE_OTHER = 2;
    // The coordinate of no open menu.
    static constexpr MapCoord NO_MENU_COORD { std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() };

    explicit MapMediator(const std::shared_ptr<engine::Component>& view);

    // The cell whose own-kingdom menu is open; NO_MENU_COORD for none.
    MapCoord currentMenuCoord { NO_MENU_COORD };
    // A jump waiting for map data to open its target's menu.
    bool autoClickCell { false };
    int32_t autoClickCoordX { -1 };
    int32_t autoClickCoordY { -1 };
    // The one record the own-kingdom tile menus refill.
    std::shared_ptr<ZRView::MenuListItemVO> itemvo { std::make_shared<ZRView::MenuListItemVO>() };

    // The view as the map scene object; null for another view or once it is gone.
    std::shared_ptr<Map> MapView() const;
    // The player's city record; null before the city model exists.
    const ZRClient::CityVO* CityVO() const;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    // Notification handlers; each takes the body of its row and throws on another.
    void ShowMap(const ZR::MVC::NotificationPtr& n);
    void SearchMap(const ZR::MVC::NotificationPtr& n);
    void HideMap(const ZR::MVC::NotificationPtr& n);
    void UpdateMapData(const ZR::MVC::NotificationPtr& n);
    void UpdateMarchLine();
    void FinishMarchLine(const ZR::MVC::NotificationPtr& n);
    void UpdateCityInMap(const ZR::MVC::NotificationPtr& n);
    void HideMenuList();
    void SearchMapMarchLinePos(const ZR::MVC::NotificationPtr& n);
    void UpdateViewPoint();
    void ExploreMapFog(const ZR::MVC::NotificationPtr& n);
    void MapDrop(const ZR::MVC::NotificationPtr& n);
    void EnterPlaceMode(const ZR::MVC::NotificationPtr& n);
    void ExitPlaceMode(const ZR::MVC::NotificationPtr& n);
    void PreviewCastleSkin(const ZR::MVC::NotificationPtr& n);
    void CancelPreviewCastleSkin();

    // View events.
    void MoveCenterHandler(const MapCoord& center);
    void HitSlotHandler(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos);
    // Turns the monster on local cell (x, y) toward the attacker's start and fights (state
    // 1), or back to idle (0).
    void AttackMonsterHandler(int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state);
    void OnMenuListShowComplete();

    // Tile menus
    using CellPtr = std::shared_ptr<ZRClient::MapCellVO>;
    using MenuPtr = std::shared_ptr<ZRView::MenuListItemVO>;
    // A tap on a cell: another kingdom's menu, a first-time explanation or the own
    // kingdom's menu.
    void ShowMapMenu(const CellPtr& cell, engine::Vector3 pos);
    void ShowMarchLineMenu(const std::shared_ptr<MarchLine>& view);
    // Opens the cell's menu, or closes it when it is the open one (after the tutorial).
    void ShowLocalMapMenu(const CellPtr& cell, engine::Vector3 pos);
    void ShowOtherMapMenu(const CellPtr& cell, engine::Vector3 pos);
    // ownKingdom: the throne of the player's kingdom, whose battle entries it offers.
    void ShowThroneMenu(const CellPtr& cell, engine::Vector3 pos, bool ownKingdom);
    // The entries of one kind of cell, appended to menu.
    void ShowCity(const CellPtr& cell, const MenuPtr& menu);
    static void ShowResources(const CellPtr& cell, const MenuPtr& menu);
    static void ShowTile(const CellPtr& cell, const MenuPtr& menu);
    static void ShowMonster(const CellPtr& cell, const MenuPtr& menu);
    static void ShowCampsite(const CellPtr& cell, const MenuPtr& menu);
    static void ShowAllianceCampsite(const CellPtr& cell, const MenuPtr& menu);
    static void ShowAllianceBuilding(const CellPtr& cell, const MenuPtr& menu);
    static void ShowThroneTower(const CellPtr& cell, const MenuPtr& menu);
    static void ShowFog(const CellPtr& cell, const MenuPtr& menu);
    // The battle entries of a throne or a throne tower.
    static void AddThroneMenu(const MenuPtr& menu, const CellPtr& cell);
    // Appended once the bookmark list is there, to the record as it is then.
    static void AddBookMark(const CellPtr& cell, const MenuPtr& menu);
    static void AddMapTowerMenuItem(const MenuPtr& menu, const CellPtr& cell);
    // MENU_RESOURCE_TYPE_* of a cell, else of a march line; either may be absent.
    static int32_t GetMenuResourceType(const ZRClient::MarchLineVO* line, const ZRClient::MapCellVO* cell);
    // Stone, ore and gold need the city to show that resource; alerts when not.
    static bool IsResUnlocked4Gathering(const ZRClient::MapCellVO& cell);
    static void OnSpy(const CellPtr& cell);
    // Refuses or asks about the target, then offers the teleport item.
    static void CheckAdvancedTeleportPosition(const CellPtr& cell, bool crossBack);
    static void GrantPlayerTitleHandler(int32_t playerId, int32_t titleType);
    static void GrantPlayerGiftHandler(int32_t playerId, int32_t titleType);
    // The shared record cleared and titled with the cell.
    void FillTitle(const CellPtr& cell);
    // Bookmark entry, the model's open-menu record, then the radial menu.
    void OpenCellMenu(const CellPtr& cell, engine::Vector3 pos);
    static void AddCamp(const CellPtr& cell, const MenuPtr& menu, std::string_view key, std::string_view icon);
    static void GrantTitle(int32_t index, int32_t playerId, int32_t titleType);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Weak<engine::Component> m_view;
    engine::Weak<Map> m_subscribed;
    engine::Weak<HexLayer> m_subscribedLayer;
    engine::Weak<MarchLineContainer> m_subscribedLines;
    int32_t m_moveCenter { 0 }, m_hitSlot { 0 };
    uint64_t m_menuShown { 0 };

    // The view's object is active in the hierarchy.
    bool ViewActive() const;
    std::shared_ptr<HexLayer> Layer() const;
    // The displayed cell at the player's castle; null when it is not on screen.
    std::shared_ptr<HexCell> CastleCell() const;
    // A jump's target: stored, the map moved, the caller told.
    void Jump(const ZR::MVC::NotificationPtr& n, bool isFromCity);
};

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
    // Reused for the castle-move update.
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> updateList;
    // The one record the own-kingdom tile menus refill.
    std::shared_ptr<ZRView::MenuListItemVO> itemvo { std::make_shared<ZRView::MenuListItemVO>() };

    // The view as the map scene object; null for another view or once it is gone.
    std::shared_ptr<Map> MapView() const;
    // The player's city record; null before the city model exists.
    const ZRClient::CityVO* CityVO() const;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    // View events.
    void MoveCenterHandler(const MapCoord& center);
    void HitSlotHandler(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos);
    void AttackMonsterHandler(const std::shared_ptr<HexCell>& cell, int32_t startX, int32_t startY, int32_t state);
    void OnMenuListShowComplete();

    // Tile menus
    void ShowMapMenu(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos);
    void ShowMarchLineMenu(const std::shared_ptr<MarchLine>& view);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Weak<engine::Component> m_view;
    engine::Weak<Map> m_subscribed;
    engine::Weak<HexLayer> m_subscribedLayer;
    engine::Weak<MarchLineContainer> m_subscribedLines;
    int32_t m_moveCenter { 0 }, m_hitSlot { 0 };
    uint64_t m_menuShown { 0 };
};

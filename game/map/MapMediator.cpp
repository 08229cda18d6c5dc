#include "game/map/MapMediator.h"
#include "game/city/CityProxy.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchLineContainer.h"

MapMediator::MapMediator(const std::shared_ptr<engine::Component>& view) : Mediator(NAME, view), m_view(view) { }

std::shared_ptr<Map> MapMediator::MapView() const { return std::dynamic_pointer_cast<Map>(m_view.Get()); }

const ZRClient::CityVO* MapMediator::CityVO() const
{
    auto proxy = CityProxy::Instance();
    return proxy ? &proxy->City : nullptr;
}

ZR::MVC::NotificationInterests MapMediator::ListNotificationInterests() { return {}; }

void MapMediator::OnRegister() { Subscribe(); }

void MapMediator::OnRemove() { Unsubscribe(); }

void MapMediator::Subscribe() { }

void MapMediator::Unsubscribe() { }

void MapMediator::MoveCenterHandler(const MapCoord&) { }

void MapMediator::HitSlotHandler(const std::shared_ptr<ZRClient::MapCellVO>& cell, engine::Vector3 pos) { ShowMapMenu(cell, pos); }

void MapMediator::AttackMonsterHandler(const std::shared_ptr<HexCell>&, int32_t, int32_t, int32_t) { }

void MapMediator::OnMenuListShowComplete() { }

#include "game/map/MapMediator.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchLine.h"

void MapMediator::ShowMapMenu(const std::shared_ptr<ZRClient::MapCellVO>&, engine::Vector3) { }

void MapMediator::ShowMarchLineMenu(const std::shared_ptr<MarchLine>&) { }

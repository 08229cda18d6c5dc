#include "game/items/PlayerItem.h"

void PlayerItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record) { data = record; }

#include "game/items/StoreItem.h"

void StoreItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record) { data = record; }

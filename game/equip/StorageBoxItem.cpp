#include "game/equip/StorageBoxItem.h"

void StorageBoxItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record) { data = record; }

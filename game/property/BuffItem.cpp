#include "game/property/BuffItem.h"

void BuffItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record) { data = record; }

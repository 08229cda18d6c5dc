#include "game/troops/HospitalItem.h"

void HospitalItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record, bool isDisabled)
{
    data = record;
    disabled = isDisabled;
}

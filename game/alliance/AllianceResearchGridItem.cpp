/*
 * Builds one research cell from a template for the row class; initUI runs before setData, so the
 * cell is already parented when it is filled.
 */
#include "game/alliance/AllianceResearchGridItem.h"

ItemProxy::Cell AllianceResearchGridItem::Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClient::AllianceResearchVO>& record)
{
    // Without a template or a record no object is created, and the caller gets null.
    if (!item || !record)
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*item, parent);
    object->SetActive(true);
    if (auto cell = object->GetComponent<AllianceResearchItem>()) {
        cell->initUI(parent);
        cell->setData(parent, record, false);
    }
    return object;
}

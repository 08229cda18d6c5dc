#include "game/alliance/AllianceResearchGridItem.h"
#include "engine/ui/UIGrid.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchVO.h"

void AllianceResearchGridItem::addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records)
{
    auto grid = uigrid.Get();
    auto cellTemplate = item.Get();
    if (!grid || !cellTemplate)
        return;
    for (const auto& record : records) {
        // The list hands research records only.
        auto research = std::static_pointer_cast<ZRClient::AllianceResearchVO>(record);
        if (!research)
            continue;
        auto object = engine::SceneObject::Instantiate(*cellTemplate->ObjectPtr(), grid->ObjectPtr());
        object->SetActive(true);
        if (auto cell = object->GetComponent<AllianceResearchItem>())
            cell->SetData(research);
    }
    grid->Reposition();
}

#include "game/march/MarchLineContainer.h"
#include "game/march/MarchLine.h"

void MarchLineContainer::UpdateMarchLine()
{
    // Views of routes that are gone are forgotten.
    std::erase_if(marchLineViewLib, [](const auto& entry) { return !entry.second; });
}

void MarchLineContainer::RemoveMarch(int64_t objId)
{
    const auto found = marchLineViewLib.find(objId);
    if (found == marchLineViewLib.end())
        return;
    auto line = found->second.Get();
    if (line && currentMarchLine.Get() == line)
        currentMarchLine.Reset();
    marchLineViewLib.erase(found);
    if (line)
        engine::SceneObject::Destroy(line->ObjectPtr());
}

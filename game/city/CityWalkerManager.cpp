/*
 * Four repeating calls each take the next template of their list and put a copy of it at the
 * starting point of the same index. The index is a member reached by reference through List, so
 * progress lasts from call to call. ShowSingle shows its copy at once, while ShowGroup gathers
 * copies under a container and shows them together after the last one. A repeating call cancels
 * itself once its list is used up.
 */
#include "game/city/CityWalkerManager.h"
#include "game/hud/effects/PathMoving3D.h"
#include <algorithm>

const engine::MethodTable& CityWalkerManager::Methods() const
{
    // Start and the List entries name these methods by string, so each key has to match the string
    // they pass.
    static const engine::MethodTable table = engine::MethodTable::Of<CityWalkerManager>(
        Component::Methods(), { { "ShowPathMoving3Ds", &CityWalkerManager::ShowPathMoving3Ds },
                                { "ShowPathMoving2Ds", &CityWalkerManager::ShowPathMoving2Ds },
                                { "ShowGuardGroups", &CityWalkerManager::ShowGuardGroups },
                                { "ShowSoldierGroups", &CityWalkerManager::ShowSoldierGroups } });
    return table;
}

void CityWalkerManager::Start()
{
    InvokeRepeating("ShowPathMoving3Ds", 1, 0.7f);
    InvokeRepeating("ShowPathMoving2Ds", 1, 0.5f);
    InvokeRepeating("ShowGuardGroups", 2, 0.5f);
    InvokeRepeating("ShowSoldierGroups", 4, 0.5f);
}

bool CityWalkerManager::isDisable(std::string_view name)
{
    return std::find(DISABLED_WALKERS.begin(), DISABLED_WALKERS.end(), name) != DISABLED_WALKERS.end();
}

void CityWalkerManager::ShowPathMoving3Ds() { ShowSingle({ PathMoving3Ds, PosMoving3Ds, index3D, "ShowPathMoving3Ds" }); }

void CityWalkerManager::ShowPathMoving2Ds() { ShowSingle({ PathMoving2Ds, PosMoving2Ds, index2D, "ShowPathMoving2Ds" }); }

void CityWalkerManager::ShowGuardGroups() { ShowGroup({ GuardGroups, PosGuardGroups, indexGuard, "ShowGuardGroups" }, guardsParent, GUARDS); }

void CityWalkerManager::ShowSoldierGroups()
{
    ShowGroup({ SoldierGroups, PosSoldierGroups, indexSoldier, "ShowSoldierGroups" }, soldiersParent, SOLDIERS);
}

std::shared_ptr<engine::SceneObject> CityWalkerManager::Place(const engine::SceneObject& original, const std::shared_ptr<engine::SceneObject>& parent,
                                                              engine::Vector3 point)
{
    auto copy = engine::SceneObject::Instantiate(original, parent);
    // Held inactive while its path is read, so that its walk starts when it is shown.
    copy->SetActive(false);
    copy->ResetTransform();
    copy->SetLocalPosition(point);
    if (auto walker = copy->GetComponent<PathMoving3D>())
        walker->Init();
    return copy;
}

void CityWalkerManager::ShowSingle(List list)
{
    auto self = ObjectPtr();
    // A list longer than its starting points ends where the points do.
    if (!self || list.index >= list.templates.size() || list.index >= list.points.size()) {
        CancelInvoke(list.method);
        return;
    }
    // The index moves on before the template is checked, so a missing or disabled one uses up its
    // turn and the later templates keep their own points.
    const size_t i = list.index++;
    auto original = list.templates[i].Get();
    if (!original || isDisable(original->Name()))
        return;
    Place(*original, self, list.points[i])->SetActive(true);
}

void CityWalkerManager::ShowGroup(List list, engine::Weak<engine::SceneObject>& parent, std::string_view parentName)
{
    auto self = ObjectPtr();
    auto container = parent.Get();
    if (self && !container) {
        container = engine::SceneObject::Create(std::string(parentName), self);
        container->ResetTransform();
        parent = container;
    }
    // With 8 points and 10 templates count is 8: the eighth call shows the group and the ninth
    // cancels the repetition.
    const size_t count = std::min(list.templates.size(), list.points.size());
    if (!self || list.index >= count) {
        CancelInvoke(list.method);
        return;
    }
    const size_t i = list.index++;
    auto original = list.templates[i].Get();
    if (original && !isDisable(original->Name()))
        Place(*original, container, list.points[i])->SetActive(false);
    // Stands outside the check above, so the group is shown even when its last template is missing
    // or disabled.
    if (list.index == count)
        for (const auto& group : container->Children())
            group->SetActive(true);
}

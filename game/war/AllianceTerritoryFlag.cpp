/*
 * Lists the alliance's flags and passes a row's place request on to the mediator. Awake sets up
 * the list view and names this view as its source of rows. The mediator asks for the flags in
 * OnCreate; SetData then stores the territory, sorts its own copy of the flags and reloads the
 * list, which calls back for the count and the rows. A row's place message arrives in
 * OnPlaceFlagHandler, is raised as an event and ends in the mediator's Place.
 */
#include "game/war/AllianceTerritoryFlag.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryFlag, AllianceTerritoryFlagMediator>();

}

const engine::MethodTable& AllianceTerritoryFlag::Methods() const
{
    // The key is the very constant the row sends its message under, so sender and receiver cannot
    // drift apart.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTerritoryFlag>(ZRContent::Methods(), {
        { std::string(AllianceTerritoryFlagListItem::PLACE_MESSAGE), &AllianceTerritoryFlag::OnPlaceFlagHandler },
    });
    return t;
}

void AllianceTerritoryFlag::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer, so it does not keep this view alive. The cast is needed
        // because shared_from_this returns a base class pointer.
        list->AskRowsOf(std::weak_ptr<AllianceTerritoryFlag>(std::static_pointer_cast<AllianceTerritoryFlag>(shared_from_this())));
    }
}

void AllianceTerritoryFlag::SortFlags(std::vector<ZRClient::AllianceBuildingPtr>& list)
{
    // Nulls must go first, as the comparison below dereferences both sides.
    std::erase(list, nullptr);
    // A strict weak order on (placed, undamaged): the order of equal flags is left as it is.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Given A placed and damaged, B unplaced and undamaged, C placed and undamaged, D unplaced
        // and damaged, the result is D, B, A, C.
        if (a->HavePlace() != b->HavePlace())
            return !a->HavePlace();
        return a->IsDamaged() && !b->IsDamaged();
    });
}

void AllianceTerritoryFlag::SetData(const AllianceTerritoryVO& territory)
{
    vo = territory;
    // A separate vector, so sorting and dropping nulls leave the territory's own flag list
    // untouched.
    flags = vo.flags();
    SortFlags(flags);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void AllianceTerritoryFlag::OnPlaceFlagHandler(const std::any& flag)
{
    // The any must hold exactly an AllianceBuildingPtr; another type, or a null pointer inside it,
    // is dropped without an event.
    if (const auto* building = std::any_cast<ZRClient::AllianceBuildingPtr>(&flag); building && *building)
        OnPlaceCityHandler.Raise(*building);
}

int AllianceTerritoryFlag::GetTotalNum(ZRListView&) { return static_cast<int>(flags.size()); }

std::shared_ptr<IListItem> AllianceTerritoryFlag::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || index >= static_cast<int>(flags.size()))
        return nullptr;
    // A reusable row is tried first. If there is none, or it is of another class, a new one is
    // made from the template; if the template is gone too, the list gets null.
    auto row = std::dynamic_pointer_cast<AllianceTerritoryFlagListItem>(list.DequeueReusableItem(std::string(AllianceTerritoryFlagListItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // The territory travels with the flag in one Row, the exact type the item unpacks.
    row->SetData(std::any(AllianceTerritoryFlagListItem::Row { vo, flags[static_cast<size_t>(index)] }));
    return row;
}

void AllianceTerritoryFlag::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(indicator);
}

void AllianceTerritoryFlagMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = m_view.Get();
    if (!view)
        return;
    // The lambda holds a raw this, so OnRemove has to unsubscribe it before the mediator is
    // released.
    m_place = view->OnPlaceCityHandler.Add([this](const ZRClient::AllianceBuildingPtr& flag) { Place(flag); });
}

void AllianceTerritoryFlagMediator::OnRemove()
{
    if (auto view = m_view.Get())
        view->OnPlaceCityHandler.Remove(m_place);
    m_place = 0;
    ZRContentMediator::OnRemove();
}

void AllianceTerritoryFlagMediator::OnCreate(const std::any&)
{
    AskBuildings(static_cast<int32_t>(ZRClient::AllianceBuildingType::FLAG));
}

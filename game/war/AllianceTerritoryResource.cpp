/*
 * Fills the resource tab from the territory and sends a row's choice on into placement. The
 * mediator asks for the tower and the sites on creation, and a status notification hands the
 * territory to SetData, which keeps a copy and reloads the list. The list then pulls its rows
 * through GetTotalNum and ItemForRowAtIndexPath. A row's choice arrives by name at PlaceSite and
 * leaves through OnPlaceSiteHandler, which is set only while the mediator is registered.
 */
#include "game/war/AllianceTerritoryResource.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <string>
#include <vector>

namespace {

// Pairs view and mediator during static initialisation; Awake mentions the constant so that it
// counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryResource, AllianceTerritoryResourceMediator>();

// The funds side of the store's banner.
constexpr int32_t BANNER_FUNDS = 1;

}

const engine::MethodTable& AllianceTerritoryResource::Methods() const
{
    using V = AllianceTerritoryResource;
    // The row calls "PlaceSite" by this string, so a rename has to be made in the list item too.
    static const engine::MethodTable t =
        engine::MethodTable::Of<V>(ZRContent::Methods(), { { "OnClickGoto", &V::OnClickGoto }, { "PlaceSite", &V::PlaceSite } });
    return t;
}

void AllianceTerritoryResource::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblTowerTitle, ZR::Translate("common.allianceresourcetower.name"));
    if (auto list = listView.Get()) {
        list->Init();
        // shared_from_this needs the tab to be owned by a shared_ptr already, so this cannot move
        // into the constructor.
        list->AskRowsOf(std::weak_ptr<AllianceTerritoryResource>(std::static_pointer_cast<AllianceTerritoryResource>(shared_from_this())));
    }
}

void AllianceTerritoryResource::SetData(const AllianceTerritoryVO& territory)
{
    vo = territory;
    m_sites = vo->resource_sites();
    if (auto shown = banner.Get()) {
        auto alliance = AllianceProxy::Instance();
        shown->SetData(BANNER_FUNDS, alliance ? alliance->AllianceFunds() : 0);
    }
    const auto tower = vo->tower();
    // Only -1 in both coordinates counts as unplaced; a tower at 120, 45 reads "X: 120 Y: 45".
    ViewEvents::SetText(lblCoord, tower->x == -1 && tower->y == -1 ? std::string("X: # Y: #")
                                                                   : "X: " + std::to_string(tower->x) + " Y: " + std::to_string(tower->y));
    if (auto list = listView.Get()) {
        list->ReloadData();
        list->ResetPosition();
    }
}

void AllianceTerritoryResource::OnClickGoto()
{
    // Before the first SetData there is no territory, and the click ends in the same toast as for
    // an unplaced tower.
    const auto tower = vo ? vo->tower() : nullptr;
    if (tower && tower->HavePlace()) {
        if (auto scene = SceneProxy::Instance())
            scene->GoToMap(tower->x, tower->y, -1, true, nullptr);
        return;
    }
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.require.allianceresourcetower"), "common_tanhao", 0);
}

void AllianceTerritoryResource::PlaceSite(const std::any& entry)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // entry is ignored.
    const auto* site = std::any_cast<ZRClient::AllianceBuildingPtr>(&entry);
    if (site && *site && OnPlaceSiteHandler)
        OnPlaceSiteHandler(*site);
}

int AllianceTerritoryResource::GetTotalNum(ZRListView&) { return static_cast<int>(m_sites.size()); }

std::shared_ptr<IListItem> AllianceTerritoryResource::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || index >= GetTotalNum(list))
        return nullptr;
    auto row = std::dynamic_pointer_cast<AllianceTerritoryResourceListItem>(
        list.DequeueReusableItem(std::string(AllianceTerritoryResourceListItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    row->SetData(std::any(m_sites[static_cast<size_t>(index)]));
    return row;
}

void AllianceTerritoryResource::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblTowerTitle);
    map.Remap(banner);
    map.Remap(lblCoord);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(indicator);
}

void AllianceTerritoryResourceMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // Cleared again when the mediator goes.
    if (auto view = m_view.Get())
        view->OnPlaceSiteHandler = [this](const ZRClient::AllianceBuildingPtr& site) { Place(site); };
}

void AllianceTerritoryResourceMediator::OnRemove()
{
    // The handler captures the mediator as a raw pointer, so it must be emptied before the
    // mediator is destroyed.
    if (auto view = m_view.Get())
        view->OnPlaceSiteHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceTerritoryResourceMediator::OnCreate(const std::any&)
{
    // The rows need the tower as well: their button's look and its click depend on whether one is
    // built.
    AskBuildings(std::vector<int32_t> { AllianceTerritoryVO::TOWER, AllianceTerritoryVO::RESOURCE_SITE });
}

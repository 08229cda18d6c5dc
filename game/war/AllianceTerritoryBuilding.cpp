/*
 * Shows the alliance city and the resource tower as two rows and turns button presses into events
 * or map jumps. The mediator asks for both buildings in OnCreate, and SetData stores the territory
 * and hands each row its building. Click handlers read the building back from the row rather than
 * from the stored territory. Place, info and re-place presses go out through handler lists that
 * the mediator joins in OnRegister and leaves in OnRemove, while coordinates, the buff panel and
 * help are dealt with by the view itself.
 */
#include "game/war/AllianceTerritoryBuilding.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>
#include <vector>

namespace {

// The view is paired with its mediator as a side effect of computing this value during static
// initialisation; the value itself is not tested here.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryBuilding, AllianceTerritoryBuildingMediator>();

}

const engine::MethodTable& AllianceTerritoryBuilding::Methods() const
{
    // Built on the first call and shared by all instances. The key strings are independent of the
    // C++ names, so renaming a method does not change the name it is reached by.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTerritoryBuilding>(ZRContent::Methods(), {
        { "OnClickPlaceCity", &AllianceTerritoryBuilding::OnClickPlaceCity },
        { "OnClickPlaceTower", &AllianceTerritoryBuilding::OnClickPlaceTower },
        { "OnClickCityCoord", &AllianceTerritoryBuilding::OnClickCityCoord },
        { "OnClickTowerCoord", &AllianceTerritoryBuilding::OnClickTowerCoord },
        { "OnClickInfo", &AllianceTerritoryBuilding::OnClickInfo },
        { "OnClickView", &AllianceTerritoryBuilding::OnClickView },
        { "OnClickRePlace", &AllianceTerritoryBuilding::OnClickRePlace },
        { "OnClickHelp", &AllianceTerritoryBuilding::OnClickHelp },
    });
    return t;
}

void AllianceTerritoryBuilding::Awake()
{
    (void)registered;
    // The help widget is placed before its texts are set, as both steps work through the same
    // helpContent reference.
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
    UIHelpContent::SetTexts(helpContent, lblHelp, ZR::Translate("common.allianceterriory"), ZR::Translate("common.allianceterriory.help"));
    if (auto panel = infoBuff.Get())
        panel->Hide();
}

void AllianceTerritoryBuilding::SetData(const AllianceTerritoryVO& territory)
{
    // The rows are fed from this member copy, not from the argument, so the data passed to them
    // lives as long as the view does.
    vo = territory;
    if (auto row = citygroup.Get())
        row->SetData(vo, vo.city());
    if (auto row = towergroup.Get())
        row->SetData(vo, vo.tower());
}

// Null stands both for a row that is gone and for a row without a building, so callers have a
// single pointer to test.
ZRClient::AllianceBuildingPtr AllianceTerritoryBuilding::Shown(const engine::Weak<AllianceTerritoryGroup>& row) const
{
    auto group = row.Get();
    return group ? group->building : nullptr;
}

// The info and view buttons of both rows share their handlers, so the row is found from the button
// being pressed. A button whose object is named "city" gives the city row; another name, or no
// current button at all, gives the tower row. The result is still null when that row shows no
// building.
ZRClient::AllianceBuildingPtr AllianceTerritoryBuilding::PressedBuilding() const
{
    const auto* pressed = engine::UIButton::Current();
    const bool city = pressed && pressed->Object() && pressed->Object()->Name() == CITY_BUTTON;
    return Shown(city ? citygroup : towergroup);
}

void AllianceTerritoryBuilding::OnClickPlaceCity()
{
    if (auto building = Shown(citygroup))
        OnPlaceCityHandler.Raise(building);
}

void AllianceTerritoryBuilding::OnClickPlaceTower()
{
    if (auto building = Shown(towergroup))
        OnPlaceCityHandler.Raise(building);
}

// A press is silently ignored when the row has no building, the scene proxy is absent or the
// building has not been placed, since x and y are used only after HavePlace says yes.
void AllianceTerritoryBuilding::GoTo(const engine::Weak<AllianceTerritoryGroup>& row) const
{
    auto building = Shown(row);
    auto scene = SceneProxy::Instance();
    if (building && scene && building->HavePlace())
        scene->GoToMap(building->x, building->y, -1, true, nullptr);
}

void AllianceTerritoryBuilding::OnClickCityCoord() { GoTo(citygroup); }

void AllianceTerritoryBuilding::OnClickTowerCoord() { GoTo(towergroup); }

void AllianceTerritoryBuilding::OnClickInfo()
{
    // The event is raised only with a non-null building. Subscribers rely on that: the mediator's
    // info handler reads typeId without a check.
    if (auto building = PressedBuilding())
        OnClickInfoHandler.Raise(building);
}

void AllianceTerritoryBuilding::OnClickView()
{
    // Both pointers are fetched and tested before the panel is touched, so a row without a
    // building never opens an empty panel.
    auto building = PressedBuilding();
    auto panel = infoBuff.Get();
    if (!building || !panel)
        return;
    panel->Show();
    panel->SetTitle(ZR::Translate("common.lookat"));
    panel->SetData(building, [] { });
}

// Carries no building, unlike the other events: the mediator answers it by opening an item window
// instead of placing anything.
void AllianceTerritoryBuilding::OnClickRePlace() { OnRePlaceCityHandler.Raise(); }

void AllianceTerritoryBuilding::OnClickHelp() { UIHelpContent::Open(helpContent, lblHelp); }

void AllianceTerritoryBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    // The map reaches only the fields passed to it, so a new weak reference in this class needs
    // its own line here.
    ZRContent::RemapReferences(map);
    map.Remap(citygroup);
    map.Remap(towergroup);
    map.Remap(infoBuff);
    map.Remap(helpContent);
    map.Remap(lblHelp);
    map.Remap(indicator);
}

void AllianceTerritoryBuildingMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // If the view is already gone, nothing is subscribed and the four ids keep their initial 0.
    auto view = m_view.Get();
    if (!view)
        return;
    // Captures nothing, so it does not depend on the mediator; the building's type id is all the
    // dialog receives.
    m_info = view->OnClickInfoHandler.Add([](const ZRClient::AllianceBuildingPtr& building) {
        ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG, ContentID::ALLIANCE_TERRITORY_TUTORIAL_CONTENT, std::any(building->typeId),
            WindowStyle::POP_ALLIANCE_WINDOW);
    });
    // These two lambdas hold a raw this, so they must be taken off the view in OnRemove before the
    // mediator goes away.
    m_city = view->OnPlaceCityHandler.Add([this](const ZRClient::AllianceBuildingPtr& building) { Place(building); });
    m_tower = view->OnPlaceTowerHandler.Add([this](const ZRClient::AllianceBuildingPtr& building) { Place(building); });
    // The window is given a list with one item id, the city teleport. The qualified
    // TopWindow::Show selects that class's function directly, whatever QuickWindow overrides or
    // hides.
    m_replace = view->OnRePlaceCityHandler.Add([] {
        if (auto quick = QuickWindow::instance.Get())
            quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
                std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_ALLIANCE_CITY_TELEPORT }, std::any(), std::string(),
                    nullptr, nullptr, nullptr)));
    });
}

void AllianceTerritoryBuildingMediator::OnRemove()
{
    // The view may have been destroyed first, and its handler lists with it; then only the ids are
    // left to clear.
    if (auto view = m_view.Get()) {
        view->OnClickInfoHandler.Remove(m_info);
        view->OnPlaceCityHandler.Remove(m_city);
        view->OnPlaceTowerHandler.Remove(m_tower);
        view->OnRePlaceCityHandler.Remove(m_replace);
    }
    m_info = m_city = m_tower = m_replace = 0;
    ZRContentMediator::OnRemove();
}

void AllianceTerritoryBuildingMediator::OnCreate(const std::any&)
{
    // Both type ids travel in one call, so the city and the tower are asked for together. The
    // opening data is not used.
    AskBuildings(
        std::vector<int32_t> { static_cast<int32_t>(ZRClient::AllianceBuildingType::CITY), static_cast<int32_t>(ZRClient::AllianceBuildingType::TOWER) });
}

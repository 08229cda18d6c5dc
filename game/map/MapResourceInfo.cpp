/*
 * Chooses the sentence for the cell detail page and registers the page with its mediator. SetData
 * picks a text by the cell's kind and writes it to the label. A throne tower takes a longer path:
 * its table row gives an effect, the effect gives a text key, and the row's value is filled in.
 */
#include "game/map/MapResourceInfo.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapResourceInfoMediator.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/widgets/ViewEvents.h"
#include <exception>
#include <optional>

namespace {

// Runs during static initialisation, so the pairing exists before a page is opened. SetData
// mentions the constant only to mark it as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<MapResourceInfo, MapResourceInfoMediator>();

// Returns null alike for a missing manager, an unknown id, an empty row and a table that throws,
// so the caller has one case to handle.
const FieldBuildingGDS* FieldBuildingRow(int32_t id)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* row = gds->fieldBuildingGDS().Find(id); row && *row)
            return &**row;
    } catch (const std::exception&) {
    }
    return nullptr;
}

// The description of each tower's effect.
std::optional<std::string_view> TowerKey(PropertyConstants property)
{
    switch (property) {
    case PropertyConstants::TROOP_ATTACK: return "common.attacktower.desc";
    case PropertyConstants::TROOP_DEFENSE: return "common.defensetower.desc";
    case PropertyConstants::TROOP_HP: return "common.lifetower.desc";
    default: return std::nullopt;
    }
}

}

void MapResourceInfo::SetData(const ZRClient::MapCellVO& mapCell)
{
    (void)registered;
    using T = MapTypeConstants;
    // Unset means that no kind matched and the label stays as it is. An empty string is different:
    // a throne tower without a known effect clears the label. Fog is tested first, so a fogged
    // cell does not reveal its resource or monster.
    std::optional<std::string> text;
    if (mapCell.IsFog())
        text = ZR::Translate("mapres.fog.detail");
    else if (mapCell.isResource())
        text = ZR::Translate("mapres.res.detail");
    else if (mapCell.isMonster())
        text = ZR::Translate(mapCell.IsFogTower() ? "mapres.tower.detail"
                : mapCell.IsMapMerchant()          ? "mapres.merchant.detail"
                : mapCell.IsMapMerchantStation()   ? "mapres.merchant.station.detail"
                                                   : "mapres.monster.detail");
    else if (mapCell.obj_type == static_cast<int32_t>(T::THRONE_TOWER))
        text = ThroneTowerText(mapCell);
    if (text)
        ViewEvents::SetText(lblContent, *text);
}

// The title is set before the row is looked up, so it changes even when no effect text can be
// built.
std::string MapResourceInfo::ThroneTowerText(const ZRClient::MapCellVO& mapCell)
{
    if (auto w = window.Get())
        if (auto head = w->head.Get())
            head->setTitle(ZR::Translate("dialogs.thronetowerdetails.title"));
    const auto* row = FieldBuildingRow(mapCell.obj_typeid);
    if (!row)
        return {};
    try {
        const auto key = TowerKey(PropertyProxy::GetProperyEnum(row->EFFECT_1()));
        // An effect value of 5 fills the value placeholder with 5%.
        return key ? ZR::Translate(*key, { { "value", std::to_string(row->EFFECT_1_VALUE()) + "%" } }) : std::string();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("map resource info: ") + e.what());
        return {};
    }
}

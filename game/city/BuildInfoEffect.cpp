/*
 * Writes the short lines that tell what a building or tower gives, and returns the height they
 * take. SetData stores one record and clears the other, and ShowInfo picks the fill by which one
 * is set. For a building, ShowBuilding finds the type in LAYOUTS and runs one writer for each line
 * of its entry. Each fill starts by hiding the templates, and the writers show again what they
 * use. The writers put the amount into a title label and the bonus, if any, into a second label
 * beside it.
 */
#include "game/city/BuildInfoEffect.h"
#include "content/GameConfigGDS.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/TroopTables.h"
#include "core/reward/BuffText.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/IItemDisplay.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildingProxy.h"
#include "game/map/MapTowerVO.h"
#include "game/property/PropertyNames.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <cstdlib>
#include <string>

namespace {

using P = PropertyConstants;

// What each building type shows, row by row, and the height it takes.
enum class Writer { None, Row, WitoutBuff, WithTotal, GDSValue, GDSValueWithTotal, PercentWithBuff, Template2, Troop };
// The defaults matter: slots that a layout leaves out become Writer::None and are skipped. The
// suffix is not read by the PercentWithBuff, Template2 and Troop writers, and the resource is read
// by Template2 alone.
struct Line {
    Writer writer { Writer::None };
    P property { P::NONE };
    const char* suffix { "" };
    ResourceConstants resource { ResourceConstants::ANY };
};
struct Layout {
    BuildingConstants type;
    std::array<Line, BuildInfoEffect::ROWS> lines;
    // Kept by hand as the number of rows times ROW_HEIGHT, so it has to change with the lines: the
    // castle's three rows make 180. The troop layouts hold 0 because ShowTroopInfo supplies their
    // height.
    int32_t height;
    // The heading of the resource rows, when they are shown.
    const char* heading { nullptr };
};

using B = BuildingConstants;
using W = Writer;
// Stands alone in its layouts, since ShowBuilding returns as soon as it reaches a troop line.
constexpr Line TROOP { W::Troop };
// The lookup takes the first entry of a type, so a second one for the same type would have no
// effect. A type without an entry shows nothing and takes no height, just like the watchtower's
// empty one.
constexpr Layout LAYOUTS[] = {
    { B::CASTLE, { { { W::Row, P::ALLIANCE_HELP_COUNT }, { W::Row, P::ALLIANCE_HELP_TIME, "%" }, { W::Row, P::FOG_CITY_VIEWRANGE } } }, 180 },
    { B::WALLS, { { { W::Row, P::CITY_DEFENSE }, { W::Row, P::TRAP_CAPACITY } } }, 120 },
    { B::WATCHTOWER, {}, 0 },
    { B::DEPOT,
        { { { W::Template2, P::WOOD_PROTECTION, "", ResourceConstants::WOOD }, { W::Template2, P::FOOD_PROTECTION, "", ResourceConstants::FOOD },
            { W::Template2, P::STONE_PROTECTION, "", ResourceConstants::STONE }, { W::Template2, P::ORE_PROTECTION, "", ResourceConstants::ORE } } },
        240, "effect.resource_protection" },
    { B::BARRACKS, { { TROOP } }, 0 },
    { B::STABLES, { { TROOP } }, 0 },
    { B::RANGE, { { TROOP } }, 0 },
    { B::CHARIOT, { { TROOP } }, 0 },
    { B::MARKET, { { { W::Row, P::TRADE_TOTAL }, { W::PercentWithBuff, P::TRADE_TAX_RATE } } }, 120 },
    { B::EMBASSY, { { { W::Row, P::REINFORCE_TOTAL } } }, 60 },
    { B::BLACKSMITH, { { { W::GDSValueWithTotal, P::FORGING_SPEED, "%" } } }, 60 },
    { B::HALLOFWAR, { { { W::Row, P::ALLIANCE_RALLY_COUNT } } }, 60 },
    { B::DRILLGROUNDS, { { { W::Row, P::MARCH_CAPACITY }, { W::Row, P::MARCH_SLOTS } } }, 120 },
    { B::COLLEGE, { { { W::GDSValueWithTotal, P::RESEARCH_SPEED, "%" } } }, 60 },
    { B::HOSPITAL, { { { W::Row, P::HOSPITAL_VOLUME } } }, 60 },
    { B::FARM, { { { W::Row, P::FOOD_INCOME, "/h" }, { W::Row, P::FOOD_CAPACITY } } }, 120 },
    { B::LOGGINGCAMP, { { { W::Row, P::WOOD_INCOME, "/h" }, { W::Row, P::WOOD_CAPACITY } } }, 120 },
    { B::QUARRY, { { { W::Row, P::STONE_INCOME, "/h" }, { W::Row, P::STONE_CAPACITY } } }, 120 },
    { B::MINE, { { { W::Row, P::ORE_INCOME, "/h" }, { W::Row, P::ORE_CAPACITY } } }, 120 },
    { B::MILITARYTENT,
        { { { W::WitoutBuff, P::TRAINING_VOLUME }, { W::WithTotal, P::TRAINING_VOLUME }, { W::GDSValue, P::TRAINING_SPEED, "%" },
            { W::GDSValueWithTotal, P::TRAINING_SPEED, "%" } } },
        240 },
    { B::MIRACLE, { { { W::GDSValueWithTotal, P::RESOURCE_GETHERING_SPEED, "%" } } }, 60 },
    { B::MEDICALTENT, { { { W::WitoutBuff, P::HOSPITAL_VOLUME }, { W::WithTotal, P::HOSPITAL_VOLUME } } }, 120 },
};

void SetShown(engine::SceneObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

// "name: value" and the suffix after the value.
std::string Title(const std::string& name, const std::string& value, std::string_view suffix) { return name + ": " + value + std::string(suffix); }

// Drops the sign and then the fraction, so -12.9 is formatted as 12.
std::string Amount(float value) { return ExtraMethods::FormatWithComma(ZR::TruncateToInt(std::fabs(value))); }

// Widens before taking the absolute value, because 2147483648, the opposite of the lowest int32_t,
// does not fit in 32 bits.
std::string Amount(int32_t value) { return ExtraMethods::FormatWithComma(std::llabs(static_cast<long long>(value))); }

std::shared_ptr<PropertyProxy> Properties() { return PropertyProxy::Instance(); }

// Without a PropertyProxy the bonus counts as 0, and the row is still written.
float Buff1(P property, float base)
{
    auto properties = Properties();
    return properties ? properties->GetBuff1(property, base) : 0;
}

float AbsBuff(P property, float base)
{
    auto properties = Properties();
    return properties ? properties->GetAbsBuff(property, base) : 0;
}


// The writers call this after setting both texts, so that the gap is laid out against the final
// title.
void Connect(engine::UILabel* title, engine::UILabel* value) { Utils::ConnectLabel(title, value, BuildInfoEffect::LABEL_GAP, false, 0); }

void SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

}

// The tower record has to go, because ShowInfo tests it first and would show the old tower in
// place of the new building.
int32_t BuildInfoEffect::SetData(const ZRClient::BuildingPtr& building)
{
    buildVO = building;
    towerVO = nullptr;
    return ShowInfo();
}

int32_t BuildInfoEffect::SetData(const std::shared_ptr<ZRClient::MapTowerVO>& tower)
{
    towerVO = tower;
    buildVO = nullptr;
    return ShowInfo();
}

// Works from the stored record, so it can be called again to refresh the panel. With neither
// record set it leaves everything hidden and returns 0.
int32_t BuildInfoEffect::ShowInfo()
{
    if (towerVO)
        return ShowTower();
    if (buildVO)
        return ShowBuilding();
    HideEffectTemplate();
    return 0;
}

// Rows of template0 are hidden one by one because Row shows them one by one. Without this, going
// from a castle to an embassy would leave the castle's second and third rows on view. The rows of
// template2 are not switched singly; they appear and vanish with their parent.
void BuildInfoEffect::HideEffectTemplate()
{
    SetShown(template0.Get().get(), false);
    SetShown(template1.Get().get(), false);
    SetShown(template2.Get().get(), false);
    for (const auto& row : template0Rows)
        SetShown(row.Get().get(), false);
}

// Relies on ShowInfo having checked towerVO. The three rows report TOWER_HEIGHT, 108, and not
// three times ROW_HEIGHT.
int32_t BuildInfoEffect::ShowTower()
{
    HideEffectTemplate();
    const ZRClient::MapTowerVO& tower = *towerVO;
    const std::string titles[] = {
        ZR::Translate("common.viewpointlevel") + ": " + std::to_string(tower.towerRange),
        ZR::Translate("common.hp") + ": " + std::to_string(tower.hp),
        ZR::Translate("common.towerlifetime") + ": " + Formatter::FormatTime(tower.lifeTime, false),
    };
    for (int32_t i = 0; i < 3; ++i) {
        auto [title, value] = Row(i);
        SetText(title, titles[i]);
        // The same labels serve buildings, so a bonus from an earlier fill has to be wiped.
        SetText(value, "");
    }
    return TOWER_HEIGHT;
}

// Relies on ShowInfo having checked buildVO.
int32_t BuildInfoEffect::ShowBuilding()
{
    HideEffectTemplate();
    const auto type = static_cast<BuildingConstants>(buildVO->type_id);
    const auto* layout = std::find_if(std::begin(LAYOUTS), std::end(LAYOUTS), [type](const Layout& l) { return l.type == type; });
    if (layout == std::end(LAYOUTS))
        return 0;
    if (layout->heading)
        SetText(lblTitle2.Get().get(), ZR::Translate(layout->heading));
    // A line's place in the layout is also its row on the panel. The heights returned by the
    // writers are ignored here; the layout's own figure counts.
    for (int32_t row = 0; row < static_cast<int32_t>(ROWS); ++row) {
        const Line& line = layout->lines[static_cast<size_t>(row)];
        switch (line.writer) {
        case Writer::None:
            break;
        case Writer::Row:
            ShowRow(line.property, row, line.suffix);
            break;
        case Writer::WitoutBuff:
            ShowRowWitoutBuff(line.property, row, line.suffix);
            break;
        case Writer::WithTotal:
            ShowRowWithTotal(line.property, row, line.suffix);
            break;
        case Writer::GDSValue:
            ShowGDSValue(line.property, row, line.suffix);
            break;
        case Writer::GDSValueWithTotal:
            ShowGDSValueWithTotal(line.property, row, line.suffix);
            break;
        case Writer::PercentWithBuff:
            ShowRowPercentWithBuff(line.property, row);
            break;
        case Writer::Template2:
            ShowTemplate2Row(line.property, line.resource, row);
            break;
        case Writer::Troop:
            // Leaves the loop at once, as the height depends on the troop found: TROOP_HEIGHT, or
            // 0 if there is none.
            return ShowTroopInfo();
        }
    }
    return layout->height;
}

// The labels come back as plain pointers taken from weak references, so use them at once and do
// not store them. SetText accepts the nulls given for a row out of range.
std::pair<engine::UILabel*, engine::UILabel*> BuildInfoEffect::Row(int32_t row)
{
    SetShown(template0.Get().get(), true);
    if (row < 0 || static_cast<size_t>(row) >= ROWS)
        return { nullptr, nullptr };
    const auto index = static_cast<size_t>(row);
    SetShown(template0Rows[index].Get().get(), true);
    return { template0Titles[index].Get().get(), template0Values[index].Get().get() };
}

// Compares the keys as numbers, one after another, since the map's key type differs from
// PropertyConstants.
int32_t BuildInfoEffect::Effect(PropertyConstants property) const
{
    if (!buildVO)
        return 0;
    for (const auto& [key, value] : buildVO->effects())
        if (static_cast<int32_t>(key) == static_cast<int32_t>(property))
            return value;
    return 0;
}

// The title holds the building's own amount and the second label the bonus that Buff1 works out
// from it. An effect of 500 with the suffix "/h" gives a title ending in ": 500/h", if the
// formatter adds no separator.
int32_t BuildInfoEffect::ShowRow(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    const int32_t base = Effect(property);
    SetText(title, Title(Utils::getPropertyName(static_cast<int32_t>(property)), Amount(base), suffix));
    Utils::FormatBuffText(Buff1(property, static_cast<float>(base)), value, "");
    Connect(title, value);
    return ROW_HEIGHT;
}

// Shows the building's own amount alone and empties the bonus label, which may hold text from an
// earlier fill.
int32_t BuildInfoEffect::ShowRowWitoutBuff(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    SetText(title, Title(Utils::getPropertyName(static_cast<int32_t>(property)), Amount(Effect(property)), suffix));
    SetText(value, "");
    Connect(title, value);
    return ROW_HEIGHT;
}

// Takes its amount from BuildingProxy by building type, not from this building's effects, so the
// row stays the same whichever building of that type is open.
int32_t BuildInfoEffect::ShowRowWithTotal(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    float total = buildVO ? BuildingProxy::GetBuildingsEffects(buildVO->type_id, property) : 0;
    // The configured training volume comes on top of what the buildings give: 300 from buildings
    // and 10 from the configuration show as 310.
    if (property == P::TRAINING_VOLUME)
        total += static_cast<float>(GameConfigGDS::training_volume());
    SetText(title, Title(ZR::Translate("effect.totaltraining"), Amount(total), suffix));
    Utils::FormatBuffText(AbsBuff(property, 1), value, "");
    Connect(title, value);
    return ROW_HEIGHT;
}

// Looks the effect up through the text name of each key, unlike Effect, which compares numbers.
// The first match in map order wins, and without one the row shows 0.
int32_t BuildInfoEffect::ShowGDSValue(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    // A named key reads as its name, so only an encoded effect id of the property matches.
    const std::string digits = std::to_string(static_cast<int32_t>(property));
    int32_t found = 0;
    if (buildVO) {
        for (const auto& [key, v] : buildVO->effects()) {
            if (PropertyConstantsName(static_cast<int32_t>(key)).find(digits) != std::string::npos) {
                found = v;
                break;
            }
        }
    }
    SetText(title, Title(Utils::getPropertyName(static_cast<int32_t>(property)), Amount(found), suffix));
    SetText(value, "");
    if (auto items = IItemDisplay::Instance(); items && value)
        items->setAddTextColor(*value);
    Connect(title, value);
    return ROW_HEIGHT;
}

int32_t BuildInfoEffect::ShowGDSValueWithTotal(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    const std::string name = property == P::TRAINING_SPEED ? ZR::Translate("effect.totaltraning.speed") : Utils::getPropertyName(static_cast<int32_t>(property));
    const float own = buildVO ? BuildingProxy::GetBuildingsEffects(buildVO->type_id, property) : 0;
    auto properties = Properties();
    const float all = properties ? properties->getEffectTotalValue(property, 0) : 0;
    SetText(title, Title(name, Amount(own), suffix));
    // What remains after taking away this building type's share is the bonus from other sources:
    // with a total of 35 and 20 from the buildings, the title says 20 and the bonus is 15.
    Utils::FormatBuffText(all - own, value, suffix);
    Connect(title, value);
    return ROW_HEIGHT;
}

// The effect is divided by 100 and multiplied back for display, so 25 becomes a q of 0.25 and
// reads as 25%. The sign is dropped on the way.
int32_t BuildInfoEffect::ShowRowPercentWithBuff(PropertyConstants property, int32_t row)
{
    auto [title, value] = Row(row);
    const float q = std::fabs(static_cast<float>(Effect(property)) / 100.0f);
    // Below ten a plain decimal; from ten the percent format, at least two digits.
    std::string text;
    // The limit applies to q and not to the displayed number: an effect of 999 takes the first
    // branch, 1000 the second.
    if (q < 10) {
        text = ZR::FloatText(q * 100) + "%";
    } else {
        std::string whole = std::to_string(ZR::TruncateToInt(std::round(q * 100)));
        if (whole.size() < 2)
            whole.insert(0, 2 - whole.size(), '0');
        text = whole + "%";
    }
    SetText(title, Utils::getPropertyName(static_cast<int32_t>(property)) + ": " + text);
    SetText(value, "");
    // The bonus lowers this rate, so a positive reduction is written with a minus: 5 reads as
    // "-5%". At zero or below, the label stays empty as set above.
    if (property == P::TRADE_TAX_RATE) {
        const float reduction = AbsBuff(property, 1);
        if (reduction > 0 && value) {
            value->SetText("-" + ZR::FloatText(reduction) + "%");
            if (auto items = IItemDisplay::Instance())
                items->setSubTextColor(*value);
        }
    }
    Connect(title, value);
    return ROW_HEIGHT;
}

// Asks for the bonus on a base of 0 and scales it by 100, so 0.25 is shown as 25 and the suffix
// follows. Amount cuts off any remaining fraction.
int32_t BuildInfoEffect::ShowRowWitoutBase(PropertyConstants property, int32_t row, std::string_view suffix)
{
    auto [title, value] = Row(row);
    SetText(title, Title(Utils::getPropertyName(static_cast<int32_t>(property)), Amount(AbsBuff(property, 0) * 100), suffix));
    SetText(value, "");
    Connect(title, value);
    return ROW_HEIGHT;
}

// Shows the whole of template2 even for a row out of range, and then writes nothing.
void BuildInfoEffect::ShowTemplate2Row(PropertyConstants property, ResourceConstants res, int32_t row)
{
    SetShown(template2.Get().get(), true);
    if (row < 0 || static_cast<size_t>(row) >= ROWS)
        return;
    const auto index = static_cast<size_t>(row);
    // Mind the names: template2Values holds the titles with the protected amount, and
    // template2Effects holds the bonuses.
    auto* title = template2Values[index].Get().get();
    auto* value = template2Effects[index].Get().get();
    const int32_t effect = Effect(property);
    SetText(title, Utils::getResourceTypeName(static_cast<int32_t>(res)) + ": " + Amount(effect));
    Utils::FormatBuffText(AbsBuff(property, static_cast<float>(effect)), value, "");
    Connect(title, value);
}

// Returns 0 before showing template1 when there is no troop, so the panel stays as ShowBuilding
// hid it.
int32_t BuildInfoEffect::ShowTroopInfo()
{
    const auto troop = buildVO ? BuildingProxy::GetUnLockTroops(*buildVO) : nullptr;
    if (!troop)
        return 0;
    SetShown(template1.Get().get(), true);
    std::map<std::string, std::string> pairs { { "buildname", ZR::Translate("building." + buildVO->type_name() + ".name") } };
    std::string heading;
    // At building level 4, a troop that needs level 5 gets the next-level text, to which the colon
    // is added here. One that needs level 8 gets the other text, and "level" is put into the pairs
    // for it.
    if (troop->REQ_BUILDING_LV == buildVO->level + 1) {
        heading = ZR::Translate("dialogs.buildinfo.troopnexttip", pairs) + ":";
    } else {
        pairs["level"] = std::to_string(troop->REQ_BUILDING_LV);
        heading = ZR::Translate("dialogs.buildinfo.trooptip", pairs);
    }
    SetText(lblTitle.Get().get(), heading);
    if (auto ico = troopico.Get())
        ico->SetMainTexture(engine::Resources::Load<engine::Texture2D>(ResourceManager::Instance().getTroopIcoPath(troop->ID)));
    SetText(lblTroopName.Get().get(), ZR::Translate("troops." + std::to_string(troop->ID) + ".name"));
    SetText(lblTroopLevel.Get().get(), Utils::getTroopLevel(troop->LEVEL));
    return TROOP_HEIGHT;
}

// Points a clone's references at its own parts; a scene reference added to the class but left out
// here would not be remapped. The two records are no scene parts and are not listed.
void BuildInfoEffect::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(template0);
    map.Remap(template1);
    map.Remap(template2);
    // Each braced list needs pointers of a single type, hence one loop for the scene objects and
    // another for the labels.
    for (auto* list : { &template0Rows, &template2Rows })
        for (auto& ref : *list)
            map.Remap(ref);
    for (auto* list : { &template0Titles, &template0Values, &template2Values, &template2Effects })
        for (auto& ref : *list)
            map.Remap(ref);
    map.Remap(lblTitle);
    map.Remap(lblTroopLevel);
    map.Remap(lblTroopName);
    map.Remap(troopico);
    map.Remap(lblTitle2);
}

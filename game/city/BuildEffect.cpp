/*
 * Draws the effect bars of the construct dialog. SetData walks the effects of the building's
 * present level, finds the same property at the next and the highest level, and fills one row for
 * each. Rows are kept in sliderList between calls, and the hidden template is copied just for a
 * slot that has no living row. The result is the height taken up.
 */
#include "game/city/BuildEffect.h"
#include "content/tables/PropertyConstants.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "game/city/BuildingProxy.h"
#include "game/property/PropertyProxy.h"
#include "ui/widgets/ExtProgressbar.h"
#include <cstdlib>
#include <string>

namespace {

// Amounts of these properties get a percent sign. The level table in BuildInfoDetails keeps its
// own list, with FORGING_SPEED in place of ALLIANCE_HELP_TIME.
constexpr PropertyConstants PERCENT_PROPERTIES[] = { PropertyConstants::RESOURCE_GETHERING_SPEED, PropertyConstants::TRAINING_SPEED,
    PropertyConstants::RESEARCH_SPEED, PropertyConstants::ALLIANCE_HELP_TIME, PropertyConstants::TRADE_TAX_RATE };

// Keys are compared as integers, so maps keyed by an enum work too. A property the map lacks
// counts as 0.
template <typename Map>
int64_t ValueOf(const Map& map, int32_t key)
{
    for (const auto& [k, v] : map)
        if (static_cast<int32_t>(k) == key)
            return v;
    return 0;
}

// "" below 1, else the amount with separators.
std::string Amount(int64_t value)
{
    // The sign is dropped: -40 reads "40", and 0 gives no text.
    const int64_t a = std::llabs(value);
    return a < 1 ? std::string() : ExtraMethods::FormatWithComma(a);
}

// A fraction of the highest level's value; none of a highest value of 0.
float Share(int64_t value, int64_t top) { return top == 0 ? 0.f : static_cast<float>(value) / static_cast<float>(top); }

}

int32_t BuildEffect::SetData(const ZRClient::BuildingPtr& build)
{
    // Hiding comes before the null check, so a null building clears the bars, and a building with
    // fewer effects leaves no old rows showing.
    for (const auto& weak : sliderList)
        if (auto b = weak.Get(); b && b->Object())
            b->Object()->SetActive(false);
    if (!build)
        return 0;
    const auto cur = build->effects();
    const auto next = BuildingProxy::GetEffectsByBuildingTypeAndLevel(build->type_id, build->level + 1);
    const auto top = BuildingProxy::GetEffectsByBuildingTypeAndLevel(build->type_id, build->maxLevel());
    auto self = ObjectPtr();
    auto tmpl = bar.Get();
    int32_t rows = 0;
    for (const auto& [key, value] : cur) {
        const int32_t property = static_cast<int32_t>(key);
        std::shared_ptr<ExtProgressbar> row;
        if (static_cast<size_t>(rows) < sliderList.size())
            row = sliderList[static_cast<size_t>(rows)].Get();
        // A row that has died is replaced in its own slot, so a slot's index stays equal to its
        // row number.
        if (!row && tmpl && tmpl->Object()) {
            auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), self);
            row = copy ? copy->GetComponent<ExtProgressbar>() : nullptr;
            if (static_cast<size_t>(rows) < sliderList.size())
                sliderList[static_cast<size_t>(rows)] = row;
            else
                sliderList.emplace_back(row);
        }
        // A row that could not be made still uses up its number, which keeps the later rows at
        // their usual slots and heights.
        if (!row || !row->Object()) {
            ++rows;
            continue;
        }
        auto o = row->ObjectPtr();
        o->SetActive(true);
        if (self && o->Parent() != self.get())
            o->SetParent(self);
        o->SetLocalScale({ 1, 1, 1 });
        // With the default offset of 50 the third row, number 2, lies at y -100.
        o->SetLocalPosition({ 0, static_cast<float>(-rows * offset), 0 });

        const std::string title = Utils::getPropertyName(property) + ": ";
        // At level 0 nothing is in effect yet: with a next value of 100 the fixed text is empty
        // and the change reads "+100".
        const int64_t c = build->level == 0 ? 0 : value;
        const int64_t n = ValueOf(next, property);
        const int64_t m = ValueOf(top, property);
        // The size and the sign of the change are made apart: a tax rate going from 20 to 18 gives
        // 2 and reads "-2%".
        const int64_t d = std::llabs(n - c);
        const PropertyConstants k = PropertyProxy::GetProperyEnum(property);
        std::string fixed = Amount(c);
        std::string change = d < 1 ? std::string() : (k == PropertyConstants::TRADE_TAX_RATE ? "-" : "+") + ExtraMethods::FormatWithComma(d);
        for (auto percent : PERCENT_PROPERTIES)
            if (k == percent) {
                // Empty texts stay empty, so no lone percent sign appears.
                if (!fixed.empty())
                    fixed += "%";
                if (!change.empty())
                    change += "%";
            }
        // Both shares are of the highest level's value: 200 now and 250 next against 1000 give 0.2
        // and 0.25.
        row->SetValue(title, Share(c, m), Share(n, m), fixed, change, k == PropertyConstants::TRADE_TAX_RATE);
        ++rows;
    }
    if (tmpl && tmpl->Object())
        tmpl->Object()->SetActive(false);
    return static_cast<int32_t>(cur.size()) * offset;
}

// Passes the template and the kept rows through the map, so that a cloned component refers to its
// own copies and not to the source's bars.
void BuildEffect::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(bar);
    for (auto& row : sliderList)
        map.Remap(row);
}

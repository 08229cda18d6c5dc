// What each kind of bonus source grants: the static data rows and the records of the
// equipment, rune and dragon models, read into (effect id, value) pairs.
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/RuneProxy.h"
#include "game/property/PropertyProxy.h"
#include <cmath>
#include <exception>
#include <functional>
#include <string>

namespace {

using Source = PropertySourceConstants;

// An effect id as a row lists it; the readers round or truncate it by kind.
struct RawPair {
    // The id holds the property in all but its last digit, which Names relies on.
    int32_t effect;
    float value;
};
// The pairs of one source, in groups: a piece's gems give one group each, every other
// source one.
using Groups = std::vector<std::vector<RawPair>>;

// Ids no int32 holds name no property.
bool Fits(float f) { return std::isfinite(f) && std::fabs(f) < 2.0e9f; }
// The range check comes first because converting a float that int32 cannot hold is undefined. The
// two converters differ on fractions: 1203.7 becomes 1203 here and 1204 in Rounded.
int32_t Truncated(float f) { return Fits(f) ? static_cast<int32_t>(f) : 0; }
int32_t Rounded(float f) { return Fits(f) ? static_cast<int32_t>(std::lround(f)) : 0; }

// A list cell's pairs; an unreadable cell gives none (logged) and spoils no other cell.
std::vector<RawPair> Cell(const std::function<FloatArrays()>& parse, int32_t (*toId)(float), const std::string& what)
{
    std::vector<RawPair> pairs;
    // The parser is passed in as a callable so that it runs inside this try; an exception it
    // throws is then confined to this one cell.
    try {
        for (const auto& pair : parse())
            if (pair.size() >= 2)
                pairs.push_back({ toId(pair[0]), pair[1] });
    } catch (const std::exception& e) {
        ZRLog::PrintfError("PropertyProxy: " + what + ": " + e.what());
    }
    return pairs;
}

template <typename Row>
std::shared_ptr<Row> LevelRow(const GDSLevelRuns<Row>& runs, int64_t id, int32_t level)
{
    // The runs are keyed by the id as text, and each run is then searched by level. A missing id
    // and a missing level both give null.
    const auto* run = runs.Find(std::to_string(id));
    if (!run)
        return nullptr;
    const auto* row = run->Find(level);
    return row ? *row : nullptr;
}

template <typename Rows, typename Match>
auto First(const Rows& rows, Match match) -> typename Rows::value_type
{
    // Walks the table in order and returns the first match, so a later duplicate has no effect.
    // Null rows are skipped before the predicate dereferences them.
    for (const auto& row : rows)
        if (row && match(*row))
            return row;
    return nullptr;
}

std::vector<RawPair> BuildingPairs(GDSManager& gds, int32_t typeId, int32_t level)
{
    const auto row = First(gds.buildingLevelGDS(), [&](const BuildingLevelGDS& r) { return r.ID == typeId && r.LEVEL == level; });
    if (!row)
        return {};
    // All four slots are returned, unused ones included. getSourceEffects drops small ids and zero
    // values, and the value reader picks by property.
    return { { row->EFFECT_1, static_cast<float>(row->EFFECT_1_VALUE) }, { row->EFFECT_2, static_cast<float>(row->EFFECT_2_VALUE) },
        { row->EFFECT_3, static_cast<float>(row->EFFECT_3_VALUE) }, { row->EFFECT_4, static_cast<float>(row->EFFECT_4_VALUE) } };
}

std::vector<RawPair> BuffPairs(GDSManager& gds, int64_t id)
{
    // The id alone selects the row; buffs have no level here.
    const auto row = First(gds.buffGDS(), [&](const BuffGDS& r) { return r.ID == id; });
    if (!row)
        return {};
    return { { row->EFFECT_1, static_cast<float>(row->EFFECT_1_VALUE) }, { row->EFFECT_2, static_cast<float>(row->EFFECT_2_VALUE) },
        { row->EFFECT_3, static_cast<float>(row->EFFECT_3_VALUE) }, { row->EFFECT_4, static_cast<float>(row->EFFECT_4_VALUE) },
        { row->EFFECT_5, static_cast<float>(row->EFFECT_5_VALUE) } };
}

std::vector<RawPair> MaterialPairs(const ZRClient::EquipVO& piece)
{
    std::vector<RawPair> pairs;
    // Ids are rounded here, whereas the parsed table cells are truncated. A pair with fewer than
    // two numbers is skipped, since both are read.
    for (const auto& pair : piece.MATERIAL_BUFFS)
        if (pair.size() >= 2)
            pairs.push_back({ Rounded(pair[0]), pair[1] });
    return pairs;
}

std::shared_ptr<ZRClient::EquipVO> WornPiece(int64_t playerEquipId)
{
    const auto equip = EquipProxy::Instance();
    // Null stands both for a missing proxy and for an unknown piece; callers treat the two alike.
    return equip ? equip->getPlayerEquipVO(playerEquipId) : nullptr;
}

Groups GemGroups(GDSManager& gds, int64_t playerEquipId)
{
    const auto piece = WornPiece(playerEquipId);
    if (!piece) {
        ZRLog::Printf("GEM buff: " + std::to_string(playerEquipId) + "is not exist!");
        return {};
    }
    Groups groups;
    if (!piece->Gems)
        return groups;
    // Each gem gets its own group because the value reader takes the first match per group. Two
    // gems that each give 5 to a property add up to 10; merged into one group they would count as
    // 5.
    for (const int32_t gem : *piece->Gems) {
        if (gem <= 0)
            continue;
        const auto row = First(gds.equipGemGDS(), [&](const EquipGemGDS& r) { return r.GEM_ID == gem; });
        if (!row) {
            ZRLog::Printf("GEM GDS: " + std::to_string(gem) + "is not exist!");
            // An unknown gem drops out alone, and the piece's other gems still count.
            continue;
        }
        groups.push_back(Cell([&] { return row->ParseGemBuff(); }, Truncated, "gem " + std::to_string(gem)));
    }
    return groups;
}

std::vector<RawPair> SetPairs(GDSManager& gds, int64_t setId, int32_t level)
{
    const auto row = First(gds.equipSetGDS(), [&](const EquipSetGDS& r) { return r.EQUIP_SET_ID == setId; });
    if (!row)
        return {};
    // The level chooses among three lists: 6 and 4 have their own, and any other value reads the
    // one from getSetBuff2. A list without a value yields no pairs.
    const auto list = level == 6 ? EquipProxy::getSetBuff6(row.get()) : level == 4 ? EquipProxy::getSetBuff4(row.get()) : EquipProxy::getSetBuff2(row.get());
    std::vector<RawPair> pairs;
    for (const auto& pair : list.value_or(FloatArrays {}))
        if (pair.size() >= 2)
            pairs.push_back({ Rounded(pair[0]), pair[1] });
    return pairs;
}

std::vector<RawPair> RunePairs(int64_t setId)
{
    const auto runes = RuneProxy::Instance();
    if (!runes)
        return {};
    // Rune sets come from the rune proxy's own list, not from the static tables, so without that
    // proxy there are no pairs.
    const auto set = First(runes->runeSetList(), [&](const ZRClient::RuneSet& s) { return s.id == setId; });
    std::vector<RawPair> pairs;
    if (set)
        for (const auto& [effect, value] : set->buffDic())
            pairs.push_back({ effect, value });
    return pairs;
}

std::vector<RawPair> DragonSkillPairs(GDSManager& gds, int64_t skillId, int32_t level)
{
    std::vector<RawPair> pairs;
    // The level is passed on less one, so level 1 asks for 0.
    for (const auto& [effect, value] : DragonProxy::buffDic(gds.dragonSkillGDS(), skillId, level - 1))
        pairs.push_back({ effect, value });
    return pairs;
}

std::vector<RawPair> DragonStepPairs(GDSManager& gds, int64_t dragonType, int32_t level)
{
    // Stage and step are packed into one number: level 37 is stage 3, step 7, and level 40 is
    // stage 4, step 0. Division in C++ keeps the sign, so -3 leaves step -3 and is turned away
    // below.
    const int32_t stage = level / 10, step = level % 10;
    if (step < 0)
        return {};
    const auto row = First(gds.dragonStepGDS(), [&](const DragonStepGDS& r) { return r.DRAGON_TYPE == dragonType && r.STAGE == stage && r.STEP == step; });
    if (!row)
        return {};
    return Cell([&] { return row->ParseEffects(); }, Truncated, "dragon step " + std::to_string(level));
}

std::vector<RawPair> DragonLevelPairs(GDSManager& gds, int64_t dragonType, int32_t level)
{
    if (level < 1)
        return {};
    const auto row = First(gds.dragonGDS(), [&](const DragonGDS& r) { return r.DRAGON_TYPE == dragonType && r.DRAGON_LEVEL == level; });
    if (!row)
        return {};
    return Cell([&] { return row->ParseEffects(); }, Truncated, "dragon level " + std::to_string(level));
}

// What a source grants. `byTypeId` is the value reader's form: a building named by its
// type, equipment by its equipment id.
Groups SourceGroups(GDSManager& gds, int64_t sourceID, int32_t level, Source source, bool byTypeId)
{
    // An empty result and a group without pairs mean the same to both readers: nothing is granted.
    switch (source) {
    case Source::BUILDING: {
        if (byTypeId)
            return { BuildingPairs(gds, static_cast<int32_t>(sourceID), level) };
        // Here the id names one building in the city, so its type has to be looked up first. The
        // level still comes from the caller, not from the building.
        const auto city = CityProxy::Instance();
        const auto building = city ? city->City.FindBuildingById(sourceID) : nullptr;
        return building ? Groups { BuildingPairs(gds, building->type_id, level) } : Groups {};
    }
    case Source::RESEARCH:
        if (const auto row = LevelRow(gds.researchLevelGDS(), sourceID, level))
            return { { { row->EFFECT_1, row->EFFECT_1_VALUE } } };
        return {};
    case Source::SKILL:
        if (const auto row = LevelRow(gds.skillLevelGDS(), sourceID, level))
            return { { { row->EFFECT_1, row->EFFECT_1_VALUE } } };
        return {};
    case Source::BUFF:
    case Source::TITLE:
        // Titles share the buff table; only the source they are registered under differs.
        return { BuffPairs(gds, sourceID) };
    case Source::EQUITMENT: {
        // A temporary piece made from the equipment id supplies the material buffs, so the player
        // need not own one.
        if (byTypeId)
            return { MaterialPairs(ZRClient::EquipVO(static_cast<int32_t>(sourceID), 0, std::nullopt, std::nullopt, 0, 0)) };
        const auto piece = WornPiece(sourceID);
        return piece ? Groups { MaterialPairs(*piece) } : Groups {};
    }
    case Source::ALLIANCE_RESEARCH: {
        const auto row = First(gds.allianceResearchLevelGDS(), [&](const AllianceResearchLevelGDS& r) { return r.ID == sourceID && r.LEVEL == level; });
        return row ? Groups { Cell([&] { return row->ParseEffects(); }, Truncated, "alliance research " + std::to_string(sourceID)) } : Groups {};
    }
    case Source::EQUITMENT_SET:
        return { SetPairs(gds, sourceID, level) };
    case Source::GEM:
        // byTypeId makes no difference here: the id is that of a player's piece in both forms,
        // since the gems sit in that piece.
        return GemGroups(gds, sourceID);
    case Source::RUNE_SET:
        return { RunePairs(sourceID) };
    case Source::DRAGON_SKILL:
        return { DragonSkillPairs(gds, sourceID, level) };
    case Source::DRAGON_STEP:
        return { DragonStepPairs(gds, sourceID, level) };
    case Source::DRAGON_LEVEL:
        return { DragonLevelPairs(gds, sourceID, level) };
    // These two grant nothing through this reader. Naming them instead of using a default lets a
    // compiler warn about a source added later.
    case Source::VIP:
    case Source::ALLIANCE_CITY:
        break;
    }
    return {};
}

// The groups of a source; a table that cannot be read gives none.
Groups ReadSource(int64_t sourceID, int32_t level, Source source, bool byTypeId)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    // Cell already absorbs an unreadable list cell; this catch covers the rest, such as a table
    // that throws on access, and costs the caller only this source.
    try {
        return SourceGroups(*gds, sourceID, level, source, byTypeId);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("PropertyProxy: effects of source " + std::to_string(sourceID) + ": " + e.what());
        return {};
    }
}

bool Names(const RawPair& pair, PropertyConstants property)
{
    // Integer division drops the last digit, so effects 1200 to 1209 all belong to property 120,
    // provided they reach the minimum id.
    return pair.effect >= PropertyProxy::MIN_EFFECT_ID && pair.effect / 10 == static_cast<int32_t>(property);
}

}

std::vector<PropertyProxy::EffectPair> PropertyProxy::getSourceEffects(int64_t sourceID, int32_t level, PropertySourceConstants source) const
{
    std::vector<EffectPair> pairs;
    // Passing false makes building and equipment ids refer to the player's own instances. The
    // groups are flattened, as grouping matters only to the value reader.
    for (const auto& group : ReadSource(sourceID, level, source, false))
        for (const auto& pair : group)
            if (pair.effect >= MIN_EFFECT_ID && pair.value != 0)
                pairs.push_back({ static_cast<float>(pair.effect), pair.value });
    return pairs;
}

std::optional<std::vector<PropertyProxy::EffectPair>> PropertyProxy::getSourceAllEffects(int32_t sourceID, int32_t level, PropertySourceConstants source) const
{
    // No value means that level 0 was asked for, while an empty list means that the source grants
    // nothing at its level.
    if (level == 0)
        return std::nullopt;
    return getSourceEffects(sourceID, level, source);
}

float PropertyProxy::getSourceEffectsGDSValue(int32_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID) const
{
    if (effectID == PropertyConstants::NONE || level == 0)
        return 0;
    // Passing true lets a building or equipment value be read by type, without a city or an owned
    // piece.
    const auto groups = ReadSource(sourceID, level, source, true);
    // Buffs and alliance research sum every pair of the property, gems the first of each
    // gem; every other source gives its first.
    const bool sumAll = source == Source::BUFF || source == Source::TITLE || source == Source::ALLIANCE_RESEARCH;
    float sum = 0;
    for (const auto& group : groups) {
        for (const auto& pair : group) {
            if (!Names(pair, effectID))
                continue;
            sum += pair.value;
            // This leaves only the inner loop, so the next group is still read. With groups (5, 3)
            // and (4) for one property, gems give 5 + 4 = 9. A single group (5, 3) gives 8 for a
            // buff and 5 for a building.
            if (!sumAll)
                break;
        }
    }
    return sum;
}

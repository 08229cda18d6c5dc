/*
 * Joins the static row of a research with the row of one of its levels and serves their cells as
 * ready values. Plain numbers are read straight from the rows, while texts and list cells are
 * translated or parsed on first use and kept in mutable optionals. Point is the one place that
 * swaps the rows, and it drops those kept values at the same time. References returned by the text
 * and list getters therefore hold only until the next clearArray.
 */
#include "game/alliance/AllianceResearchVO.h"
#include "content/tables/AllianceTables.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceResearchProxy.h"
#include <exception>
#include <utility>

namespace ZRClient {

namespace {

// A cell that does not read is logged once per record and read as empty.
template <typename T, typename Parse> T Parsed(const AllianceResearchLevelGDS* row, Parse parse, const char* what)
{
    if (!row)
        return {};
    try {
        // Callers store the result, empty or not, so a bad cell is not parsed or logged again
        // until clearArray.
        return parse(*row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchVO: " + std::string(what) + " of research " + std::to_string(row->ID) + " level "
            + std::to_string(row->LEVEL) + ": " + e.what());
    }
    return {};
}

}

AllianceResearchVO::AllianceResearchVO(int32_t researchId, int32_t researchLevel)
    : AllianceResearchVO(researchId, researchLevel, AllianceResearchProxy::FindResearchRow(researchId),
        AllianceResearchProxy::FindLevelRow(researchId, researchLevel))
{
}

// Takes rows the caller has already looked up; either may be null, and the getters then give zeros
// and empty values.
AllianceResearchVO::AllianceResearchVO(
    int32_t researchId, int32_t researchLevel, std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow)
{
    // Point is called directly because id and level still hold their initial 0 here, and setGDS
    // would return early for the pair 0, 0 without taking the rows.
    Point(std::move(research), std::move(levelRow));
    id = researchId;
    level = researchLevel;
}

void AllianceResearchVO::setGDS(int32_t researchId, int32_t researchLevel)
{
    // The comparison is with the stored id and level, which setGDS itself leaves unchanged; Seed
    // is the method that moves them too.
    if (researchId == id && researchLevel == level)
        return;
    Point(AllianceResearchProxy::FindResearchRow(researchId), AllianceResearchProxy::FindLevelRow(researchId, researchLevel));
}

void AllianceResearchVO::setGDS(
    int32_t researchId, int32_t researchLevel, std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow)
{
    if (researchId == id && researchLevel == level)
        return;
    Point(std::move(research), std::move(levelRow));
}

void AllianceResearchVO::Point(std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow)
{
    _researchGDS = std::move(research);
    _researchLevelGDS = std::move(levelRow);
    // Values kept from the former rows would otherwise be served for the new ones.
    clearArray();
}

void AllianceResearchVO::Seed(int32_t researchId, int32_t researchLevel)
{
    // This must come before the two assignments: with id and level already updated, setGDS would
    // see the same pair and keep the old rows.
    setGDS(researchId, researchLevel);
    id = researchId;
    level = researchLevel;
}

void AllianceResearchVO::clearArray()
{
    _name.reset();
    _desc.reset();
    _effect.reset();
    _rewardResource.reset();
    _rewardGold.reset();
    _donationResource.reset();
}

std::string AllianceResearchVO::getIcoPath() const { return AllianceResearchProxy::getIcoPath(_researchGDS ? _researchGDS->ID : 0); }

// Without its row each of these numbers reads 0, so a ScheduleUpperLimit of 0 can also mean that
// the level has no row.
int32_t AllianceResearchVO::Type() const { return _researchGDS ? _researchGDS->TYPE : 0; }
int32_t AllianceResearchVO::MaxLevel() const { return _researchGDS ? _researchGDS->MAX_LEVEL : 0; }
int32_t AllianceResearchVO::ResearchTime() const { return _researchLevelGDS ? _researchLevelGDS->RESEARCH_TIME : 0; }
int32_t AllianceResearchVO::DonationGold() const { return _researchLevelGDS ? _researchLevelGDS->DONATION_GOLD : 0; }
int32_t AllianceResearchVO::ScheduleUpperLimit() const { return _researchLevelGDS ? _researchLevelGDS->SCHEDULE_UPPER_LIMIT : 0; }
int32_t AllianceResearchVO::ScheduleResource() const { return _researchLevelGDS ? _researchLevelGDS->SCHEDULE_RESOURCE : 0; }
int32_t AllianceResearchVO::ScheduleGold() const { return _researchLevelGDS ? _researchLevelGDS->SCHEDULE_GOLD : 0; }

const std::string& AllianceResearchVO::Name() const
{
    // The translated text is kept, empty or not, until clearArray; a later call does not translate
    // again.
    if (!_name)
        _name = _researchGDS ? ZR::Translate(_researchGDS->NAME) : std::string();
    return *_name;
}

const std::string& AllianceResearchVO::Desc() const
{
    // The description's key is the name's key with a suffix: a NAME of "abc" looks up "abc.desc".
    if (!_desc)
        _desc = _researchGDS ? ZR::Translate(_researchGDS->NAME + ".desc") : std::string();
    return *_desc;
}

const std::vector<float>& AllianceResearchVO::Effect() const
{
    if (!_effect) {
        const auto rows = Parsed<EffectList>(_researchLevelGDS.get(), [](const auto& r) { return r.ParseEffects(); }, "EFFECTS");
        const std::vector<float> first = rows.empty() ? std::vector<float> {} : rows.front();
        // Only the first row counts, and it is brought to exactly two elements, so callers may
        // index 0 and 1 unchecked: an empty cell gives {0, 0}, and {7, 1.5, 3} gives {7, 1.5}.
        _effect = std::vector<float> { At(first, 0), At(first, 1) };
    }
    return *_effect;
}

const IntArray& AllianceResearchVO::DonationResource() const
{
    if (!_donationResource) {
        const auto rows = Parsed<IntArrays>(_researchLevelGDS.get(), [](const auto& r) { return r.ParseDonationResource(); }, "DONATION_RESOURCE");
        const IntArray first = rows.empty() ? IntArray {} : rows.front();
        // Padded the same way as the effect: a first row of just {4} becomes {4, 0}, a donation
        // that costs nothing.
        _donationResource = IntArray { At(first, 0), At(first, 1) };
    }
    return *_donationResource;
}

const IntArrays& AllianceResearchVO::RewardResource() const
{
    // Unlike the donation cell, the reward lists keep their parsed shape and may be empty or
    // short, so readers must check both the row and the element.
    if (!_rewardResource)
        _rewardResource = Parsed<IntArrays>(_researchLevelGDS.get(), [](const auto& r) { return r.ParseRewardResource(); }, "REWARD_RESOURCE");
    return *_rewardResource;
}

const IntArrays& AllianceResearchVO::RewardGold() const
{
    if (!_rewardGold)
        _rewardGold = Parsed<IntArrays>(_researchLevelGDS.get(), [](const auto& r) { return r.ParseRewardGold(); }, "REWARD_GOLD");
    return *_rewardGold;
}

bool AllianceResearchVO::isRecommend() const
{
    auto proxy = AllianceResearchProxy::Instance();
    // Without a proxy nothing is recommended; without a research row the type passed is 0.
    return proxy && proxy->isRecommend(id, Type());
}

}

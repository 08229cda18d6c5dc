/*
 * Fills a dialog that lists what an alliance must have before it can open its city or its tower.
 * The mediator takes the building type in OnCreate, has the view hide its rows, then reads the
 * alliance, research and territory proxies and compares each figure with a configured requirement.
 * The view's named setters pick an icon and a row and pass through Fill, which turns that row on.
 * For any other building type the rows stay hidden.
 */
#include "game/war/AllianceTerritoryTutorialView.h"
#include "content/GameConfigGDS.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <exception>

namespace {

// Runs during static initialization and pairs the view type with its mediator. Awake names the
// constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryTutorialView, AllianceTerritoryTutorialViewMediator>();

// A configuration value, or its built-in default when the table's text does not read.
template <typename T>
T Config(T (*read)(), T fallback, std::string_view what)
{
    // An unreadable requirement costs a warning in the log, and the dialog still opens with the
    // fallback. Exceptions not derived from std::exception pass through.
    try {
        return read();
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning("AllianceTerritoryTutorialView: " + std::string(what) + ": " + e.what());
        return fallback;
    }
}

// Without the proxy this is 0, which a positive requirement then shows as unmet.
int32_t ResearchLevels()
{
    auto research = AllianceResearchProxy::Instance();
    return research ? research->getTotalLevels() : 0;
}

std::shared_ptr<ZRClient::AllianceVO> Alliance()
{
    auto alliances = AllianceProxy::Instance();
    return alliances ? alliances->alliance : nullptr;
}

// Repeats the translated prefix on both sides: with a prefix of "Lv.", 12 and 20 give
// "Lv.12/Lv.20".
std::string Levels(int32_t have, int32_t need)
{
    const std::string lv = ZR::Translate("common.lv");
    return lv + std::to_string(have) + "/" + lv + std::to_string(need);
}

// Takes 64-bit values because alliance power needs them; the 32-bit member counts widen on the
// call.
std::string Counts(int64_t have, int64_t need) { return ExtraMethods::FormatWithComma(have) + "/" + ExtraMethods::FormatWithComma(need); }

}

void AllianceTerritoryTutorialView::Awake()
{
    (void)registered;
    // Clear leaves the ticks alone, so they start hidden here and later follow the ok flag that
    // Fill gets for their row.
    for (const auto& tick : sprOKs)
        ViewEvents::SetActive(tick, false);
}

void AllianceTerritoryTutorialView::Clear()
{
    for (const auto& row : conditions)
        ViewEvents::SetActive(row, false);
}

void AllianceTerritoryTutorialView::SetTitle(const std::string& text) { ViewEvents::SetText(lblTitle, text); }

void AllianceTerritoryTutorialView::SetDesc(const std::string& text) { ViewEvents::SetText(lblDesc, text); }

void AllianceTerritoryTutorialView::Fill(size_t index, std::string_view icon, const std::string& text, const std::string& value, bool ok)
{
    // SetAllianceTechLevel passes on a row chosen by its caller, so an index of 3 or more is
    // dropped before it can reach past the arrays.
    if (index >= ROWS)
        return;
    ViewEvents::SetActive(conditions[index], true);
    ViewEvents::SetText(lblDescs[index], text);
    ViewEvents::SetText(lblValues[index], value);
    // A row whose icon is gone still gets its texts and its tick.
    if (auto sprite = icons[index].Get())
        sprite->SetSpriteName(std::string(icon));
    ViewEvents::SetActive(sprOKs[index], ok);
}

void AllianceTerritoryTutorialView::SetAllianceCity(const std::string& text, const std::string& value, bool ok) { Fill(0, "alliance_city", text, value, ok); }

// The caller picks the row because research stands in row 1 for the tower, between the city and
// the gift level, but in row 0 for the city, above power and member count.
void AllianceTerritoryTutorialView::SetAllianceTechLevel(const std::string& text, const std::string& value, bool ok, size_t index)
{
    Fill(index, "alliance_tech", text, value, ok);
}

void AllianceTerritoryTutorialView::SetAlliancePower(const std::string& text, const std::string& value, bool ok) { Fill(1, "alliance_power", text, value, ok); }

void AllianceTerritoryTutorialView::SetAllianceMemberCount(const std::string& text, const std::string& value, bool ok)
{
    Fill(2, "alliance_membercount", text, value, ok);
}

void AllianceTerritoryTutorialView::SetAllianceGift(const std::string& text, const std::string& value, bool ok) { Fill(2, "alliance_gift", text, value, ok); }

void AllianceTerritoryTutorialView::RemapReferences(const engine::ReferenceMap& map)
{
    // The row arrays go through the map element by element. A new reference field needs its own
    // Remap call here, or it keeps pointing at what it referred to before.
    ZRContent::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblDesc);
    for (size_t i = 0; i < ROWS; ++i) {
        map.Remap(conditions[i]);
        map.Remap(lblDescs[i]);
        map.Remap(lblValues[i]);
        map.Remap(icons[i]);
        map.Remap(sprOKs[i]);
    }
}

void AllianceTerritoryTutorialViewMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing when data is empty or holds
    // another type. The match is exact, so even an int64_t ends up as type 0.
    const auto* type = std::any_cast<int32_t>(&data);
    m_buildingType = type ? *type : 0;
    // This is the mediator's inherited title; the view's own label is set later by ShowTower or
    // ShowCity.
    SetTitle("");
    auto view = m_view.Get();
    if (!view || view->IsDestroyed())
        return;
    // Has to come before the Show methods, since Fill turns rows on and never off.
    view->Clear();
    if (m_buildingType == ZRClient::AllianceBuildingVO::TOWER)
        ShowTower(*view);
    else if (m_buildingType == ZRClient::AllianceBuildingVO::CITY)
        ShowCity(*view);
}

void AllianceTerritoryTutorialViewMediator::ShowTower(AllianceTerritoryTutorialView& view) const
{
    using ZRClient::AllianceBuildingVO;
    const std::string name = AllianceBuildingVO::GetBuildingNameByTypeId(AllianceBuildingVO::TOWER);
    view.SetTitle(name);
    view.SetDesc(ZR::Translate("common.openalliancecity.tip", { { "typename", name } }));
    auto territory = AllianceTerritoryProxy::Instance();
    // Passing TOWER makes this ask for an open territory with a placed and finished city. With
    // CITY the city test would be skipped and an open territory would be enough.
    const bool cityDone = territory && territory->territory.HasBeenBuildCity(AllianceBuildingVO::TOWER);
    view.SetAllianceCity(AllianceBuildingVO::GetBuildingNameByTypeId(AllianceBuildingVO::CITY), ZR::Translate("common.alliancecity.finished"), cityDone);
    const auto alliance = Alliance();
    const int32_t gift = alliance ? alliance->allianceGiftLevel() : 0;
    const int32_t giftNeed = Config(&AllianceTerritoryProxy::alliance_tower_limit_level, 5, "the tower's gift level");
    // The comparison includes the limit: gift level 5 meets a need of 5, level 4 does not.
    view.SetAllianceGift(ZR::Translate("dialogs.alliancegift.title"), "Lv." + std::to_string(gift) + "/Lv." + std::to_string(giftNeed), gift >= giftNeed);
    const int32_t levels = ResearchLevels();
    const int32_t levelsNeed = Config(&GameConfigGDS::req_alliance_tower_tech_level, 20, "the tower's research level");
    view.SetAllianceTechLevel(ZR::Translate("common.alliancetechlevel"), Levels(levels, levelsNeed), levels >= levelsNeed, 1);
}

void AllianceTerritoryTutorialViewMediator::ShowCity(AllianceTerritoryTutorialView& view) const
{
    using ZRClient::AllianceBuildingVO;
    const int32_t levels = ResearchLevels();
    const int32_t levelsNeed = Config(&GameConfigGDS::req_alliance_tech_level, 20, "the city's research level");
    view.SetAllianceTechLevel(ZR::Translate("common.alliancetechlevel"), Levels(levels, levelsNeed), levels >= levelsNeed, 0);
    const auto alliance = Alliance();
    const int64_t power = alliance ? alliance->Power : 0;
    // Config deduces one T from the reader and the fallback, so both types must agree; a plain
    // 10000000 would be an int and would not compile beside a 64-bit reader.
    const int64_t powerNeed = Config(&GameConfigGDS::req_alliance_power, int64_t { 10000000 }, "the city's power");
    view.SetAlliancePower(ZR::Translate("common.alliancepower"), Counts(power, powerNeed), power >= powerNeed);
    const int32_t members = alliance ? alliance->MemberCount : 0;
    const int32_t membersNeed = Config(&GameConfigGDS::req_alliance_member_count, 60, "the city's member count");
    view.SetAllianceMemberCount(ZR::Translate("common.alliancemembercount"), Counts(members, membersNeed), members >= membersNeed);
    const std::string name = AllianceBuildingVO::GetBuildingNameByTypeId(AllianceBuildingVO::CITY);
    view.SetTitle(name);
    view.SetDesc(ZR::Translate("common.openalliancecity.tip", { { "typename", name } }));
}

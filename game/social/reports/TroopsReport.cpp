/*
 * Fills one side's troop details in a report and sizes the panel to fit. SetData clears the lines
 * left from an earlier report, then picks a layout: a plain grid when the troop map has exactly
 * one entry, otherwise a stack of blocks, one per player with troops. Both layouts add up a height
 * that finally sets the body background and border.
 */
#include "game/social/reports/TroopsReport.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/social/reports/AllianceReportTroopItem.h"
#include "game/social/reports/ReportPanelParts.h"
#include "game/social/reports/ReportTroopItem.h"
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr const char* TITLE = "dialogs.report.troopdetails.title";

// Heights are summed in 64 bits and limited here, so a sum of 3000000000 becomes 2147483647
// instead of wrapping.
int Clamp32(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}

void TroopsReport::Awake()
{
    if (auto title = lblTitle.Get())
        title->SetText(ZR::Translate(TITLE));
}

void TroopsReport::SetData(const ZRClient::ReportContent& report, bool isAttacker)
{
    if (auto title = lblTitle.Get())
        title->SetText(ZR::Translate(TITLE));
    troopDic = report.GetReportTroops(isAttacker);
    const auto& ids = report.GetPlayerIds(isAttacker);
    const auto names = report.GetPlayerNames(isAttacker);
    int64_t height = 0;
    auto lines = grid.Get();
    // Both containers are cleared whichever layout follows, because the previous report may have
    // used the other one.
    ReportPanelParts::ClearLines(lines ? lines->Object() : nullptr);
    ReportPanelParts::ClearLines(rallys.Get().get());
    auto noTroop = lblNoTroop.Get();
    // An empty map takes the other branch too; no block is placed, height stays 0 and the body is
    // just BODY_MARGIN high.
    if (troopDic.size() == 1) {
        if (auto r = rallys.Get())
            r->SetActive(false);
        if (lines)
            lines->ObjectPtr()->SetActive(true);
        // The entry is looked up by the first player id, so a map keyed by a different id counts
        // as no troops.
        auto it = ids.empty() ? troopDic.end() : troopDic.find(ids.front());
        const std::vector<ZRClient::ReportTroop> none;
        const auto& troops = it != troopDic.end() ? it->second : none;
        for (const auto& troop : troops)
            if (auto line = ReportPanelParts::AddLine(itemTemplate, lines))
                line->SetData(troop);
        int64_t count = static_cast<int64_t>(troops.size());
        if (noTroop) {
            noTroop->ObjectPtr()->SetActive(troops.empty());
            if (troops.empty())
                noTroop->SetText(ZR::Translate("common.nodefensetroops"));
        }
        // The notice takes the room of one line, so an empty side is as high as one with a single
        // troop.
        if (troops.empty())
            count = 1;
        if (lines)
            lines->Reposition();
        height = count * (lines ? static_cast<int>(lines->CellHeight) : 0);
    } else {
        if (noTroop)
            noTroop->ObjectPtr()->SetActive(false);
        if (lines)
            lines->ObjectPtr()->SetActive(false);
        auto container = rallys.Get();
        if (container)
            container->SetActive(true);
        auto tmpl = allianceTemplate.Get();
        std::vector<int32_t> placed;
        for (size_t i = 0; i < ids.size(); ++i) {
            const int32_t id = ids[i];
            auto it = troopDic.find(id);
            // Players without troops get no block, and an id listed twice gets only one.
            if (it == troopDic.end() || it->second.empty() || std::find(placed.begin(), placed.end(), id) != placed.end())
                continue;
            if (!tmpl || !container)
                break;
            placed.push_back(id);
            auto o = engine::SceneObject::Instantiate(*tmpl->ObjectPtr(), container);
            o->SetActive(true);
            auto block = o->GetComponent<AllianceReportTroopItem>();
            if (!block)
                continue;
            // Names pair with ids by position, skipped players included, so the index is i and not
            // the number of blocks placed.
            block->setData(i < names.size() ? names[i] : ZR::OutsideText(), isRed, it->second);
            // The block is placed before its own height is added: blocks of 100 and 150 sit at 0
            // and -100, and height ends at 250.
            o->SetLocalPosition({ 0, -static_cast<float>(height), 0 });
            o->SetLocalScale({ 1, 1, 1 });
            height += block->ItemHeight();
        }
    }
    const int body = Clamp32(height + BODY_MARGIN);
    if (auto b = bodyBg.Get())
        b->SetHeight(body);
    // The border copies the height the background reports after resizing, and uses the computed
    // one only when there is no background.
    if (auto b = border.Get())
        b->SetHeight(bodyBg.Get() ? bodyBg.Get()->Height() : body);
}

void TroopsReport::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(allianceTemplate);
    map.Remap(itemTemplate);
    map.Remap(grid);
    map.Remap(rallys);
    map.Remap(bodyBg);
    map.Remap(border);
    map.Remap(lblNoTroop);
}

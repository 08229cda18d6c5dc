/*
 * Shows the bonuses of a battle side or of a scout report. Both SetData forms fetch the list,
 * rebuild the lines and then size the body and border to them. The battle form first places the
 * block under the troop block, so that block must already have its position and border height; the
 * scout form instead measures its own height at the end.
 */
#include "game/social/reports/BonusReport.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/social/reports/ReportBonusItem.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportPanelParts.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TroopsReport.h"
#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* TITLE = "dialogs.report.bonusdetails.title";
// The title's background reaches past the text.
constexpr int TITLE_BG_EXTRA = 73;

}

void BonusReport::Awake()
{
    auto title = lblTitle.Get();
    if (!title)
        return;
    title->SetText(ZR::Translate(TITLE));
    // The width is read after the text is set, so the background fits the translated title.
    if (auto bg = lblTitleBg.Get())
        bg->SetWidth(title->Width() + TITLE_BG_EXTRA);
}

void BonusReport::SetData(const ZRClient::ReportContent& report, bool isAttacker, const TroopsReport& troopsItem)
{
    if (auto self = ObjectPtr(); self && troopsItem.ObjectPtr()) {
        const auto at = self->LocalPosition();
        auto frame = troopsItem.border.Get();
        // Y falls going down the report: a troop block at -100 with a border 300 high puts this
        // one at -100 - 300 - 10 = -410. Without a border sprite only the gap is subtracted.
        const float y = troopsItem.ObjectPtr()->LocalPosition().y - static_cast<float>(frame ? frame->Height() : 0) - GAP;
        self->SetLocalPosition({ at.x, y, at.z });
    }
    list = report.GetReportBonus(isAttacker);
    AddLines();
    Layout();
}

void BonusReport::SetData(const ZRClient::ScoutContent& report)
{
    if (auto title = lblTitle.Get())
        title->SetText(ZR::Translate(TITLE));
    list = report.GetScoutBonus();
    AddLines();
    Layout();
    // Must follow Layout, which gives the border its new height.
    if (auto frame = border.Get())
        itemHeight = static_cast<float>(frame->Height());
}

void BonusReport::AddLines()
{
    auto grid = content.Get();
    // Old lines go first, so a second SetData does not stack its lines on the earlier ones.
    ReportPanelParts::ClearLines(grid ? grid->Object() : nullptr);
    for (const auto& bonus : list)
        if (auto line = ReportPanelParts::AddLine(bonusItem, grid))
            line->SetData(bonus.BonusName, bonus.displayArrow, bonus.bonusValue, bonus.isValue);
    if (grid)
        grid->Reposition();
}

void BonusReport::Layout()
{
    const int64_t n = static_cast<int64_t>(list.size());
    int body = EMPTY_BODY;
    if (auto none = lblNoBonus.Get()) {
        none->ObjectPtr()->SetActive(n == 0);
        if (n == 0)
            none->SetText(ZR::Translate("common.nobonus"));
    }
    // Three bonuses give 3 * 50 + 80 = 230, while an empty list keeps EMPTY_BODY, 130. The 64-bit
    // product is capped before it is narrowed to int.
    if (n > 0)
        body = static_cast<int>(std::min<int64_t>(n * LINE_HEIGHT + BODY_MARGIN, INT32_MAX));
    auto bg = bodyBg.Get();
    if (bg)
        bg->SetHeight(body);
    // The border follows the height the body sprite reports back, or the computed one when there
    // is no such sprite.
    if (auto frame = border.Get())
        frame->SetHeight(bg ? bg->Height() : body);
}

float BonusReport::bottom() const
{
    auto self = ObjectPtr();
    // After the battle form alone itemHeight is still 0, and this is simply the block's own y.
    return (self ? self->LocalPosition().y : 0.0f) - itemHeight;
}

void BonusReport::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblTitleBg);
    map.Remap(lblNoBonus);
    map.Remap(border);
    map.Remap(content);
    map.Remap(bodyBg);
    map.Remap(bonusItem);
}

/*
 * Shows the details of one throne title: its holder, the time left and the effects it gives. Show
 * stores where the panel was opened from and makes it visible; SetData then fills it, and has to
 * come second because the player button depends on that source. A timer keeps the remaining time
 * current, and Hide closes the panel and runs the caller's callback once.
 */
#include "game/war/ThroneKingBuff.h"
#include "content/tables/PropertyConstants.h"
#include "core/records/ZRGameVO.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <utility>

namespace {

// Skips labels that are unset or gone, so a layout may leave some out.
void Write(const engine::Weak<engine::UILabel>& label, std::string text)
{
    if (auto l = label.Get())
        l->SetText(std::move(text));
}

}

const engine::MethodTable& ThroneKingBuff::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ThroneKingBuff>(Component::Methods(),
        { { "Hide", &ThroneKingBuff::Hide }, { "UpdateTime", &ThroneKingBuff::UpdateTime }, { "OnClickPlayerInfo", &ThroneKingBuff::OnClickPlayerInfo } });
    return t;
}

void ThroneKingBuff::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblPlayerName);
    map.Remap(lblLeftTime);
    map.Remap(lblPlayerLabel);
    map.Remap(title);
    map.Remap(btnPlayerinfo);
    // The label lists hold references as well, so each entry is remapped; otherwise a clone would
    // write its effects into the original's labels.
    for (auto* list : { &lblBuffTitles, &lblBuffTitleValues })
        for (auto& label : *list)
            map.Remap(label);
}

void ThroneKingBuff::Show(int32_t source)
{
    from = source;
    if (auto o = Object())
        o->SetActive(true);
}

// Writes one effect per pair of labels and returns how many lines it filled. Titles and values are
// matched by index, so both lists must be in the same order.
size_t ThroneKingBuff::SetEffectLines(const ZRClient::ThroneTitleVO& title, const std::vector<engine::Weak<engine::UILabel>>& titles,
    const std::vector<engine::Weak<engine::UILabel>>& values, bool fullMapView)
{
    // Clears every label first, as a title with fewer effects than the last would otherwise leave
    // old lines standing.
    for (const auto* list : { &titles, &values })
        for (const auto& label : *list)
            Write(label, "");
    // With 6 titles and 5 values only 5 lines are used, which keeps both indexes in range; further
    // effects are dropped.
    const size_t lines = std::min(titles.size(), values.size());
    size_t line = 0;
    for (const auto& [effect, value] : title.buff()) {
        const auto property = PropertyProxy::GetProperyEnum(effect);
        // Skipped without using up a line, so the next effect closes the gap.
        if (property == PropertyConstants::TITLE_BONUS)
            continue;
        if (line >= lines)
            break;
        Write(titles[line], Utils::getPropertyName(static_cast<int32_t>(property)));
        // The plus is added by hand, while a minus comes with the number: 5 gives +5%, 0 gives +0%
        // and -5 gives -5%.
        std::string text = (value >= 0 ? "+" : "") + std::to_string(value) + "%";
        if (fullMapView && property == PropertyConstants::FULL_MAP_VIEW)
            text = "100%";
        Write(values[line], std::move(text));
        ++line;
    }
    return line;
}

void ThroneKingBuff::SetData(const ZRClient::ThroneTitleVO& record, std::function<void()> callBack)
{
    // Replaces a callback still waiting from an earlier call, which is then never run.
    m_callBack = std::move(callBack);
    vo = record;
    Write(lblTitle, ZR::Translate("common.thronetitledetail"));
    if (auto badge = title.Get())
        badge->SetThroneTitle(vo.titleType);
    Write(lblPlayerName, vo.playerName.Markup());
    Write(lblPlayerLabel, ZR::Translate("common.userinfo"));
    if (auto button = btnPlayerinfo.Get()) {
        // The button needs a holder, the king page as source, and the player's own kingdom as the
        // one on view.
        const bool shown = vo.playerId > 0 && from == FROM_KING_PAGE && ZRGameVO::kid == ZRGameVO::CurrentKid;
        if (auto o = button->Object())
            o->SetActive(shown);
        button->SetIsEnabled(shown);
    }
    // Stops the timer of the record shown before, so repeated calls don't stack timers.
    if (IsInvoking("UpdateTime"))
        CancelInvoke("UpdateTime");
    // Writes the time at once, since the first tick comes a second later.
    UpdateTime();
    if (vo.playerId >= 1 && vo.LeftTime() >= 1)
        InvokeRepeating("UpdateTime", 1, 1);
    SetEffectLines(vo, lblBuffTitles, lblBuffTitleValues, true);
}

void ThroneKingBuff::UpdateTime()
{
    const int64_t left = vo.LeftTime();
    if (vo.playerId < 1 || left < 1) {
        Write(lblLeftTime, "");
        if (IsInvoking("UpdateTime"))
            CancelInvoke("UpdateTime");
        return;
    }
    Write(lblLeftTime, ZR::Translate("common.ending") + ": " + Formatter::FormatTime(left, false));
}

// The callback is taken out before it's called, so a second Hide doesn't repeat it, and one that
// it sets through SetData isn't lost.
void ThroneKingBuff::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
    if (auto callBack = std::exchange(m_callBack, nullptr))
        callBack();
}

void ThroneKingBuff::OnClickPlayerInfo()
{
    if (vo.playerId <= 0)
        return;
    // Copied before Hide, whose callback may put another record into vo.
    const int32_t player = vo.playerId;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide("playerinfoview_dialog");
    Hide();
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(player);
}

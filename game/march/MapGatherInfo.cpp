/*
 * Fills the gathering page from a copied record and then counts it down once a second. UpdateData
 * writes the labels, the bar, the troop panel and the help text, and starts the repeating
 * updateTime, which refreshes just the progress, the time and the bar. The two share vo:
 * UpdateData sets it, and updateTime empties it when the time runs out and hides the dialog, so an
 * empty vo means there is nothing left to refresh. The repeating call goes by the name listed in
 * Methods and is cancelled before each restart and on destroy.
 */
#include "game/march/MapGatherInfo.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/BuffText.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/march/MapGatherInfoMediator.h"
#include "game/march/MapTroopInfoContent.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

// Initialised at namespace scope, so the page is paired with its mediator without an explicit
// call. The mention in Awake counts as its use.
const bool registered = ZR::MVC::RegisterAttribute::Register<MapGatherInfo, MapGatherInfoMediator>();

using ViewEvents::SetText;

std::string Caption(std::string_view key) { return ZR::Translate(key) + ": "; }

// A whole below 1 gives 0 instead of a division by zero. The division is done in double, so 250 of
// 1000 gives 0.25; the result is not capped at 1.
float Share(int64_t part, int64_t whole) { return whole >= 1 ? static_cast<float>(double(part) / double(whole)) : 0.f; }

}

const engine::MethodTable& MapGatherInfo::Methods() const
{
    // Built once, on the first call, and based on the parent's table so that the inherited methods
    // stay listed.
    static const engine::MethodTable t = engine::MethodTable::Of<MapGatherInfo>(
        ZRContent::Methods(), { { std::string(UPDATE_TIME), &MapGatherInfo::updateTime }, { "OnHelp", &MapGatherInfo::OnHelp } });
    return t;
}

void MapGatherInfo::RemapReferences(const engine::ReferenceMap& map)
{
    // The base maps its own references first. Each engine::Weak field of this class has its line
    // below, and a new one needs its own or it is left unmapped.
    ZRContent::RemapReferences(map);
    map.Remap(lblLoadTitle);
    map.Remap(lblLoad);
    map.Remap(icoRes);
    map.Remap(lblSpeedTitle);
    map.Remap(lblSpeed);
    map.Remap(lblBuff);
    map.Remap(lblProgressTitle);
    map.Remap(lblProgress);
    map.Remap(lblTime);
    map.Remap(progressBar);
    map.Remap(troopInfo);
    map.Remap(btnHelp);
    map.Remap(helpContent);
}

void MapGatherInfo::Awake()
{
    (void)registered;
    ViewEvents::SetActive(helpContent, false);
}

void MapGatherInfo::OnDestroy()
{
    // Cancelled before the base is torn down, so the countdown does not outlast the page.
    CancelInvoke(std::string(UPDATE_TIME));
    ZRContent::OnDestroy();
}

void MapGatherInfo::UpdateData(const ZRView::MapGatherVO& record, const std::string& title, int32_t playerId)
{
    // The page keeps its own copy, as the countdown goes on reading it after the caller's record
    // may be gone.
    vo = record;
    const auto& r = *vo;
    SetText(lblLoadTitle, Caption("common.loadtotal"));
    if (auto ico = icoRes.Get())
        ico->SetSpriteName(r.resSpriteName);
    SetText(lblLoad, ExtraMethods::FormatWithComma(r.res_amount_total) + "/" + ExtraMethods::FormatWithComma(r.total));
    SetText(lblSpeedTitle, Caption("effect.resource_gethering_speed"));
    SetText(lblSpeed, ExtraMethods::FormatWithComma(r.speed) + "/h");
    Utils::FormatBuffText(static_cast<float>(r.buff), lblBuff.Get().get(), "");
    SetText(lblProgressTitle, Caption("common.progress"));
    const int32_t got = r.haveGethed();
    SetText(lblProgress, ExtraMethods::FormatWithComma(got) + "/" + ExtraMethods::FormatWithComma(r.res_amount_total));
    SetText(lblTime, Formatter::FormatTime(r.leftTime(), false));
    if (auto bar = progressBar.Get())
        bar->SetValue(r.load >= 1 ? Share(got, r.res_amount_total) : 0.f);

    ZR::OutsideText dragonName;
    auto me = PlayerProxy::Instance();
    // A negative dragon_type skips the lookup. On another player's cell the name stays empty,
    // while the panel still gets the dragon's type and level.
    if (r.dragon_type >= 0 && me && me->playerVO && playerId == me->playerId()) {
        auto dragons = DragonProxy::Instance();
        if (auto dragon = dragons ? dragons->getDragonVOByType(r.dragon_type) : nullptr)
            dragonName = dragon->name();
    }
    if (auto panel = troopInfo.Get())
        panel->setData(r.troops, ZR::Translate("common.totaltroops"), ExtraMethods::FormatWithComma(r.totalTroops), r.dragon_type, r.dragon_level,
            dragonName);

    // UpdateData runs again on each map update, so the earlier repeat is stopped before a new one
    // may start.
    CancelInvoke(std::string(UPDATE_TIME));
    // Run at once, since a record already at its end empties vo and hides the dialog here; the
    // timer then does not start. r refers into vo and must not be used after this call.
    updateTime();
    if (vo)
        InvokeRepeating(std::string(UPDATE_TIME), 1, 1);

    if (auto help = helpContent.Get()) {
        // The callback is handed to the panel itself, so a strong pointer to the panel in it could
        // keep the panel alive through its own callback. It does not capture the page either.
        const engine::Weak<UIHelpContent> panel = help;
        const engine::Weak<engine::UIButton> button = btnHelp;
        help->SetAttr(title, ZR::Translate("common.gathering.tip"),
            [panel, button] {
                ViewEvents::SetActive(button, true);
                if (auto p = panel.Get())
                    p->Hide();
            },
            true);
    }
}

void MapGatherInfo::updateTime()
{
    if (!vo)
        return;
    const auto& r = *vo;
    const int32_t left = r.leftTime();
    // With 1 second left the page still updates; at 0 it closes. The timer is cancelled and vo
    // emptied before the hiding, so a further call returns at the check above.
    if (left < 1) {
        CancelInvoke(std::string(UPDATE_TIME));
        vo.reset();
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::MAP_GAHTER_INFO));
        return;
    }
    const int32_t got = r.haveGethed();
    SetText(lblProgress, std::to_string(got) + "/" + std::to_string(r.res_amount_total));
    SetText(lblTime, Formatter::FormatTime(left, false));
    if (auto bar = progressBar.Get())
        bar->SetValue(r.totalRes() >= 1 ? Share(got, r.res_amount_total) : 0.f);
}

// The button stays hidden while the help is open; the callback set in UpdateData shows it again
// and hides the panel.
void MapGatherInfo::OnHelp()
{
    ViewEvents::SetActive(btnHelp, false);
    if (auto help = helpContent.Get())
        help->Show();
}

/*
 * Shows the throne castle's state text and countdown from the throne record. Show chooses between
 * the bare state without a record, the peace or not launched look, and the battle look. PEACE_TICK
 * counts down to the next battle and hands over to OCCUPY_TICK, which counts the holding time.
 * Both countdowns write to lblDesc and lblTime, so a change of look has to cancel the tick of the
 * look it leaves.
 */
#include "game/map/MapKingCastleObj.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/render/Renderer.h"
#include "game/map/MapCellVO.h"
#include "game/war/ThroneVO.h"
#include "ui/widgets/ViewEvents.h"

MapKingCastleObj::MapKingCastleObj()
    : MapThroneObj({ NAME, PICTURE, "Effects/Safety/map_king_safety", { -20, 2, 42 }, { 700, 1, 700 } })
{
}

void MapKingCastleObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    ViewEvents::SetActive(tile, true);
    ViewEvents::SetActive(tip, true);
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
    } else if (throne->IsPeace() || throne->IsNotLaunched()) {
        // The holding countdown of a battle shown before would write over the peace text.
        CancelInvoke(OCCUPY_TICK);
        ViewEvents::SetActive(peace, true);
        ViewEvents::SetActive(safeMask, true);
        // Overrides the tip switched on above. The peace tick is cancelled because its next run
        // would replace the "coming soon" text.
        if (throne->IsNotLaunched()) {
            ViewEvents::SetActive(tip, false);
            ViewEvents::SetText(lblDesc, ZR::Translate("common.comingsoon"));
            ViewEvents::SetText(lblTime, {});
            CancelInvoke(PEACE_TICK);
        } else if (!IsInvoking(PEACE_TICK)) {
            // Started only when not yet running, so showing the same cell again does not restart
            // the countdown. The delay of 0 fills the text without waiting a full interval.
            InvokeRepeating(PEACE_TICK, 0, TICK_SECONDS);
        }
    } else {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
    }
    ShowKing();
    ViewEvents::SetActive(kingSafetyEffect, true);
}

void MapKingCastleObj::UpdatePeaceTime()
{
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
        return;
    }
    const int64_t left = throne->nextBattleTime();
    if (left > 0) {
        ViewEvents::SetText(lblDesc, ZR::Translate(throne->IsPrepare() ? "common.thronepreparestate" : "common.throneclosestate"));
        ViewEvents::SetText(lblTime, Formatter::FormatTime(left, false));
        return;
    }
    // When the time is up the castle changes to the battle look by itself, without waiting for a
    // new record. UpdateBattleStatus starts the holding countdown and the peace tick then ends.
    ViewEvents::SetText(lblTime, {});
    UpdateBattleStatus();
    CancelInvoke(PEACE_TICK);
}

void MapKingCastleObj::UpdateBattleStatus()
{
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
        return;
    }
    ViewEvents::SetActive(peace, true);
    // A battle due by the clock keeps the mask while the record still says peace.
    ViewEvents::SetActive(safeMask, throne->IsPeace());
    if (!IsInvoking(OCCUPY_TICK))
        InvokeRepeating(OCCUPY_TICK, 0, TICK_SECONDS);
}

void MapKingCastleObj::UpdateOccupyTime()
{
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
        return;
    }
    ViewEvents::SetText(lblDesc, ZR::Translate("common.throneopenstate"));
    const int64_t left = throne->occupyTime();
    if (left > 0) {
        // While time remains, a throne nobody holds shows the "no king" text in place of the
        // countdown.
        const bool held = (throne->king && throne->king->playerId > 0) || vo->IsOccupy();
        ViewEvents::SetText(lblTime, held ? Formatter::FormatTime(left, false) : ZR::Translate("common.nokingoccupy"));
        return;
    }
    ViewEvents::SetText(lblTime, {});
    CancelInvoke(OCCUPY_TICK);
}

void MapKingCastleObj::ShowBareState()
{
    // The ticks also end up here when the record has gone, so they must stop before the text is
    // set.
    StopCountdowns();
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetText(lblDesc, ZR::Translate("common.throneopenstate"));
    ViewEvents::SetText(lblTime, {});
}

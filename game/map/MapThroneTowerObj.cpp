/*
 * Drives a guard tower's label and mask from the cell's throne record. Show picks one of three
 * looks: bare without a record, peace with the mask on, or battle with it off. Peace and battle
 * each have a repeating tick, and the peace tick itself passes over to battle when its time runs
 * out.
 */
#include "game/map/MapThroneTowerObj.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapPictures.h"
#include "game/war/ThroneVO.h"
#include "ui/widgets/ViewEvents.h"

MapThroneTowerObj::MapThroneTowerObj()
    : MapThroneObj({ "thronetower", PICTURE, MapPictures::SAFETY_TEXTURE, { 4.4f, 2, 70 }, { 256, 1, 256 } })
{
}

void MapThroneTowerObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    ViewEvents::SetActive(tile, true);
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
    } else if (throne->IsPeace()) {
        // The holding countdown of a battle shown before would write over the peace text.
        CancelInvoke(OCCUPY_TICK);
        ViewEvents::SetActive(peace, true);
        ViewEvents::SetActive(safeMask, true);
        UpdatePeaceTime();
        // Cancelled first, so showing the tower again starts the tick afresh instead of adding a
        // second one.
        CancelInvoke(PEACE_TICK);
        InvokeRepeating(PEACE_TICK, 0, TICK_SECONDS);
    } else {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
    }
    ShowKing();
}

void MapThroneTowerObj::UpdatePeaceTime()
{
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
        return;
    }
    const int64_t left = throne->nextBattleTime();
    // A value of 1 is still shown as time left; 0 or less ends the peace, and the battle status
    // takes the mask off.
    if (left < 1) {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
        return;
    }
    ViewEvents::SetText(lblTime, ZR::Translate("common.throneclosestate") + "\n" + Formatter::FormatTime(left, false));
}

void MapThroneTowerObj::UpdateBattleStatus()
{
    if (!Throne()) {
        ShowBareState();
        return;
    }
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    // This is reached both from Show and from the peace tick, so a running tick is replaced. With
    // a delay of 0, UpdateOccupyTime soon writes the battle text over the peace text.
    CancelInvoke(OCCUPY_TICK);
    InvokeRepeating(OCCUPY_TICK, 0, TICK_SECONDS);
}

void MapThroneTowerObj::UpdateOccupyTime()
{
    auto throne = Throne();
    if (!throne) {
        ShowBareState();
        return;
    }
    const int64_t left = throne->occupyTime();
    // With nothing left to count, the open state stands alone on the label and the tick ends
    // itself.
    if (left < 1) {
        ViewEvents::SetText(lblTime, ZR::Translate("common.throneopenstate"));
        CancelInvoke(OCCUPY_TICK);
        return;
    }
    ViewEvents::SetText(lblTime, ZR::Translate("common.throneopenstate") + "\n" + ZR::Translate("common.occupythronetime") + ": "
        + Formatter::FormatTime(left, false));
}

void MapThroneTowerObj::ShowBareState()
{
    // Both ticks stop, so a record that disappears between two ticks ends the countdown and this
    // text is not written over.
    StopCountdowns();
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetText(lblTime, ZR::Translate("common.throneopenstate"));
}

void MapThroneTowerObj::Hide()
{
    // Only this tower lets go of the picture: the map's texture cache shares it with every
    // other tower, so its pixels stay.
    if (auto renderer = tile.Get())
        if (auto material = renderer->Material(); material && material->MainTexture())
            material->SetMainTexture(nullptr);
    // Comes after the texture is let go, because the base class hands the object back to the
    // cache.
    MapThroneObj::Hide();
}

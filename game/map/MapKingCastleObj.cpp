#include "game/map/MapKingCastleObj.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/render/Material.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapPictures.h"
#include "game/map/MapThroneParts.h"
#include "game/war/ThroneVO.h"

namespace {

constexpr std::string_view SAFETY_TEXTURE = "Effects/Safety/map_king_safety";
constexpr engine::Vector3 SAFETY_POSITION { -20, 2, 42 };
constexpr engine::Vector3 SAFETY_SCALE { 700, 1, 700 };
const std::string& PEACE_TICK = MapThroneParts::PEACE_TICK;
const std::string& OCCUPY_TICK = MapThroneParts::OCCUPY_TICK;
constexpr float TICK = MapThroneParts::TICK_SECONDS;

}

const engine::MethodTable& MapKingCastleObj::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MapKingCastleObj>(MapRenderObj::Methods(), {
        { PEACE_TICK, &MapKingCastleObj::UpdatePeaceTime },
        { OCCUPY_TICK, &MapKingCastleObj::UpdateOccupyTime },
    });
    return t;
}

void MapKingCastleObj::Awake() { ViewEvents::SetActive(tile, false); }

void MapKingCastleObj::Layout() { ShowSafetyMask(safeMask, SAFETY_TEXTURE, SAFETY_POSITION, SAFETY_SCALE); }

void MapKingCastleObj::DisplayName()
{
    MapRenderObj::DisplayName();
    if (auto* o = Object())
        o->SetName(std::string(NAME));
}

void MapKingCastleObj::DisplayTexture()
{
    if (auto picture = tile.Get())
        SetMapTexture(*picture, PICTURE);
}

void MapKingCastleObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    ViewEvents::SetActive(tile, true);
    ViewEvents::SetActive(tip, true);
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
    } else if (throne->IsPeace() || throne->IsNotLaunched()) {
        // The holding countdown of a battle shown before would write over the peace text.
        CancelInvoke(OCCUPY_TICK);
        ViewEvents::SetActive(peace, true);
        ViewEvents::SetActive(safeMask, true);
        if (throne->IsNotLaunched()) {
            ViewEvents::SetActive(tip, false);
            ViewEvents::SetText(lblDesc, ZR::Translate("common.comingsoon"));
            ViewEvents::SetText(lblTime, {});
            CancelInvoke(PEACE_TICK);
        } else if (!IsInvoking(PEACE_TICK)) {
            InvokeRepeating(PEACE_TICK, 0, TICK);
        }
    } else {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
    }
    MapThroneParts::ShowKing(throne ? throne->king : nullptr, lblKingName, badge);
    ViewEvents::SetActive(kingSafetyEffect, true);
}

void MapKingCastleObj::UpdatePeaceTime()
{
    auto throne = vo ? vo->throne : nullptr;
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
    ViewEvents::SetText(lblTime, {});
    UpdateBattleStatus();
    CancelInvoke(PEACE_TICK);
}

void MapKingCastleObj::UpdateBattleStatus()
{
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
        return;
    }
    ViewEvents::SetActive(peace, true);
    // A battle due by the clock keeps the mask while the record still says peace.
    ViewEvents::SetActive(safeMask, throne->IsPeace());
    if (!IsInvoking(OCCUPY_TICK))
        InvokeRepeating(OCCUPY_TICK, 0, TICK);
}

void MapKingCastleObj::UpdateOccupyTime()
{
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
        return;
    }
    ViewEvents::SetText(lblDesc, ZR::Translate("common.throneopenstate"));
    const int64_t left = throne->occupyTime();
    if (left > 0) {
        const bool held = (throne->king && throne->king->playerId > 0) || vo->IsOccupy();
        ViewEvents::SetText(lblTime, held ? Formatter::FormatTime(left, false) : ZR::Translate("common.nokingoccupy"));
        return;
    }
    ViewEvents::SetText(lblTime, {});
    CancelInvoke(OCCUPY_TICK);
}

void MapKingCastleObj::ShowBareState()
{
    CancelInvoke(PEACE_TICK);
    CancelInvoke(OCCUPY_TICK);
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetText(lblDesc, ZR::Translate("common.throneopenstate"));
    ViewEvents::SetText(lblTime, {});
}

void MapKingCastleObj::Hide()
{
    MapRenderObj::Hide();
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetActive(badge, false);
    CancelInvoke(PEACE_TICK);
    CancelInvoke(OCCUPY_TICK);
    MapCache::Instance().DeSpawn(Object());
}

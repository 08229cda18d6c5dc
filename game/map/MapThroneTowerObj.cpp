#include "game/map/MapThroneTowerObj.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/render/Material.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapPictures.h"
#include "game/map/MapThroneParts.h"
#include "game/war/ThroneVO.h"

namespace {

constexpr std::string_view NAME = "thronetower";
constexpr engine::Vector3 SAFETY_POSITION { 4.4f, 2, 70 };
constexpr engine::Vector3 SAFETY_SCALE { 256, 1, 256 };
const std::string& PEACE_TICK = MapThroneParts::PEACE_TICK;
const std::string& OCCUPY_TICK = MapThroneParts::OCCUPY_TICK;
constexpr float TICK = MapThroneParts::TICK_SECONDS;

}

const engine::MethodTable& MapThroneTowerObj::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MapThroneTowerObj>(MapRenderObj::Methods(), {
        { PEACE_TICK, &MapThroneTowerObj::UpdatePeaceTime },
        { OCCUPY_TICK, &MapThroneTowerObj::UpdateOccupyTime },
    });
    return t;
}

void MapThroneTowerObj::Awake() { ViewEvents::SetActive(tile, false); }

void MapThroneTowerObj::Layout() { ShowSafetyMask(safeMask, MapPictures::SAFETY_TEXTURE, SAFETY_POSITION, SAFETY_SCALE); }

void MapThroneTowerObj::DisplayName()
{
    MapRenderObj::DisplayName();
    if (auto* o = Object())
        o->SetName(std::string(NAME));
}

void MapThroneTowerObj::DisplayTexture()
{
    if (auto picture = tile.Get())
        SetMapTexture(*picture, PICTURE);
}

void MapThroneTowerObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    ViewEvents::SetActive(tile, true);
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
    } else if (throne->IsPeace()) {
        // The holding countdown of a battle shown before would write over the peace text.
        CancelInvoke(OCCUPY_TICK);
        ViewEvents::SetActive(peace, true);
        ViewEvents::SetActive(safeMask, true);
        UpdatePeaceTime();
        CancelInvoke(PEACE_TICK);
        InvokeRepeating(PEACE_TICK, 0, TICK);
    } else {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
    }
    MapThroneParts::ShowKing(throne ? throne->king : nullptr, lblKingName, badge);
}

void MapThroneTowerObj::UpdatePeaceTime()
{
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
        return;
    }
    const int64_t left = throne->nextBattleTime();
    if (left < 1) {
        CancelInvoke(PEACE_TICK);
        UpdateBattleStatus();
        return;
    }
    ViewEvents::SetText(lblTime, ZR::Translate("common.throneclosestate") + "\n" + Formatter::FormatTime(left, false));
}

void MapThroneTowerObj::UpdateBattleStatus()
{
    if (!vo || !vo->throne) {
        ShowBareState();
        return;
    }
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    CancelInvoke(OCCUPY_TICK);
    InvokeRepeating(OCCUPY_TICK, 0, TICK);
}

void MapThroneTowerObj::UpdateOccupyTime()
{
    auto throne = vo ? vo->throne : nullptr;
    if (!throne) {
        ShowBareState();
        return;
    }
    const int64_t left = throne->occupyTime();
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
    CancelInvoke(PEACE_TICK);
    CancelInvoke(OCCUPY_TICK);
    ViewEvents::SetActive(peace, true);
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetText(lblTime, ZR::Translate("common.throneopenstate"));
}

void MapThroneTowerObj::Hide()
{
    MapRenderObj::Hide();
    // Only this tower lets go of the picture: the map's texture cache shares it with every
    // other tower, so its pixels stay.
    if (auto renderer = tile.Get())
        if (auto material = renderer->Material(); material && material->MainTexture())
            material->SetMainTexture(nullptr);
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetActive(badge, false);
    CancelInvoke(PEACE_TICK);
    CancelInvoke(OCCUPY_TICK);
    MapCache::Instance().DeSpawn(Object());
}

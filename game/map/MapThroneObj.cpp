/*
 * Carries the behaviour common to the throne's map objects: name, picture, mask, the king's line
 * and the clean-up on hiding. A subclass passes its Look to the constructor and supplies the three
 * update methods. Methods ties the tick names to them, so a countdown started by name reaches the
 * subclass's override.
 */
#include "game/map/MapThroneObj.h"
#include "core/text/TextCompose.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceBadge.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapPictures.h"
#include "game/war/ThroneVO.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& MapThroneObj::Methods() const
{
    // Built once, on the first call, on top of the base class's entries; the object's own type
    // decides which override an entry runs.
    static const engine::MethodTable t = engine::MethodTable::Of<MapThroneObj>(MapRenderObj::Methods(), {
        { PEACE_TICK, &MapThroneObj::UpdatePeaceTime },
        { OCCUPY_TICK, &MapThroneObj::UpdateOccupyTime },
    });
    return t;
}

void MapThroneObj::Awake() { ViewEvents::SetActive(tile, false); }

void MapThroneObj::Layout() { ShowSafetyMask(safeMask, look.maskTexture, look.maskPosition, look.maskScale); }

void MapThroneObj::DisplayName()
{
    MapRenderObj::DisplayName();
    if (auto* o = Object())
        o->SetName(std::string(look.name));
}

void MapThroneObj::DisplayTexture()
{
    if (auto picture = tile.Get())
        SetMapTexture(*picture, look.picture);
}

std::shared_ptr<ZRClient::ThroneVO> MapThroneObj::Throne() const { return vo ? vo->throne : nullptr; }

void MapThroneObj::ShowKing()
{
    auto throne = Throne();
    auto king = throne ? throne->king : nullptr;
    if (!king) {
        ViewEvents::SetText(lblKingName, {});
        ViewEvents::SetActive(badge, false);
        return;
    }
    ViewEvents::SetText(lblKingName, Utils::AddBrackets(king->allianceTag, king->playerName));
    ViewEvents::SetActive(badge, true);
    if (auto b = badge.Get())
        b->SetBadge(king->badgeVO);
}

void MapThroneObj::StopCountdowns()
{
    CancelInvoke(PEACE_TICK);
    CancelInvoke(OCCUPY_TICK);
}

void MapThroneObj::Hide()
{
    MapRenderObj::Hide();
    ViewEvents::SetActive(safeMask, false);
    ViewEvents::SetActive(badge, false);
    StopCountdowns();
    // Must stay last: the ticks are cancelled and the mask and badge switched off before the
    // object goes back to the cache.
    MapCache::Instance().DeSpawn(Object());
}

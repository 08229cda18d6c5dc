/*
 * Runs the HUD's floating layer, above all the fog arrows. A map drag enters at ShowFogArrow with
 * an angle, DirectionOf turns that into an arrow and a search window on the opposite side, and
 * FindViewPoint looks there for the nearest live view point. A hit is kept in localX and localY,
 * which GotoFogViewPoint reads when an arrow is tapped. The arrows and their container are
 * switched separately, so an arrow is seen while both are active.
 */
#include "game/hud/Floating.h"
#include "ui/widgets/ViewEvents.h"
#include "content/LanguageManager.h"
#include "core/map/MapCoord.h"
#include "core/map/MapLayout.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UISprite.h"
#include "game/items/ResQuickGetListView.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerLevelupView.h"
#include <cmath>
#include <limits>

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// Drag angles in (from, to], and the arrow with its search window: the drag sector turned
// by 180°. A drag beyond ±157.5° lights FOG_RIGHT.
struct Sector {
    float from, to;
    Floating::Direction direction;
};
constexpr Sector SECTORS[] = {
    { -22.5f, 22.5f, { Floating::FOG_LEFT, 157.5f, -157.5f } },
    { 22.5f, 67.5f, { Floating::FOG_BOTTOM_LEFT, -157.5f, -112.5f } },
    { 67.5f, 112.5f, { Floating::FOG_BOTTOM, -112.5f, -67.5f } },
    { 112.5f, 157.5f, { Floating::FOG_BOTTOM_RIGHT, -67.5f, -22.5f } },
    { -67.5f, -22.5f, { Floating::FOG_TOP_LEFT, 112.5f, 157.5f } },
    { -112.5f, -67.5f, { Floating::FOG_TOP, 67.5f, 112.5f } },
    { -157.5f, -112.5f, { Floating::FOG_TOP_RIGHT, 22.5f, 67.5f } },
};
// The sector across ±180° cannot be written as one from-to range, so it is the fallback: drags of
// 170° and -170° both match no entry and end here.
constexpr Floating::Direction BEHIND { Floating::FOG_RIGHT, -22.5f, 22.5f };

}

// Controls reach these methods by their text names; FloatingTemplate binds its arrow buttons to
// "GotoFogViewPoint", so a rename has to be made in both places.
const engine::MethodTable& Floating::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<Floating>(engine::Component::Methods(), {
        { "GotoFogViewPoint", &Floating::GotoFogViewPoint },
        { "HideFogArrowList", &Floating::HideFogArrowList },
    });
    return t;
}

void Floating::Start()
{
    HideFogArrowList();
    // A panel already asked for stays.
    if (auto panel = resQuickGet.Get(); panel && !panel->isShow())
        ViewEvents::SetActive(panel.get(), false);
    if (auto panel = playerLevelup.Get(); panel && !panel->isShow())
        ViewEvents::SetActive(panel.get(), false);
}

// Expects degrees within ±180. A drag of 45° falls in (22.5, 67.5] and gives FOG_BOTTOM_LEFT with
// the window (-157.5, -112.5], centred on 45 - 180 = -135.
Floating::Direction Floating::DirectionOf(float angle)
{
    for (const auto& sector : SECTORS)
        if (angle > sector.from && angle <= sector.to)
            return sector.direction;
    return BEHIND;
}

int32_t Floating::Mirrored(int32_t arrow)
{
    // Left and right swap while top and bottom stay: index 0 (top left) gives 2 (top right).
    static constexpr int32_t MIRROR[ARROW_COUNT] = { FOG_TOP_RIGHT, FOG_TOP, FOG_TOP_LEFT, FOG_RIGHT, FOG_LEFT, FOG_BOTTOM_RIGHT, FOG_BOTTOM,
        FOG_BOTTOM_LEFT };
    return arrow >= 0 && arrow < ARROW_COUNT ? MIRROR[arrow] : arrow;
}

void Floating::ShowFogArrow(int32_t wX, int32_t wY, float angle)
{
    const Direction direction = DirectionOf(angle);
    const bool found = FindViewPoint(direction.arrow, wX, wY, direction.minAngle, direction.maxAngle);
    // Mirroring changes which arrow is drawn; the search above has already used the unmirrored
    // direction.
    const int32_t shown = LanguageManager::isGameLangRTL() ? Mirrored(direction.arrow) : direction.arrow;
    for (int32_t i = 0; i < ARROW_COUNT; ++i)
        ViewEvents::SetActive(fogArrows[i], found && i == shown);
}

bool Floating::FindViewPoint(int32_t index, int32_t wX, int32_t wY, float minAngle, float maxAngle)
{
    const auto map = MapProxy::Instance();
    const auto fog = MapFogProxy::Instance();
    if (!map || !fog)
        return false;
    const MapLayout& layout = map->Layout();
    const engine::Vector3 p0 = layout.MapCoordToPixel1(wX, wY);
    const MapCoord centre(wX, wY);
    MapViewPointPtr best;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (const auto& point : fog->viewpoints) {
        if (!point || point->IsExpired() || point->r < 1)
            continue;
        // View points are stored local to the kingdom, while the centre is a world cell, so each
        // point is converted before angle and distance are compared.
        const ZRClient::MapCellVO cell(point->x, point->y, ZRGameVO::kid);
        const MapCoord world(cell.worldx(), cell.worldy());
        const engine::Vector3 p = layout.MapCoordToPixel1(world.x, world.y);
        const float theta = std::atan2(p.z - p0.z, p.x - p0.x) * RAD_TO_DEG;
        // For FOG_LEFT the bounds are 157.5 and -157.5, which no angle satisfies with a plain
        // "and"; the "or" accepts both 170° and -170°.
        const bool inWindow = index == FOG_LEFT ? theta > 157.5f || theta <= -157.5f : theta > minAngle && theta <= maxAngle;
        if (!inWindow)
            continue;
        const int32_t d = centre.Distance(world);
        // The strict comparison keeps the first of several equally near points.
        if (d < bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    if (!best)
        return false;
    // The local coordinates are kept, as GoToMap is given them together with the kingdom. Without
    // a match the earlier target stays.
    localX = best->x;
    localY = best->y;
    return true;
}

void Floating::ShowFogArrow()
{
    if (auto content = fogArrowContent.Get())
        content->SetActive(true);
}

void Floating::HideFogArrow()
{
    if (auto content = fogArrowContent.Get())
        content->SetActive(false);
}

void Floating::HideFogArrowList()
{
    for (const auto& arrow : fogArrows)
        ViewEvents::SetActive(arrow, false);
}

void Floating::GotoFogViewPoint()
{
    // Before any point was found there is nowhere to go.
    if (localX == NOT_FOUND && localY == NOT_FOUND)
        return;
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(localX, localY, ZRGameVO::kid, false, nullptr);
}

/*
 * Turns a set of hex cells into outline polylines. Draw collects the cell sides whose neighbour is
 * not in the set, StartDraw chains these edges end to end, and DrawPoints hands the polylines to
 * line renderers. The edge, point and length lists are filled and emptied within one drawing,
 * while the corner cache and the pool of edge ends live on between drawings. Draw has to set
 * layout before corners are looked up.
 */
#include "game/map/DrawLine.h"
#include "core/map/MapLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Neighbouring cells each compute a shared corner for themselves, so the floats can differ
// slightly; y is ignored because the points lie at 0.
bool isPointEquals(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::fabs(a.x - b.x) < DrawLine::EPSILON && std::fabs(a.z - b.z) < DrawLine::EPSILON;
}

// The line picture by the owner: merchants purple, stations cyan, the player's alliance
// white, anyone else yellow.
std::string LineTexture(const ZRClient::MapCellVO* owner)
{
    // Tested in order, so a merchant's colour wins over the alliance's; without an owner the last
    // line applies.
    if (owner && owner->IsMapMerchant())
        return "Textures/Map/lines_purple";
    if (owner && owner->IsMapMerchantStation())
        return "Textures/Map/lines_cyan";
    if (owner && owner->IsSameAlliance())
        return "Textures/Map/lines_white";
    return "Textures/Map/lines_yellow";
}

bool Contains(const std::vector<MapCoord>& cells, int32_t x, int32_t y)
{
    return std::any_of(cells.begin(), cells.end(), [&](const MapCoord& c) { return c.x == x && c.y == y; });
}

}

void DrawLine::RemapReferences(const engine::ReferenceMap& map) { map.Remap(line); }

// The cache is not emptied between drawings, so it holds only as long as the layout's geometry
// stays the same. The returned reference survives later insertions, as unordered_map does not move
// its elements.
const std::array<engine::Vector2, 6>& DrawLine::Corners(const ZR::Hex::Hex& hex)
{
    auto found = cornerDic.find(hex);
    if (found != cornerDic.end())
        return found->second;
    std::array<engine::Vector2, 6> corners {};
    const auto polygon = layout->layout.PolygonCorners(hex);
    for (size_t i = 0; i < corners.size() && i < polygon.size(); ++i)
        corners[i] = polygon[i];
    return cornerDic.emplace(hex, corners).first->second;
}

// Each edge gets its own two ends, even where a corner is shared, because isDraw marks the edge as
// used. A pooled end still carries old values, so every field is written.
std::shared_ptr<DrawVO> DrawLine::End(const MapCoord& cell, int32_t corner, engine::Vector2 at)
{
    std::shared_ptr<DrawVO> end;
    if (drawQueue.empty()) {
        end = std::make_shared<DrawVO>();
    } else {
        end = std::move(drawQueue.front());
        drawQueue.pop_front();
    }
    end->coord = cell;
    end->corner = corner;
    end->point = { at.x, 0, at.y };
    end->isDraw = false;
    return end;
}

void DrawLine::Draw(const DrawLineVO& data)
{
    for (const auto& extra : lineCacheList)
        if (extra)
            engine::SceneObject::DestroyImmediate(extra);
    lineCacheList.clear();
    drawData = data;
    const auto map = MapProxy::Instance();
    if (!map)
        return;
    layout = &map->Layout();
    if (auto* object = Object(); object && drawData.vo)
        object->SetName("line_" + std::to_string(drawData.vo->localX) + "_" + std::to_string(drawData.vo->localY));

    const auto& cells = drawData.mergeList;
    for (const auto& cell : cells) {
        std::array<bool, 6> inside {};
        bool border = false;
        for (int32_t j = 0; j < 6; ++j) {
            // Neighbours are stepped in cube coordinates and turned back to odd-row columns and
            // rows, the form in which the cell list is compared.
            const auto neighbour = ZR::Hex::OffsetCoord::RoffsetFromCube(ZR::Hex::OffsetCoord::ODD, cell.hex.Neighbor(j));
            inside[static_cast<size_t>(j)] = Contains(cells, neighbour.col, neighbour.row);
            border = border || !inside[static_cast<size_t>(j)];
        }
        if (!border)
            continue;
        const auto& corners = Corners(cell.hex);
        for (size_t j = 0; j < 6; ++j) {
            // A side between two cells of the area is added by neither: one cell alone gives 6
            // edges, two adjacent cells give 10.
            if (inside[j])
                continue;
            const auto [from, to] = sideToCorners[j];
            pointArrayList.push_back({ End(cell, from, corners[static_cast<size_t>(from)]), End(cell, to, corners[static_cast<size_t>(to)]) });
        }
    }
    if (pointArrayList.empty())
        return;
    StartDraw();
}

void DrawLine::StartDraw()
{
    if (pointArrayList.empty())
        return;
    // These pointers lead into pointArrayList, which must not grow or shrink until the chaining is
    // done.
    const std::array<std::shared_ptr<DrawVO>, 2>* start = &pointArrayList.front();
    while (start) {
        const auto& s = *start;
        s[0]->isDraw = s[1]->isDraw = true;
        drawPoints.push_back(s[0]);
        drawPoints.push_back(s[1]);
        engine::Vector3 current = s[1]->point;
        int32_t length = 2;
        while (true) {
            const std::array<std::shared_ptr<DrawVO>, 2>* next = nullptr;
            bool byFirst = false;
            for (const auto& edge : pointArrayList) {
                // Edges run in one turning sense, so the next one normally begins here; matching
                // its second end is the fallback.
                if (!edge[0]->isDraw && isPointEquals(edge[0]->point, current)) {
                    next = &edge;
                    byFirst = true;
                    break;
                }
                if (!edge[1]->isDraw && isPointEquals(edge[1]->point, current)) {
                    next = &edge;
                    break;
                }
            }
            // Back at the start where another border passes through it.
            if (!next || isPointEquals((*next)[0]->point, s[0]->point))
                break;
            (*next)[0]->isDraw = (*next)[1]->isDraw = true;
            // The near end equals the current point, so only the far end is added. A single cell
            // starts with 2 points and adds 5, giving 7 with the first corner repeated at the end.
            const auto& other = byFirst ? (*next)[1] : (*next)[0];
            drawPoints.push_back(other);
            current = other->point;
            ++length;
        }
        drawPointLengthList.push_back(length);
        start = nullptr;
        // An edge left over belongs to another border, such as a hole or a separate part, and
        // starts the next polyline.
        for (const auto& edge : pointArrayList)
            if (!edge[0]->isDraw && !edge[1]->isDraw) {
                start = &edge;
                break;
            }
    }

    const auto own = line.Get();
    if (own) {
        own->SetStartColor(engine::Color::White());
        own->SetEndColor(engine::Color::White());
        if (const auto material = own->Material())
            material->SetMainTexture(engine::Resources::Load<engine::Texture>(LineTexture(drawData.vo.get())));
    }
    DrawPoints();

    drawPointLengthList.clear();
    drawPoints.clear();
    // The ends go back to the pool only after drawing, because drawPoints shares them and reusing
    // one would overwrite its position.
    for (auto& edge : pointArrayList)
        for (auto& end : edge) {
            end->isDraw = false;
            drawQueue.push_back(std::move(end));
        }
    pointArrayList.clear();
}

void DrawLine::DrawPoints()
{
    const auto own = line.Get();
    auto* ownObject = own ? own->Object() : nullptr;
    if (!ownObject)
        return;
    size_t at = 0;
    for (size_t k = 0; k < drawPointLengthList.size(); ++k) {
        const auto n = drawPointLengthList[k];
        std::shared_ptr<engine::LineRenderer> target = own;
        if (k > 0) {
            const auto copy = engine::SceneObject::Instantiate(*ownObject, ownObject->ParentPtr());
            lineCacheList.push_back(copy);
            target = copy->GetComponent<engine::LineRenderer>();
        }
        if (target && n > 0) {
            SetLineProp(*target, n);
            std::vector<engine::Vector3> points;
            points.reserve(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i)
                points.push_back(drawPoints[at + static_cast<size_t>(i)]->point);
            target->SetPositions(std::move(points));
        }
        // Advances even when nothing was drawn, so later polylines keep their own points: lengths
        // 7 and 11 start at 0 and 7.
        at += static_cast<size_t>(n);
    }
}

void DrawLine::SetLineProp(engine::LineRenderer& target, int32_t n)
{
    target.SetStartWidth(LINE_WIDTH);
    target.SetEndWidth(LINE_WIDTH);
    const float a = static_cast<float>(n) * 50.0f / 64.0f;
    if (const auto material = target.Material()) {
        material->SetMainTextureScale({ a, 1 });
        // With 7 points a is 7 * 50 / 64 = 5.46875 and the offset -0.46875, so the texture
        // coordinate ends at exactly 5 and the pattern finishes on a whole repeat.
        material->SetMainTextureOffset({ std::floor(a) - a, 0 });
        material->SetRenderQueue(RENDER_QUEUE);
    }
}

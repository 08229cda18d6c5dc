#pragma once
#include "engine/Component.h"
#include "engine/Template.h"
#include "game/map/DrawLineVO.h"
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

class DrawLine;

// The territory outlines of the map: the cached alliance buildings' areas, each alliance's
// joined around its city, and the merchants' trading areas, one outline object per owner.
class MapDrawLayer final : public engine::Cloneable<MapDrawLayer> {
public:
    static constexpr std::string_view DRAW_LINE_PREFAB = "Prefabs/Map/DrawLine";

    // By the owner's object id.
    std::unordered_map<int64_t, std::shared_ptr<DrawLine>> drawLineDic;
    // Loaded on first use (tried again while it is not there).
    std::shared_ptr<engine::Template> drawLinePrefab;
    std::vector<DrawLineVO> finalDrawLineList;
    std::set<int64_t> idSet;
    std::set<int64_t> rmIdSet;

    // Recomputes every outline from the cell cache and brings the objects in line.
    void DrawData();
    // One outline object per area whose owner has a real cell; the others removed.
    void UpdateDrawLine(const std::vector<DrawLineVO>& list);
    void AddDrawLine(const DrawLineVO& drawData);
    void RemoveDrawLine(int64_t id);

    std::string_view TypeName() const override { return "MapDrawLayer"; }
    bool WantsUpdate() const override { return false; }

private:
    // Joins the alliance's other territories (in list order) that connect to the city.
    void MergeIntoCity(DrawLineVO& city, const std::vector<DrawLineVO>& territories);

};

// Territory outlines: the border of an area chained into closed polylines, and the areas
// of an alliance joined around its city.
#include "core/map/MapCoord.h"
#include "engine/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/map/DrawLine.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDrawLayer.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The pixels do not matter. Tests recognise the chosen picture by its name.
std::shared_ptr<engine::Texture2D> Picture(const std::string& name)
{
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    t->SetName(name);
    return t;
}

// The outline template: the outline on its root, its line on a child.
void RegisterTemplate()
{
    // SetUp does not call this, so that a test can also draw while the template is missing. The
    // line sits on a child, and an outline with several borders needs further copies of it.
    engine::Resources::RegisterTemplate(std::string(MapDrawLayer::DRAW_LINE_PREFAB), [](const std::shared_ptr<engine::SceneObject>& root) {
        auto draw = root->AddComponent<DrawLine>();
        auto lineObject = engine::SceneObject::Create("line", root);
        auto line = lineObject->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(engine::Material::Create("Lines"));
        draw->line = line;
    });
}

class MapDrawLayerTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // All four colours are registered, so a wrong choice shows up as a wrong name and not as a
        // missing texture.
        for (const char* name : { "lines_purple", "lines_cyan", "lines_white", "lines_yellow" })
            engine::Resources::Register<engine::Texture>(std::string("Textures/Map/") + name, Picture(name));
        layerObject = engine::SceneObject::Create("drawLayer");
        layer = layerObject->AddComponent<MapDrawLayer>();
    }
    void TearDown() override
    {
        // The outlines go first, while the resources they use are still registered. The base
        // TearDown clears those.
        engine::SceneObject::DestroyImmediate(layerObject);
        MapTest::TearDown();
    }
    // An alliance building's area: its owner cell and its world cells.
    static DrawLineVO Area(int64_t id, int64_t alliance, int32_t typeId, std::vector<MapCoord> cells)
    {
        DrawLineVO area;
        // The owner sits on the first cell of the area, or at (0, 0) when there is none. The
        // outline object is named after it, as in "line_10_10".
        area.vo = std::make_shared<ZRClient::MapCellVO>(cells.empty() ? 0 : cells[0].x, cells.empty() ? 0 : cells[0].y, 1);
        area.vo->obj_id = id;
        area.vo->obj_type = static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING);
        area.vo->alliance_id = alliance;
        area.vo->building = std::make_shared<ZRClient::AllianceBuildingVO>();
        area.vo->building->typeId = typeId;
        // The move comes last because the owner's position is read from the same list above.
        area.mergeList = std::move(cells);
        return area;
    }
    // The cache's territories as they are: no rebuild from its cells.
    void Territories(std::vector<DrawLineVO> areas)
    {
        const auto cache = map->MapVO();
        cache->allianceBuildingTerritoryList = std::move(areas);
        cache->merchantTerritoryList.clear();
        // Left at true, the flag would have the cache rebuild its territories from its cells and
        // lose the areas set here.
        cache->isMapCellsChanged = false;
    }
    // Each outline: owner id and its number of cells.
    std::set<std::string> Outlines() const
    {
        // An entry such as "100:4" means that owner 100 has four cells. The count includes
        // duplicates, so a cell merged twice shows as a larger number, while the set makes the
        // drawing order irrelevant.
        std::set<std::string> out;
        for (const auto& [id, line] : layer->drawLineDic)
            out.insert(std::to_string(id) + ":" + std::to_string(line->drawData.mergeList.size()));
        return out;
    }
    static std::vector<std::shared_ptr<engine::LineRenderer>> Lines(const DrawLine& outline)
    {
        // The true also returns lines on inactive objects, so a leftover copy cannot hide by being
        // switched off.
        return outline.Object()->GetComponentsInChildren<engine::LineRenderer>(true);
    }
    std::shared_ptr<engine::SceneObject> layerObject;
    std::shared_ptr<MapDrawLayer> layer;
};

constexpr int32_t CITY = ZRClient::AllianceBuildingVO::CITY;
constexpr int32_t FLAG = ZRClient::AllianceBuildingVO::FLAG;
constexpr int64_t ALLY = maptest::MY_ALLIANCE;

}

TEST_F(MapDrawLayerTest, ASingleCellIsOneClosedPolylineOfSevenPoints)
{
    RegisterTemplate();
    Territories({ Area(11, 5, FLAG, { { 10, 10 } }) });
    layer->DrawData();
    ASSERT_EQ(layer->drawLineDic.size(), 1u);
    const auto& outline = *layer->drawLineDic.at(11);
    EXPECT_EQ(outline.Object()->Name(), "line_10_10");
    const auto lines = Lines(outline);
    ASSERT_EQ(lines.size(), 1u);
    const auto& points = lines[0]->Positions();
    // Six corners, with the first repeated at the end to close the line.
    ASSERT_EQ(points.size(), 7u);
    // The two ends may come from different edges of the cell, so they are compared with a small
    // tolerance.
    EXPECT_NEAR(points.front().x, points.back().x, 0.02);
    EXPECT_NEAR(points.front().z, points.back().z, 0.02);
    std::set<std::pair<long, long>> corners;
    // Leaves out the closing point. Rounding to tenths makes corners that differ only by float
    // noise count as one.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        corners.insert({ std::lround(points[i].x * 10), std::lround(points[i].z * 10) });
    EXPECT_EQ(corners.size(), 6u) << "six different corners";
    EXPECT_EQ(lines[0]->StartWidth(), 32);
    EXPECT_EQ(lines[0]->StartColor(), engine::Color::White());
    const auto material = lines[0]->SharedMaterial();
    ASSERT_TRUE(material && material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Name(), "lines_yellow") << "another alliance";
    // The scale is 5.46875 and the offset 5 - 5.46875 = -0.46875. Their sum is the whole number 5,
    // so the pattern ends on a full repeat.
    const float a = 7 * 50.0f / 64.0f;
    EXPECT_FLOAT_EQ(material->MainTextureScale().x, a);
    EXPECT_FLOAT_EQ(material->MainTextureOffset().x, std::floor(a) - a);
    EXPECT_EQ(material->RenderQueue(), 3002);
    EXPECT_TRUE(outline.pointArrayList.empty());
    // Six border edges with two ends each make the 12 pooled points.
    EXPECT_EQ(outline.drawQueue.size(), 12u) << "the edge ends go back to the pool";
}

TEST_F(MapDrawLayerTest, ARingIsTwoPolylinesTheSecondOnACopyOfTheLine)
{
    RegisterTemplate();
    std::vector<MapCoord> ring;
    const MapCoord centre { 10, 10 };
    for (int32_t j = 0; j < 6; ++j) {
        // The neighbours are taken in cube coordinates and converted back, because in offset
        // coordinates the column of a neighbour depends on whether the row is odd or even.
        const auto n = ZR::Hex::OffsetCoord::RoffsetFromCube(ZR::Hex::OffsetCoord::ODD, centre.hex.Neighbor(j));
        ring.emplace_back(n.col, n.row);
    }
    Territories({ Area(12, ALLY, FLAG, ring) });
    layer->DrawData();
    const auto& outline = *layer->drawLineDic.at(12);
    const auto lines = Lines(outline);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<size_t> sizes { lines[0]->Positions().size(), lines[1]->Positions().size() };
    // Which border is chained first is not part of the rule, so the sizes are sorted. The hole has
    // 6 edges and 7 points. Of the ring's 36 edges, 12 lie between its cells and 6 face the hole,
    // which leaves 18 outside and 19 points.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t> { 7, 19 })) << "the hole and the outer border";
    // Only the copy is kept in this list. The first polyline uses the template's own line.
    EXPECT_EQ(outline.lineCacheList.size(), 1u);
    EXPECT_EQ(lines[1]->SharedMaterial()->MainTexture()->Name(), "lines_white") << "the player's alliance, on the copy too";

    // The owner id is the same, so the layer must reuse the stored outline. The reference taken
    // above is read again after this redraw.
    Territories({ Area(12, ALLY, FLAG, { { 10, 10 } }) });
    layer->DrawData();
    EXPECT_EQ(Lines(outline).size(), 1u) << "a redraw drops the extra line";
    EXPECT_EQ(Lines(outline)[0]->Positions().size(), 7u);
}

TEST_F(MapDrawLayerTest, AnAllianceJoinsAroundItsCityWhatConnectsToIt)
{
    RegisterTemplate();
    struct Case {
        const char* name;
        std::vector<DrawLineVO> areas;
        std::set<std::string> outlines;
    };
    // In the chain case the territory at 12 is listed before the one at 11 that links it to the
    // city at 10, so one pass in list order would miss it. Groups away from the city are joined
    // too, under their first owner's id, but only if the alliance has a city in the list.
    const Case cases[] = {
        { "touching territories without a city keep their own outlines",
            { Area(1, 5, FLAG, { { 10, 10 } }), Area(2, 5, FLAG, { { 11, 10 } }) }, { "1:1", "2:1" } },
        { "a chain of touching territories joins the city, in any order",
            { Area(100, 5, CITY, { { 10, 10 } }), Area(3, 5, FLAG, { { 12, 10 } }), Area(2, 5, FLAG, { { 11, 10 } }), Area(4, 5, FLAG, { { 13, 10 } }) },
            { "100:4" } },
        { "groups that do not reach the city stand alone, one outline a group",
            { Area(100, 5, CITY, { { 10, 10 } }), Area(5, 5, FLAG, { { 30, 30 } }), Area(6, 5, FLAG, { { 31, 30 } }), Area(7, 5, FLAG, { { 50, 50 } }) },
            { "100:1", "5:2", "7:1" } },
        { "another alliance's territory is never joined",
            { Area(100, 5, CITY, { { 10, 10 } }), Area(8, 6, FLAG, { { 11, 10 } }) }, { "100:1", "8:1" } },
        { "a territory whose alliance has no city in the list stands alone", { Area(9, 7, FLAG, { { 20, 20 } }) }, { "9:1" } },
    };
    // One layer serves all the cases, so each DrawData must also drop the outlines of the case
    // before. Outlines returns everything stored, and a leftover would fail the comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Territories(c.areas);
        layer->DrawData();
        EXPECT_EQ(Outlines(), c.outlines);
        EXPECT_TRUE(layer->finalDrawLineList.empty());
    }
    Territories(cases[1].areas);
    layer->DrawData();
    // Both passes read the same cached areas. If joining added cells to the cached city area, the
    // second pass would count more than four.
    layer->DrawData();
    EXPECT_EQ(Outlines(), cases[1].outlines) << "a second pass merges no cell twice";
}

TEST_F(MapDrawLayerTest, AnOwnerOffTheMapLosesItsOutline)
{
    RegisterTemplate();
    Territories({ Area(1, 5, FLAG, { { 10, 10 } }), Area(2, 5, FLAG, { { 40, 40 } }) });
    layer->DrawData();
    ASSERT_EQ(Outlines(), (std::set<std::string> { "1:1", "2:1" }));
    // Keeps the object reachable after the layer has dropped its entry, so its destruction can be
    // checked.
    const auto gone = layer->drawLineDic.at(2)->ObjectPtr();
    auto areas = map->MapVO()->allianceBuildingTerritoryList;
    // A negative local position marks the owner as off the map. The copied list still shares its
    // owner records with the cache through their pointers.
    areas[1].vo->localX = -1;
    Territories(areas);
    layer->DrawData();
    EXPECT_EQ(Outlines(), (std::set<std::string> { "1:1" }));
    // No frame is stepped after the redraw, so a destruction that waits for the end of the frame
    // also counts.
    EXPECT_TRUE(gone->IsDestroyPending() || gone->IsDestroyed());
    layer->RemoveDrawLine(2); // not stored: nothing
}

TEST_F(MapDrawLayerTest, WithoutItsTemplateNothingIsDrawn)
{
    Territories({ Area(1, 5, FLAG, { { 10, 10 } }) });
    layer->DrawData();
    EXPECT_TRUE(layer->drawLineDic.empty());
    // A failed attempt must not leave an empty outline object under the layer.
    EXPECT_EQ(layerObject->ChildCount(), 0);
    RegisterTemplate();
    // The areas are unchanged, so this works only if the earlier failure was not remembered.
    layer->DrawData();
    EXPECT_EQ(layer->drawLineDic.size(), 1u) << "the template is looked for again";
}

/*
 * Checks the grid of water tiles that follows the map camera. MakeWater builds as many rows and
 * columns as the widest view needs, Goto centres them on the camera, and OnMoveCamera carries rows
 * and columns from one side to the other as the view nears an edge. Tiles keep the names they were
 * built with, so a test reads from a name's place in waterTransforms how the tile has moved.
 */
#include "tests/game/map/HexLayerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using maptest::HexLayerFixture;

class MapWaterTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        // The layer has to exist and stand at a cell before a test calls MakeWater and compares
        // tile positions with its camera.
        MakeLayer(1920, 1080);
        layer->GotoMapCoords(400, 400);
    }
    static std::vector<std::string> Names(const MapWaterManager& w)
    {
        std::vector<std::string> out;
        for (const auto& line : w.waterTransforms)
            for (const auto& t : line)
                out.push_back(t->Name());
        return out;
    }
};

TEST_F(MapWaterTest, TheGridCoversTheWidestViewWithARowAndAColumnToSpare)
{
    auto water = MakeWater();
    EXPECT_EQ(water->col, 4);
    EXPECT_EQ(water->row, 3);
    EXPECT_EQ(Names(*water), (std::vector<std::string> { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" }));
    water->Goto();
    const auto c = camera->Object()->Position();
    EXPECT_EQ(water->Object()->Position(), (engine::Vector3 { c.x, -8, c.z }));
    // Tiles are 800 apart: four column centres from -1200 to 1200 and three row centres from 800
    // to -800. The grid's corners lie half a tile further out, at 1600 and 1200.
    EXPECT_EQ(water->waterTransforms[0][0]->LocalPosition().x, -1200);
    EXPECT_EQ(water->waterTransforms[0][0]->LocalPosition().z, 800) << "row 0 farthest in +z";
    EXPECT_EQ(water->waterTransforms[2][3]->LocalPosition().x, 1200);
    EXPECT_EQ(water->leftTopPosition(), (engine::Vector3 { c.x - 1600, 0, c.z + 1200 }));
    EXPECT_EQ(water->rightBottomPosition(), (engine::Vector3 { c.x + 1600, 0, c.z - 1200 }));
    water->OnMoveCamera();
    EXPECT_EQ(water->waterTransforms[0][0]->LocalPosition().x, -1200) << "centred: nothing moves";
}

TEST_F(MapWaterTest, ACornerInViewMovesARowAndAColumnInOneCall)
{
    auto water = MakeWater();
    water->Goto();
    const auto c = camera->Object()->Position();
    // Moves the view left and towards +z, so that a column and a row are needed at once.
    camera->Object()->SetLocalPosition(camera->Object()->LocalPosition() + engine::Vector3 { -1000, 0, 900 });
    water->OnMoveCamera();
    EXPECT_EQ(water->waterTransforms[0][0]->Name(), "11") << "the bottom-right tile came to the top left";
    // Tile 11 crosses the whole grid: 4 * 800 = 3200 to the left and 3 * 800 = 2400 in +z. That
    // pushes tile 0 from place [0][0] to [1][1].
    EXPECT_EQ(water->waterTransforms[0][0]->Position().x, c.x + 1200 - 3200);
    EXPECT_EQ(water->waterTransforms[0][0]->Position().z, c.z - 800 + 2400);
    EXPECT_EQ(water->waterTransforms[1][1]->Name(), "0");

    // A far jump re-centres the grid as it stands.
    layer->GotoMapCoords(100, 700);
    const auto far = camera->Object()->Position();
    EXPECT_EQ(water->waterTransforms[0][0]->Name(), "11");
    EXPECT_EQ(water->waterTransforms[0][0]->Position().x, far.x - 1200);
}

TEST_F(MapWaterTest, OnlyPointsStrictlyInsideTheViewportCount)
{
    const engine::Rect view { 0, 0, 1, 1 };
    struct Case {
        float x, y;
        bool inside;
    };
    for (const auto c : { Case { 0.5f, 0.5f, true }, Case { 0, 0.5f, false }, Case { 1, 0.5f, false }, Case { 0.5f, 1, false }, Case { 0.01f, 0.99f, true } })
        EXPECT_EQ(MapWaterManager::isPosInRect({ c.x, c.y, 0 }, view), c.inside) << c.x << "," << c.y;
}

TEST_F(MapWaterTest, ATileSmallerThanAUnitBuildsNoGrid)
{
    LogCapture log;
    auto water = MakeWater({ 0.5f, 1, 800 });
    EXPECT_TRUE(water->waterTransforms.empty());
    EXPECT_EQ(log.Count("no water grid"), 1);
    // With no tiles, both calls have to return without reading a first row or column.
    water->Goto();
    water->OnMoveCamera();
}

}

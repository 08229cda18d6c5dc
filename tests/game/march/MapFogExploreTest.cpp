// What the fog tells the explore button: the current points against a cell's cost, and
// the button's fill by the points over their maximum.
#include "content/tables/GDS.h"
#include "engine/ui/UISprite.h"
#include "game/march/MapFogProxy.h"
#include "tests/game/map/MapFixture.h"

namespace {

// Adds nothing to MapTest; it only gives these tests a suite name of their own.
class MapFogExploreTest : public maptest::MapTest { };

TEST_F(MapFogExploreTest, TheDescriptionSetsTheCurrentPointsAgainstTheCellsDistanceCost)
{
    // The points shown are the stored ones plus those recovered since: 7 + 2 = 9.
    player->playerVO->currentViewPoint = 7;
    fog->_currentPoint = 2;
    EXPECT_EQ(fog->GetExploreDesc(104, 200), "[47FDFF] 9 [FF0000]- 0") << "no cost per cell set";
    // Row 103003 sets the cost of one cell, so the 4 cells to (104, 200) cost 4 * 3 = 12 and the 5
    // cells to (100, 205) cost 15.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103003,cost,3\n");
    struct Case {
        int32_t x, y;
        const char* desc;
    };
    // The city stands at (100, 200).
    const Case cases[] = { { 100, 200, "[47FDFF] 9 [FF0000]- 0" }, { 104, 200, "[47FDFF] 9 [FF0000]- 12" }, { 100, 205, "[47FDFF] 9 [FF0000]- 15" } };
    for (const auto& c : cases)
        EXPECT_EQ(fog->GetExploreDesc(c.x, c.y), c.desc) << c.x << "," << c.y;
}

TEST_F(MapFogExploreTest, TheFillIsThePointsOverTheMaximumAtMostOne)
{
    auto object = engine::SceneObject::Create("mask");
    auto sprite = object->AddComponent<engine::UISprite>();
    // A null sprite has to be accepted; the call passes by returning.
    fog->ProcessIco(nullptr);
    struct Case {
        const char* config;
        int32_t stored;
        float fill;
    };
    // With a maximum of 20, 7 points fill 7 / 20 = 0.35, and 45 would give 2.25 but stop at 1.
    const Case cases[] = {
        { "", 7, 0.5f }, // no maximum: left as it is
        { "103001,max,0\n", 7, 0.5f }, // nothing to divide by
        { "103001,max,20\n", 0, 0 },
        { "103001,max,20\n", 7, 0.35f },
        { "103001,max,20\n", 20, 1 },
        { "103001,max,20\n", 45, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.config) + std::to_string(c.stored));
        // A new table manager for each case keeps the maximum of one case from reaching the next.
        auto settings = std::make_shared<GDSManager>();
        settings->SetGDSText(GDS::GDS_gameconfig, std::string("ID,KEY,CONTENT\n") + c.config);
        ZR::MVC::Facade::Instance().RegisterProxy(settings);
        player->playerVO->currentViewPoint = c.stored;
        // Starting from 0.5 lets an untouched sprite be told from one set to 0 or 1.
        sprite->SetFillAmount(0.5f);
        fog->ProcessIco(sprite);
        EXPECT_FLOAT_EQ(sprite->FillAmount(), c.fill);
    }
    engine::SceneObject::DestroyImmediate(object);
}

}

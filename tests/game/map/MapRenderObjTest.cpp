/*
 * Checks how pooled map objects draw a single cell: ground, decoration, fog, resource level badge
 * and reside tile, along with the hex tile that makes its own mesh. The drawing tests spawn an
 * object by name through the shared cache, pass a cell and a raise state to Show, and read the
 * result back from the picture's transform, material and child objects. Spawned objects are shown
 * again and again with different cells, so Show has to overwrite whatever the previous cell left
 * behind. Hide switches an object off but does not give it back to the pool.
 */
#include "core/logging/ZRLog.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/map/HexTile.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDecoObj.h"
#include "game/map/MapFogObj.h"
#include "game/map/MapResObj.h"
#include "game/map/MapResideObj.h"
#include "game/map/MapTileObj.h"
#include "tests/game/map/HexLayerFixture.h"
#include <bit>
#include "tests/support/LogCapture.h"
#include "ui/widgets/DepthAdjust.h"

namespace {

using maptest::HexLayerFixture;

class MapRenderObjTest : public HexLayerFixture {
protected:
    // Gives null when the cache hands nothing out, so a test that uses the result without a check
    // relies on the name being known to the pool.
    template <typename T>
    std::shared_ptr<T> Spawn(const std::string& name)
    {
        auto o = MapCache::Instance().Spawn(name, 1);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t x, int32_t y, int32_t type = 105, int32_t dectype = 0)
    {
        auto r = std::make_shared<ZRClient::MapCellVO>(x, y, 1);
        r->type = type;
        r->dectype = dectype;
        return r;
    }
    // The object that carries the tile renderer. Layout and Move act on this one, so tests read
    // position, scale and rotation here and not on the spawned object.
    static engine::SceneObject& Picture(MapRenderObj& o) { return *o.tile.Get()->Object(); }
};

TEST_F(MapRenderObjTest, KingdomEdgesShowThePiecesFacingOut)
{
    using Bits = std::vector<int32_t>;
    struct Case {
        int32_t x, y;
        Bits bits;
    };
    // Rows are staggered, so a side edge depends on the row's parity. On the left, row 5 shows one
    // piece and row 6 shows three; on the right it is the other way round. Corners join their
    // edges: (0, 0) gives 32 + 16 + 8 + 1 = 57. An inner cell shows none.
    const Case cases[] = {
        { 0, 0, { 32, 16, 8, 1 } }, { 799, 799, { 8, 4, 2, 1 } }, { 799, 0, { 16, 8, 4 } }, { 0, 799, { 32, 2, 1 } },
        { 0, 5, { 32 } }, { 0, 6, { 32, 16, 1 } }, { 799, 6, { 4 } }, { 799, 5, { 8, 4, 2 } }, { 400, 400, {} },
    };
    auto tile = Spawn<MapTileObj>("baseTile");
    ASSERT_TRUE(tile);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        int32_t mask = 0;
        for (int32_t bit : c.bits)
            mask |= bit;
        EXPECT_EQ(MapTileObj::EdgeBits(c.x, c.y), mask);
        tile->Show(Cell(c.x, c.y), -1);
        Bits on;
        // A piece's index is its bit's position, so bit 32 is side 5 and bit 1 is side 0. The bits
        // are walked from high to low, as the case lists are written, so the two vectors compare
        // directly.
        for (int32_t bit : { 32, 16, 8, 4, 2, 1 })
            if (tile->sides[static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(bit)))].Get()->Object()->ActiveSelf())
                on.push_back(bit);
        EXPECT_EQ(on, c.bits);
    }
    // The last case was an inner cell and left all the pieces off, so a corner is shown again
    // before the materials are read.
    tile->Show(Cell(0, 0), -1);
    auto side = tile->sides[5].Get()->Material();
    EXPECT_EQ(side->MainTextureScale(), (engine::Vector2 { 2, 2 }));
    EXPECT_EQ(side->MainTextureOffset(), (engine::Vector2 { -1.92f, -1.0f })) << "bit 32 is side 5";
    EXPECT_EQ(side->GetColor(), (engine::Color { 1, 1, 1, 0.58f })) << "pale while the sides' texture is not loaded";
    EXPECT_EQ(tile->sides[4].Get()->Material()->MainTextureOffset(), (engine::Vector2 { 0.07813f, -1.47f }));
    EXPECT_EQ(tile->sides[0].Get()->Material()->MainTextureOffset(), (engine::Vector2 { 0.07813f, 0.5314f }));
    tile->Hide();
    EXPECT_FALSE(tile->Object()->ActiveSelf());
    // ActiveSelf is the piece's own switch and does not follow its parent, so Hide must have
    // switched the piece off itself.
    EXPECT_FALSE(tile->sides[5].Get()->Object()->ActiveSelf());
}

TEST_F(MapRenderObjTest, GroundPathsAndNamesComeFromTheTerrainId)
{
    struct Case {
        int32_t type;
        const char* path;
    };
    // The thousands choose the folder and the last three digits name the file, zeros kept: 16007
    // is 16 and 007, which gives snow/007. An id below a thousand has no folder, and 17001 has no
    // path at all.
    for (const auto c : { Case { 16007, "Textures/Map/tile/snow/007" }, Case { 105, "Textures/Map/tile/105" }, Case { 26123, "Textures/Map/tile/water/123" },
             Case { 17001, "" } }) {
        EXPECT_EQ(MapTileObj::PathOf(c.type), c.path);
    }
    auto tile = Spawn<MapTileObj>("baseTile");
    // Turned on purpose, so that the reset by Show can be seen.
    Picture(*tile).SetLocalEulerAngles({ 0, 45, 0 });
    tile->Show(Cell(3, 3, 16007), -1);
    EXPECT_EQ(tile->tilePath, "Textures/Map/tile/snow/007");
    EXPECT_EQ(Picture(*tile).Name(), "16007");
    EXPECT_EQ(Picture(*tile).LocalEulerAngles(), (engine::Vector3 {})) << "layout resets the rotation";
    EXPECT_TRUE(map->textureLib.contains("Textures/Map/tile/snow/007")) << "loaded through the model's cache";
}

TEST_F(MapRenderObjTest, DecorationsShowTreesAndStonesOnly)
{
    auto deco = Spawn<MapDecoObj>("decTile");
    // The hidden and shown ids sit on both sides of the range ends: 31 and 51 are in while 30 and
    // 52 are out, and 58 and 77 are in while 57 and 78 are out.
    for (int32_t hidden : { 30, 52, 57, 78 }) {
        deco->Show(Cell(1, 1, 1, hidden), -1);
        EXPECT_FALSE(deco->Object()->ActiveSelf()) << hidden;
    }
    for (int32_t shown : { 31, 51, 58, 77 }) {
        deco->Show(Cell(1, 1, 1, shown), -1);
        EXPECT_TRUE(deco->Object()->ActiveSelf()) << shown;
        EXPECT_EQ(deco->tilePath, "Textures/Map/tile/deco/" + std::to_string(shown));
        EXPECT_EQ(Picture(*deco).Name(), std::to_string(shown));
    }
    // The loop ended on 77, so the object still has the stone's layout.
    EXPECT_EQ(Picture(*deco).LocalScale(), (engine::Vector3 { 519, 1, 400 })) << "77 is a stone";
    EXPECT_EQ(Picture(*deco).LocalPosition().x, 173);
    EXPECT_EQ(deco->storeDepth.Get()->renderQueue, 3017);
    // The same object goes from stone to tree, so scale and render queue must both be set again:
    // 519 by 400 becomes 173 by 200, and 3017 becomes 3010.
    deco->Show(Cell(1, 1, 1, 40), -1);
    EXPECT_EQ(Picture(*deco).LocalScale(), (engine::Vector3 { 173, 1, 200 }));
    EXPECT_EQ(deco->storeDepth.Get()->renderQueue, 3010);
}

TEST_F(MapRenderObjTest, MoveLiftsAndLowersThePictureOnly)
{
    auto fog = Spawn<MapFogObj>("fogTile");
    fog->Show(Cell(1, 1), -1);
    EXPECT_EQ(fog->tilePath, "Textures/Map/tile/fog/fog_-1");
    const auto start = Picture(*fog).LocalPosition();
    // The first argument is the state: 1 raises by the given height, 0 brings the picture back and
    // 2 leaves it alone. The position is read right after each call with no frame stepped, so the
    // move has to land at once.
    fog->Move(2, 0.1f, 10);
    EXPECT_EQ(Picture(*fog).LocalPosition(), start);
    fog->Move(1, 0.1f, 10);
    EXPECT_EQ(Picture(*fog).LocalPosition().z, start.z + 10);
    fog->Move(0, 0.1f, 10);
    EXPECT_EQ(Picture(*fog).LocalPosition(), start);
}

TEST_F(MapRenderObjTest, TheLevelBadgeShowsALevelAboveZeroInView)
{
    auto res = Spawn<MapResObj>("resTile");
    auto group = res->lblGroup.Get();
    auto cell = Cell(1, 1, 83); // ice: always in view
    cell->obj_type = static_cast<int32_t>(MapTypeConstants::FOOD);
    cell->level = 4;
    res->Show(cell, -1);
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_EQ(res->lblLevel.Get()->Text(), "4");
    EXPECT_EQ(res->lblLevel.Get()->FontSize(), 28);
    EXPECT_EQ(group->Find("Sprite")->GetComponent<engine::UISprite>()->Depth(), 10);
    EXPECT_FALSE(res->showLevel(MapTypeConstants::MONSTER));
    EXPECT_TRUE(group->ActiveSelf()) << "left as it was";
    // The object keeps the cell it was shown, so a change to that cell reaches the next showLevel
    // without another Show. A type without a badge leaves the group untouched, but level 0 on a
    // field switches it off.
    cell->level = 0;
    EXPECT_FALSE(res->showLevel(MapTypeConstants::FOOD));
    EXPECT_FALSE(group->ActiveSelf());
    cell->level = 4;
    auto fogged = Cell(1, 1, 1);
    fogged->kid = 2;
    fogged->level = 4;
    res->Show(fogged, -1);
    EXPECT_FALSE(group->ActiveSelf()) << "no badge in the fog";
}

TEST_F(MapRenderObjTest, ThePoolHandsOutObjectsThatStaySpawnedAfterHide)
{
    // The count fills the pool: one object is handed out, yet the total is 20.
    auto first = MapCache::Instance().Spawn("fogTile", 20);
    EXPECT_EQ(pool->TotalCount("fogTile"), 20);
    first->GetComponent<MapFogObj>()->Hide();
    EXPECT_TRUE(MapCache::Instance().IsSpawned(first.get()));
    EXPECT_FALSE(MapCache::Instance().Spawn("noSuchThing", 1));
    EXPECT_FALSE(MapCache::Instance().IsSpawned(nullptr));

    // Without a pool a plain copy, which the next ask replaces.
    engine::SceneObject::DestroyImmediate(pool->ObjectPtr());
    pool.reset();
    auto copy = MapCache::Instance().Spawn("fogTile", 20);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<MapFogObj>());
    EXPECT_FALSE(MapCache::Instance().IsSpawned(copy.get()));
    // No pool knows this copy, so the test destroys it.
    engine::SceneObject::DestroyImmediate(copy);
}

TEST_F(MapRenderObjTest, AHexTileMakesItsMeshAndWarnsOfATextureThatWillNotTile)
{
    LogCapture log;
    auto o = engine::SceneObject::Create("hex");
    auto filter = o->AddComponent<engine::MeshFilter>();
    auto renderer = o->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create("Unlit/Texture");
    material->SetName("ground");
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    material->SetMainTexture(texture);
    renderer->SetSharedMaterial(material);
    // Added last: the mesh goes into the filter and the warning names the shared material, so both
    // must be in place before the tile runs.
    auto tile = o->AddComponent<HexTile>();
    app.Step();
    ASSERT_TRUE(filter->SharedMesh());
    EXPECT_EQ(filter->SharedMesh()->Name(), "Curve Line Mesh");
    EXPECT_EQ(log.Count("Main texture of ground should have 'Repeat' wrap mode"), 1);
    engine::SceneObject::DestroyImmediate(o);
}

}

namespace {

TEST_F(MapRenderObjTest, AResideTileIsFlatWithoutAPathAndKeepsItsHeightWhileRaised)
{
    for (const int32_t state : { -1, 1 }) {
        auto reside = Spawn<MapResideObj>("resideTile");
        ASSERT_TRUE(reside);
        auto& picture = Picture(*reside);
        // Odd starting values show what Show writes and what it leaves. The scale's y of 7
        // survives in both states; the height of 3 survives only in state 1, and state -1 puts it
        // at 0.2.
        picture.SetLocalPosition({ 0, 0, 3 });
        picture.SetLocalScale({ 1, 7, 1 });
        auto cell = Cell(2, 2);
        cell->obj_type = static_cast<int32_t>(MapTypeConstants::RESIDE);
        reside->Show(cell, state);
        EXPECT_EQ(picture.LocalScale(), (engine::Vector3 { 191, 7, 159.5f })) << state;
        EXPECT_EQ(picture.LocalPosition().x, 6) << state;
        EXPECT_EQ(picture.LocalPosition().z, state == 1 ? 3.f : 0.2f) << state;
        EXPECT_TRUE(reside->tilePath.empty());
        reside->Hide();
    }
}

}

// The placement layer on a map scene: the placement rules over the cell cache, entering
// and leaving, and the drag with its edge scrolling.
#include "core/constants/ColorConstants.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/map/DrawLine.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDragCell.h"
#include "game/map/MapDragLayer.h"
#include "game/map/MapDragLayerTemplate.h"
#include "game/map/MapTypeConstants.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/map/HexLayerFixture.h"
#include <cmath>

namespace maptest {
namespace {

// Differs from MY_ALLIANCE (70), so a territory claimed with it counts as foreign to the buildings
// the tests place.
constexpr int64_t OTHER_ALLIANCE = 71;

// Grass everywhere: nothing blocks but objects.
std::shared_ptr<MapLib> FlatLib()
{
    auto lib = std::make_shared<MapLib>();
    // Every entry holds the same ids, so moving the footprint never changes the terrain under it.
    // A verdict can then change only through objects, territories, towers or the kingdom border.
    lib->rawData.assign(MapLib::ENTRIES, 1);
    lib->rawDecData.assign(MapLib::ENTRIES, 0);
    return lib;
}

class MapDragLayerTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        // This has to come before MakeLayer, so that the flat terrain is in place by the time the
        // layer is made.
        engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), FlatLib());
        MakeLayer(1920, 1080);
        // Looking straight down, one map unit a pixel.
        camera->Object()->SetLocalEulerAngles({ 90, 0, 0 });
        // The orthographic size is half the view height: 2 * 540 = 1080 units over 1080 pixels.
        // The scrolling test relies on this scale staying fixed.
        camera->SetOrthographicSize(540);
        // With the map's own gestures off, a touch injected by a test cannot also pan the map, so
        // the camera movement measured is the drag layer's scrolling.
        layer->SetGestureEnabled(false);
        drag = MapDragLayerTemplate::Build(scene, camera, layer);
        // Stands outside the map layer with an enabled collider, so that placing has something to
        // switch off and give back.
        elsewhere = engine::SceneObject::Create("Elsewhere");
        elsewhereCollider = elsewhere->AddComponent<engine::BoxCollider>();
    }
    void TearDown() override
    {
        // Runs while the elsewhere object still exists, because leaving gives colliders their
        // state back. It also runs after tests that never entered or have already left, so
        // ExitPlace has to accept a null building and a second call.
        drag->ExitPlace(nullptr, 0, 0);
        engine::SceneObject::DestroyImmediate(elsewhere);
        HexLayerFixture::TearDown();
    }

    // The typeId decides the rest: from FIRST_SITE up the type is RESOURCE_SITE, below it 13. The
    // id is derived too, so typeId 5 gives id 305, and two buildings of one typeId share an id.
    static std::shared_ptr<ZRClient::AllianceBuildingVO> Building(int32_t typeId, int64_t alliance = MY_ALLIANCE)
    {
        auto b = std::make_shared<ZRClient::AllianceBuildingVO>();
        b->type = typeId >= ZRClient::AllianceBuildingVO::FIRST_SITE ? ZRClient::AllianceBuildingVO::RESOURCE_SITE : 13;
        b->typeId = typeId;
        b->id = 300 + typeId;
        b->alliance_id = alliance;
        return b;
    }
    // An object on a world cell of the cache.
    std::shared_ptr<ZRClient::MapCellVO> Occupy(int32_t x, int32_t y)
    {
        // Changes the cached cell in place and tells the drag layer nothing. A test must occupy
        // cells before EnterPlace or ask VerdictAt afterwards to have the footprint judged again.
        auto cell = map->MapVO()->GetCell(x, y);
        cell->obj_type = static_cast<int32_t>(MapTypeConstants::FOOD);
        return cell;
    }
    // A finished alliance building on a world cell, claiming its territory.
    void Territory(int32_t x, int32_t y, int32_t typeId, int64_t alliance)
    {
        auto cell = map->MapVO()->GetCell(x, y);
        cell->obj_type = static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING);
        cell->alliance_id = alliance;
        cell->building = Building(typeId, alliance);
        // A time of 1 lies far before the test clock's NOW, so construction is long over.
        cell->building->create_done_time = 1;
    }
    // "0BDE8A" or "ED6E23" when the button and the footprint agree; "mixed" otherwise.
    std::string Verdict() const
    {
        // The button is the reference and every footprint marker must carry the matching colour.
        // Hidden markers are compared as well, so a refresh that colours only the visible ones
        // gives "mixed".
        const bool ok = drag->btnok.Get()->IsEnabled();
        for (const auto& inner : drag->innerBounds)
            if (inner.Get()->GetColor() != RgbColor(ok ? 0x0BDE8A : 0xED6E23))
                return "mixed";
        return ok ? "0BDE8A" : "ED6E23";
    }
    std::string VerdictAt(int32_t x, int32_t y)
    {
        // No frame is stepped in between, so SetCellPosition itself has to update the button and
        // the colours.
        drag->SetCellPosition(CellCentre(x, y));
        return Verdict();
    }

    std::shared_ptr<MapDragLayer> drag;
    std::shared_ptr<engine::SceneObject> elsewhere;
    std::shared_ptr<engine::BoxCollider> elsewhereCollider;
};

TEST_F(MapDragLayerTest, TheLayerStartsHiddenWithItsCaptions)
{
    EXPECT_FALSE(drag->Object()->ActiveSelf());
    // The captions are compared as text keys, because the fixture's translation service echoes the
    // key it is asked for.
    EXPECT_EQ(drag->lblOK.Get()->Text(), "common.ok");
    EXPECT_EQ(drag->lblCancel.Get()->Text(), "common.cancel");
    EXPECT_FALSE(drag->isPlaceMode);
}

TEST_F(MapDragLayerTest, ACityNeedsItsSevenCellsFree)
{
    drag->EnterPlace(Building(ZRClient::AllianceBuildingVO::CITY), 110, 310);
    EXPECT_EQ(drag->placeCoord, (std::array<int32_t, 2> { 110, 310 }));
    EXPECT_EQ(Verdict(), "0BDE8A");
    // The centre and its six neighbours make the seven cells.
    EXPECT_EQ(drag->voList.size(), 7u);
    Occupy(111, 310);
    EXPECT_EQ(VerdictAt(110, 310), "ED6E23") << "a neighbour holds an object";
    // Along the row this footprint covers 113 to 115, so the object at 111 no longer lies in it.
    EXPECT_EQ(VerdictAt(114, 310), "0BDE8A");
    EXPECT_EQ(VerdictAt(112, 310), "ED6E23") << "the object under the centre";
}

TEST_F(MapDragLayerTest, AFlagMustTouchItsAlliancesTerritoryAndOverlapNoOther)
{
    drag->EnterPlace(Building(ZRClient::AllianceBuildingVO::FLAG), 110, 310);
    EXPECT_EQ(Verdict(), "ED6E23") << "nothing of its alliance near";
    // With a radius of 1, this flag covers 112 to 114 along the row and the one being placed
    // covers 109 to 111. They share a border but no cell, which is enough to count as touching.
    Territory(113, 310, ZRClient::AllianceBuildingVO::FLAG, MY_ALLIANCE);
    EXPECT_EQ(VerdictAt(110, 310), "0BDE8A") << "touching the alliance's flag";
    // The friendly flag stays where it is, so the refusal shows that overlapping a foreign
    // territory outweighs touching one's own. The city at 106 has to reach three cells along the
    // row to meet 109.
    Territory(106, 310, ZRClient::AllianceBuildingVO::CITY, OTHER_ALLIANCE);
    EXPECT_EQ(VerdictAt(110, 310), "ED6E23") << "touching its alliance but overlapping another";
}

TEST_F(MapDragLayerTest, AFootprintReachingIntoAnotherKingdomLeavesThoseCellsOut)
{
    // Kingdom 1 ends at x = 799, so this object is a direct neighbour of the centre used below. It
    // would refuse the city if cells across the border were judged.
    Occupy(800, 310);
    drag->EnterPlace(Building(ZRClient::AllianceBuildingVO::CITY), 799, 310);
    EXPECT_EQ(Verdict(), "0BDE8A") << "the object next door lies in kingdom 2";
    EXPECT_LT(drag->voList.size(), 7u);
    // Only neighbours may fall outside the kingdom. A centre beyond the border is refused
    // outright.
    EXPECT_EQ(VerdictAt(801, 310), "ED6E23") << "the centre itself in kingdom 2";
}

TEST_F(MapDragLayerTest, ASiteMustLieWithinTheTowersReach)
{
    auto territory = AllianceTerritoryProxy::Instance();
    auto tower = Building(ZRClient::AllianceBuildingVO::TOWER);
    tower->x = 110;
    tower->y = 310;
    // The reach is measured from the towers in the territory proxy's list, not from the map's
    // cells, so the tower needs its own x and y. The site at 112 is two cells away and within the
    // reach of 3.
    territory->territory.buildings.push_back(tower);
    auto site = Building(5);
    site->apply_resource_site_count = 2;
    drag->EnterPlace(site, 112, 310);
    EXPECT_EQ(Verdict(), "0BDE8A");
    EXPECT_EQ(VerdictAt(114, 310), "ED6E23") << "four cells from the tower of reach 3";
    EXPECT_EQ(drag->lblSiteCount.Get()->Text(), "2");
    EXPECT_TRUE(drag->lblSiteCount.Get()->Object()->ActiveSelf());
    EXPECT_EQ(drag->buttonObj.Get()->LocalPosition(), (engine::Vector3 { 0, 0, -30 }));
    EXPECT_EQ(drag->buildTex.Get()->Object()->LocalScale().x, 180);
    // Tells whether a single marker is visible. For a site the last marker stands for its own
    // footprint, while the first stays hidden.
    const auto shown = [&](size_t i) { return drag->innerBounds[i].Get()->Object()->ActiveSelf(); };
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(drag->innerBounds.size() - 1)) << "the site's own footprint";
}

TEST_F(MapDragLayerTest, ASiteWithoutAResourceTowerIsRefusedEverywhere)
{
    auto site = Building(5);
    // A count above zero keeps the missing tower as the reason for the refusal.
    site->apply_resource_site_count = 1;
    drag->EnterPlace(site, 112, 310);
    EXPECT_EQ(Verdict(), "ED6E23");
    // A second, distant cell shows that the refusal does not depend on the position.
    EXPECT_EQ(VerdictAt(200, 200), "ED6E23");
}

TEST_F(MapDragLayerTest, PlacingSwitchesOffOtherCollidersOnceAndLeavingGivesThemBack)
{
    auto offObject = engine::SceneObject::Create("Off");
    auto offBefore = offObject->AddComponent<engine::BoxCollider>();
    // Already off before placing. Leaving must bring back each collider's earlier state, so
    // switching everything on would fail on this one.
    offBefore->SetEnabled(false);
    // Other recognisers may be installed already, so the test compares with this count and not
    // with zero.
    const auto recognisers = engine::GestureRecognizer::InstalledCount();
    auto flag = Building(ZRClient::AllianceBuildingVO::FLAG);
    drag->EnterPlace(flag, 110, 310);
    // Entering again while placing must not record the collider states anew. They are all off by
    // now, and ExitPlace would then leave the elsewhere collider disabled.
    drag->EnterPlace(flag, 111, 310);
    EXPECT_EQ(engine::GestureRecognizer::InstalledCount(), recognisers + 1) << "the drag handlers once per placing";
    EXPECT_TRUE(drag->isPlaceMode);
    EXPECT_TRUE(drag->Object()->ActiveSelf());
    EXPECT_FALSE(elsewhereCollider->Enabled());
    EXPECT_TRUE(layer->Object()->GetComponent<engine::BoxCollider>()->Enabled()) << "the map's own objects stay touchable";
    EXPECT_TRUE(drag->drawLine.Get()->Object()->ActiveSelf()) << "a flag claims a radius of 1";
    // Points in local space let the outline follow its object without being rebuilt for every
    // cell.
    EXPECT_FALSE(drag->drawLine.Get()->line.Get()->UseWorldSpace());
    EXPECT_EQ(drag->buildTex.Get()->Object()->LocalScale().x, 300);
    EXPECT_EQ(drag->buildTex.Get()->Material()->MainTextureScale(), (engine::Vector2 { 1, 1 }));
    EXPECT_FALSE(drag->lblSiteCount.Get()->Object()->ActiveSelf());

    drag->ExitPlace(flag, 111, 310);
    EXPECT_EQ(engine::GestureRecognizer::InstalledCount(), recognisers);
    EXPECT_FALSE(drag->Object()->ActiveSelf());
    EXPECT_FALSE(drag->isPlaceMode);
    EXPECT_TRUE(elsewhereCollider->Enabled());
    EXPECT_FALSE(offBefore->Enabled());
    // The flags must be gone after leaving, or the next placing would work with the states of this
    // one.
    EXPECT_TRUE(drag->colliderEnabledFlags.empty());
    engine::SceneObject::DestroyImmediate(offObject);
}

TEST_F(MapDragLayerTest, TheBorderBandScrollsTheMapAt500UnitsASecondWithTheFootprintAtTheEntryPoint)
{
    // Starts well inside kingdom 1, which leaves room to scroll on both axes without meeting a
    // border.
    PanTo(400, 400);
    drag->EnterPlace(Building(ZRClient::AllianceBuildingVO::FLAG), 400, 400);
    // Sets the mouse position and the touch to the same point, then steps one frame so that the
    // layer handles the input before the next check.
    const auto touch = [&](engine::Vector2 p, bool begin) {
        engine::Input::InjectMousePosition(p);
        if (begin)
            engine::Input::InjectTouchBegin(0, p);
        else
            engine::Input::InjectTouchMove(0, p);
        app.Step();
    };
    touch({ 960, 540 }, true);
    touch({ 1000, 540 }, false);
    EXPECT_FALSE(drag->isEdgeMode);
    const auto start = CameraAt();
    // This point is 70 pixels from the right edge and 80 from the top, inside the band on both
    // axes. The earlier one at (1000, 540) is near the middle and starts no scrolling.
    touch({ 1850, 1000 }, false);
    EXPECT_TRUE(drag->isEdgeMode);
    EXPECT_EQ(drag->curPos, (engine::Vector2 { 1850, 1000 }));
    touch({ 1900, 1050 }, false);
    EXPECT_EQ(drag->curPos, (engine::Vector2 { 1850, 1000 })) << "the entry point is kept";

    const auto before = CameraAt();
    app.StepFor(1);
    const auto after = CameraAt();
    // Each axis runs at the full 500. A speed shared along the diagonal would give only about 354
    // on each.
    EXPECT_NEAR(after.x - before.x, 500, 20);
    EXPECT_NEAR(after.z - before.z, 500, 20);
    EXPECT_GT(before.x, start.x) << "scrolling since the band was entered";
    // The footprint's cell is the one under the entry point as the frame began.
    const auto frameStart = CameraAt();
    app.Step();
    // The camera has already moved in this frame, so its shift is taken off again. Looking
    // straight down without perspective, a camera shift of 8 units moves the point under a pixel
    // by exactly 8.
    auto entry = camera->ScreenToWorldPoint({ 1850, 1000, 0 });
    entry.x -= CameraAt().x - frameStart.x;
    entry.z -= CameraAt().z - frameStart.z;
    EXPECT_EQ(drag->placeCoord, map->Layout().PixelToMapCoord(entry));

    engine::Input::InjectTouchEnd(0);
    app.Step();
    EXPECT_FALSE(drag->isEdgeMode);
    const auto stopped = CameraAt();
    // Scrolling that went on after the touch ended would move the camera by about 250 units in
    // this time.
    app.StepFor(0.5);
    EXPECT_EQ(CameraAt().x, stopped.x);
}

}
}

/*
 * Moves the selection marker over cells built from the real cell template and runs the kingdom
 * banner against the app's clock. Each selected cell goes through SelectCell::Show, which lowers
 * the object lifted before, lifts the new one if it can move and puts the highlight over it. The
 * marker therefore carries state from call to call, and the order of the Show calls matters.
 */
#include "engine/render/Renderer.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/CastleSlot.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/TransferImage.h"
#include "tests/game/map/HexLayerFixture.h"

namespace {

using maptest::HexLayerFixture;

class SelectCellTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        scene = engine::SceneObject::Create("Map");
        highlight = engine::SceneObject::Create("highlight", scene);
        // The height 2 differs from the cells' 0 on purpose: Show must take over x and z and keep
        // y, so a cell at (100, 0, 50) puts the highlight at (100, 2, 50).
        highlight->SetLocalPosition({ 0, 2, 0 });
        marker = std::make_shared<SelectCell>();
        // Set before the marker is attached, since the first test expects the highlight to be
        // hidden once SetUp is over.
        marker->selectCell = highlight;
        scene->Attach(marker);
    }
    std::shared_ptr<HexCell> MakeCell(MapTypeConstants type, engine::Vector3 at)
    {
        auto cell = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(HexLayer::CELL_TEMPLATE)), scene)->GetComponent<HexCell>();
        cell->Object()->SetLocalPosition(at);
        cell->vo = std::make_shared<ZRClient::MapCellVO>(1, 1, 1);
        cell->vo->obj_type = static_cast<int32_t>(type);
        cell->vo->obj_typeid = 101;
        // Runs last because the layer shows what the record says; type and type id must already be
        // in place.
        cell->ShowDataLayer();
        return cell;
    }
    std::shared_ptr<engine::SceneObject> highlight;
    std::shared_ptr<SelectCell> marker;
};

TEST_F(SelectCellTest, SelectingLowersThePreviousObjectAndLiftsOnlyObjectsThatMove)
{
    EXPECT_FALSE(highlight->ActiveSelf()) << "hidden at creation";
    auto a = MakeCell(MapTypeConstants::CITY, { 100, 0, 50 });
    auto b = MakeCell(MapTypeConstants::MONSTER, { 300, 0, -50 });
    auto still = MakeCell(MapTypeConstants::NONE, { 500, 0, 0 });
    auto castle = a->dataLayer.Get()->_castle.Get();
    // Lifting shifts the castle by 10 along z, so the resting value is read before the first Show
    // and compared after both moves.
    const float rest = castle->castle.Get()->Object()->LocalPosition().z;

    marker->Show(a->tile());
    EXPECT_EQ(castle->castle.Get()->Object()->LocalPosition().z, rest + 10);
    EXPECT_TRUE(highlight->ActiveSelf());
    EXPECT_EQ(highlight->LocalPosition(), (engine::Vector3 { 100, 2, 50 }));

    marker->Show(b->tile());
    EXPECT_EQ(castle->castle.Get()->Object()->LocalPosition().z, rest);
    EXPECT_EQ(b->dataLayer.Get()->currentMoveState, 1);
    EXPECT_EQ(highlight->LocalPosition(), (engine::Vector3 { 300, 2, -50 }));

    marker->Show(still->tile());
    EXPECT_EQ(b->dataLayer.Get()->currentMoveState, 0);
    // The move state is 1 when lifted and 0 when lowered again; -1 means the layer was never
    // moved.
    EXPECT_EQ(still->dataLayer.Get()->currentMoveState, -1) << "an empty cell lifts nothing";
    EXPECT_EQ(highlight->LocalPosition().x, 500);

    marker->Show(nullptr);
    EXPECT_FALSE(highlight->ActiveSelf());
    auto orphan = engine::SceneObject::Create("orphan");
    // The null before it hid the highlight. It is switched on by hand so that a Show that wrongly
    // hid it would be noticed.
    highlight->SetActive(true);
    marker->Show(orphan);
    EXPECT_TRUE(highlight->ActiveSelf()) << "an object without a parent leaves the highlight as it is";
    engine::SceneObject::DestroyImmediate(orphan);
}

TEST_F(SelectCellTest, TheBannerStaysTwoSecondsAfterTheLastNotice)
{
    auto banner = engine::SceneObject::Create("TransferImage", scene);
    auto view = std::make_shared<TransferImage>();
    view->lblName = engine::SceneObject::Create("lblName", banner)->AddComponent<engine::UILabel>();
    view->lblKingdom = engine::SceneObject::Create("lblKingdom", banner)->AddComponent<engine::UILabel>();
    banner->Attach(view);
    // The banner starts hidden, so its being visible later is due to Show.
    banner->SetActive(false);
    view->Show("kingdom 2");
    app.StepFor(1);
    view->Show("zone 3");
    // Now 2.5 seconds have passed since the first notice but 1.5 since the second, so a timer not
    // restarted would already have hidden it. The next 0.6 make 2.1 and end it.
    app.StepFor(1.5);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(view->lblKingdom.Get()->Text(), "zone 3");
    EXPECT_EQ(view->lblName.Get()->Text(), "common.entering");
    app.StepFor(0.6);
    EXPECT_FALSE(banner->ActiveSelf());
}

}

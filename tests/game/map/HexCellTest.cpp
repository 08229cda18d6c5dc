/*
 * Drives one map cell with hand-made records and checks what its data, base and fog layers show. A
 * test sets the cell's record and then calls ShowDataLayer() or ShowBaseAndFogLayer(); the data
 * layer picks an object by the record's kind, hides the one before it and keeps it for later use.
 * Since the same cell goes from one record to the next, the order of the shows within a test is
 * part of what it checks.
 */
#include "engine/render/Renderer.h"
#include "game/hud/effects/MapExploreEffect.h"
#include "game/map/HexCellBaseLayer.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/HexCellFogLayer.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDecoObj.h"
#include "game/map/MapFogObj.h"
#include "engine/render/Animator.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapMerchantObj.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/MapResObj.h"
#include "game/map/MapTileObj.h"
#include "game/map/MapTowerObj.h"
#include "tests/game/map/HexLayerFixture.h"

namespace {

using maptest::HexLayerFixture;

constexpr int32_t T(MapTypeConstants t) { return static_cast<int32_t>(t); }
constexpr int32_t ICE = 83; // terrain that is always in view

class HexCellTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        // The fixture registers the built-in templates, so it has to run before the cell is made
        // from one of them.
        HexLayerFixture::SetUp();
        scene = engine::SceneObject::Create("Map");
        cell = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(HexLayer::CELL_TEMPLATE)), scene)->GetComponent<HexCell>();
        record = Record(T(MapTypeConstants::CITY));
    }
    // Apart from kind, sub-kind and kingdom the records are alike: cell (40, 50), level 3, and
    // terrain that stays in view, so fog plays no part unless a test changes the type.
    std::shared_ptr<ZRClient::MapCellVO> Record(int32_t objType, int32_t typeId = -1, int32_t kid = 1)
    {
        auto r = std::make_shared<ZRClient::MapCellVO>(40, 50, kid);
        r->obj_type = objType;
        r->obj_typeid = typeId;
        r->type = ICE;
        r->dectype = 40;
        r->level = 3;
        return r;
    }
    void ShowData(const std::shared_ptr<ZRClient::MapCellVO>& r)
    {
        cell->vo = r;
        cell->ShowDataLayer();
    }
    HexCellDataLayer& Data() { return *cell->dataLayer.Get(); }
    std::string Shown() { return Data().dataObj ? std::string(std::dynamic_pointer_cast<engine::Component>(Data().dataObj)->TypeName()) : "none"; }

    std::shared_ptr<HexCell> cell;
    std::shared_ptr<ZRClient::MapCellVO> record;
};

TEST_F(HexCellTest, TheObjectFollowsTheKindOfTheRecord)
{
    struct Case {
        int32_t type, typeId;
        const char* shown;
    };
    const Case cases[] = {
        { T(MapTypeConstants::NONE), -1, "MapDecoObj" },
        { T(MapTypeConstants::CITY), -1, "MapCastleObj" },
        { T(MapTypeConstants::MONSTER), 101, "MapMonsterObj" },
        { T(MapTypeConstants::MONSTER), 102, "MapTowerObj" },
        { T(MapTypeConstants::MONSTER), 103, "MapMerchantObj" },
        { T(MapTypeConstants::MONSTER), 104, "MapMerchantObj" },
        { T(MapTypeConstants::FOOD), -1, "MapResObj" },
        { T(MapTypeConstants::GOLD), -1, "MapResObj" },
        { T(MapTypeConstants::RESIDE), -1, "MapResideObj" },
        { T(MapTypeConstants::THRONE), -1, "MapKingCastleObj" },
        { T(MapTypeConstants::THRONE_TOWER), -1, "MapThroneTowerObj" },
        { T(MapTypeConstants::ALLIANCE_BUILDING), -1, "MapBuildingObj" },
        { T(MapTypeConstants::CAMPSITE), -1, "MapCampsiteObj" },
        { T(MapTypeConstants::ALLIANCE_CAMPSITE), -1, "MapCampsiteObj" },
        { T(MapTypeConstants::PLAYER_VIEW), -1, "none" },
        { T(MapTypeConstants::MARCH_ROUTE), -1, "none" },
        { T(MapTypeConstants::ALLIANCE_FOOD), -1, "none" },
        { 99, -1, "none" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.typeId);
        // Each case starts from a castle on show, so there is an object for the next record to
        // hide.
        ShowData(Record(T(MapTypeConstants::CITY)));
        auto castle = Data()._castle.Get();
        ShowData(Record(c.type, c.typeId));
        EXPECT_EQ(Shown(), c.shown);
        // For a second city the same castle is shown again, so it has to stay active.
        if (std::string(c.shown) != "MapCastleObj") {
            EXPECT_FALSE(castle->Object()->ActiveSelf()) << "the previous object is hidden";
        }
        // The answer goes by the kind alone: a monster record gives the same one for all four
        // sub-kinds.
        const bool moves = c.type == 2 || c.type == 3 || (c.type >= 4 && c.type <= 8) || c.type == 10 || c.type == 12 || c.type == 14 || c.type == 15;
        EXPECT_EQ(cell->needMove(), moves);
    }
}

TEST_F(HexCellTest, ObjectsAreMadeOnceAKindAndPlacedUnderTheLayer)
{
    ShowData(Record(T(MapTypeConstants::CITY)));
    auto castle = Data()._castle.Get();
    ShowData(Record(T(MapTypeConstants::NONE)));
    EXPECT_FALSE(castle->Object()->ActiveSelf());
    EXPECT_EQ(Shown(), "MapDecoObj");
    ShowData(Record(T(MapTypeConstants::CITY)));
    EXPECT_EQ(Data()._castle.Get(), castle) << "the same castle again";
    EXPECT_TRUE(castle->Object()->ActiveSelf());
    EXPECT_TRUE(MapCache::Instance().IsSpawned(Data()._deco.Get()->Object())) << "hidden objects stay handed out";
    EXPECT_EQ(castle->Object()->Parent(), Data().Object());
    // Each kind has its own offset under the layer: the castle sits at z 18, a monster at 2.1 and
    // a merchant at 2.
    EXPECT_EQ(castle->Object()->LocalPosition(), (engine::Vector3 { 0, 1, 18 }));
    EXPECT_NEAR(castle->Object()->LocalEulerAngles().x, 90, 0.05);
    ShowData(Record(T(MapTypeConstants::MONSTER), 101));
    EXPECT_EQ(Data()._monsterObj.Get()->Object()->LocalPosition(), (engine::Vector3 { 0, 3, 2.1f }));
    ShowData(Record(T(MapTypeConstants::MONSTER), 103));
    EXPECT_EQ(Data()._merchantObj.Get()->Object()->LocalPosition(), (engine::Vector3 { 0, 3, 2 }));
    // ShowData() leaves the fog layer alone, so the fog pool is still unfilled.
    EXPECT_EQ(pool->TotalCount("fogTile"), 0);
    EXPECT_EQ(pool->TotalCount("explore_effect"), 10) << "preloaded on first use";
    auto shown = Data()._effect.Get()->exploreEffect.Get();
    ASSERT_TRUE(shown);
    // Switched on by hand, so that the next show has something to stop.
    shown->SetActive(true);
    ShowData(Record(T(MapTypeConstants::MONSTER), 103));
    EXPECT_FALSE(shown->ActiveSelf()) << "every show stops the explore effect";
}

TEST_F(HexCellTest, ALiftedCellShowsItsNextObjectLifted)
{
    ShowData(Record(T(MapTypeConstants::CITY)));
    // The lift is stored in the data layer, not only in the castle, and so reaches the resource
    // object shown for the next record.
    cell->Move(1, 0.1f, 10);
    EXPECT_EQ(Data().currentMoveState, 1);
    ShowData(Record(T(MapTypeConstants::FOOD)));
    EXPECT_EQ(Data()._res.Get()->moveState, 1);
    // This kind shows no object, so the move back to 0 has nothing to act on and the stored state
    // stays 1.
    ShowData(Record(T(MapTypeConstants::MARCH_ROUTE)));
    cell->Move(0, 0.1f, 10);
    EXPECT_EQ(Data().currentMoveState, 1) << "nothing shown, nothing stored";
}

TEST_F(HexCellTest, TheTeleportAnimationPlaysOnlyForACityAndOnce)
{
    for (const int32_t type : { T(MapTypeConstants::CITY), T(MapTypeConstants::FOOD) }) {
        auto r = Record(type);
        // The flag is cleared for both kinds, so a show that plays nothing uses it up as well.
        r->isShowTeleportAni = true;
        ShowData(r);
        EXPECT_FALSE(r->isShowTeleportAni);
        // The castle made in the first round still exists in the second, so the food record passes
        // only if that castle is no longer playing, which the reset below sees to.
        EXPECT_EQ(Data()._castle && Data()._castle.Get()->isPlaying, type == T(MapTypeConstants::CITY));
        Data().ResetTeleportAnim();
    }
}

TEST_F(HexCellTest, ClassBoundOperationsDoNothingForAnotherObject)
{
    // No castle or monster has been shown yet. A call meant for one of them must not create its
    // object as a side effect.
    ShowData(Record(T(MapTypeConstants::FOOD)));
    cell->SetMonsterState(1, 2, 3);
    cell->setMonsterProgress();
    Data().PriviewSkin(5);
    EXPECT_FALSE(Data()._castle) << "no castle made for another kind";
    ShowData(Record(T(MapTypeConstants::MONSTER), 101));
    auto monster = Data()._monsterObj.Get();
    ASSERT_TRUE(monster->monsterRenderObject);
    // Blanked, so that the text checked below can only come from the calls that follow.
    monster->monsterCountDown.Get()->SetText("");
    cell->SetMonsterState(1, 2, 3);
    cell->setMonsterProgress();
    EXPECT_TRUE(monster->monsterRenderObject->GetComponent<engine::Animator>()->IsTriggerSet("attack_tr"));
    EXPECT_EQ(monster->monsterCountDown.Get()->Text(), "00:00:00");
    ShowData(Record(T(MapTypeConstants::MONSTER), 102));
    auto tower = Data()._towerObj.Get();
    ASSERT_TRUE(tower->monsterRenderObject);
    cell->SetMonsterState(1, 2, 3);
    EXPECT_TRUE(tower->monsterRenderObject->GetComponent<engine::Animator>()->History().empty()) << "a fog tower ignores attacks";
    ShowData(Record(T(MapTypeConstants::CITY)));
    Data().PriviewSkin(5);
    EXPECT_TRUE(Data()._castle.Get()->skin.Get()->Object()->ActiveSelf()) << "the skin picture stands in for the castle";
    Data().CancelPreviewSkin();
    EXPECT_FALSE(Data()._castle.Get()->skin.Get()->Object()->ActiveSelf());
}

TEST_F(HexCellTest, FogShownStaysAsItIsAndLeavesWithTheFog)
{
    // Kingdom 2 with terrain type 1 makes this record count as fog; the default record, in kingdom
    // 1 with ICE, does not and is used below to lift it.
    auto fogged = Record(T(MapTypeConstants::NONE), -1, 2);
    fogged->type = 1;
    ASSERT_TRUE(fogged->IsFog());
    cell->vo = fogged;
    cell->ShowBaseAndFogLayer();
    auto fog = cell->fogLayer.Get();
    EXPECT_TRUE(fog->isShow);
    EXPECT_EQ(pool->TotalCount("fogTile"), 20);
    EXPECT_EQ(fog->vo, fogged);
    auto other = Record(T(MapTypeConstants::NONE), -1, 2);
    other->type = 1;
    cell->vo = other;
    cell->ShowBaseAndFogLayer();
    EXPECT_EQ(fog->vo, fogged) << "fog already shown is kept";
    EXPECT_EQ(cell->baseLayer.Get()->_tile.Get()->vo, other) << "terrain follows every record";
    cell->vo = Record(T(MapTypeConstants::NONE));
    cell->ShowBaseAndFogLayer();
    EXPECT_FALSE(fog->isShow);
    EXPECT_FALSE(fog->Object()->ActiveSelf());
    // The cell hands out the base layer's tile object itself.
    EXPECT_EQ(cell->tile(), cell->baseLayer.Get()->_tile.Get()->ObjectPtr());
}

}

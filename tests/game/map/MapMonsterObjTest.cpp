// Monster, fog tower and merchant objects: their plates, the models parked by avatar and
// reused, the attack and raise animations, and the merchant's station and status.
#include "core/constants/ColorConstants.h"
#include "engine/render/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/map/MapMerchantObj.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/MapTowerObj.h"
#include "game/march/MapMerchantVO.h"
#include "game/march/Monster.h"
#include "game/march/MonsterVO.h"
#include "tests/game/map/MapObjFixture.h"
#include "tests/support/OutsideTexts.h"

namespace {

using namespace maptest;

// Avatar 12 has no model of its own; type 106 has no health.
const std::string MORE_MONSTERS = MONSTERS + "105,1,2,12,m105,0,2000,3600,50,5,80,20,10,5,,,,,,0,0,0,0,0,\n"
    + "106,1,2,11,m106,0,0,3600,50,5,80,20,10,5,,,,,,0,0,0,0,0,\n";

// Adds monster types 105 and 106 and a counted model template to the map object world. Models
// arrive on a later frame, so a test that wants one must step the app after Show.
class MapMonsterObjTest : public MapObjFixture {
protected:
    void SetUp() override
    {
        MapObjFixture::SetUp();
        // Replaces the whole monster table, which is why the added rows are appended to the
        // fixture's own.
        gds->SetGDSText(GDS::GDS_monster, MORE_MONSTERS);
        // The count is static and outlives a test, so each test starts it again from zero.
        modelsMade() = 0;
        // Only avatar 11 gets a template. It runs once for each model built, so the count tells a
        // fresh load from a reused model.
        engine::Resources::RegisterTemplate("Textures/localbundle/monster_level_11", [](const std::shared_ptr<engine::SceneObject>& root) {
            ++modelsMade();
            root->AddComponent<Monster>()->animator = root->AddComponent<engine::Animator>();
        });
    }
    // A monster on the fixture's cell (40, 50). Its object id follows from the type, 9101 for type
    // 101, so different types are different objects.
    std::shared_ptr<ZRClient::MapCellVO> MonsterCell(int32_t typeId, int32_t hp = 500)
    {
        auto cell = Cell(T(MapTypeConstants::MONSTER), typeId);
        cell->obj_id = 9000 + typeId;
        cell->extraInfo.hp = hp;
        // Ten minutes of life are gone: with a lifetime of 3600 seconds, 3000 remain and the plate
        // reads 00:50:00.
        cell->extraInfo.start_time = NOW - 600;
        return cell;
    }
    // Shows the cell and steps one frame, which lets the model load finish. Tests about a load
    // still under way call Show themselves and leave out the step.
    template <typename T = MapMonsterObj>
    std::shared_ptr<T> Shown(const std::string& name, const std::shared_ptr<ZRClient::MapCellVO>& cell)
    {
        auto obj = Spawn<T>(name);
        obj->Show(cell, -1);
        app.Step();
        return obj;
    }
    // Null while the object has no model, so check monsterRenderObject before using the result.
    static std::shared_ptr<engine::Animator> AnimatorOf(const MapMonsterObj& obj)
    {
        return obj.monsterRenderObject ? obj.monsterRenderObject->GetComponent<engine::Animator>() : nullptr;
    }
    // A static inside a function, so the registered template can count without holding on to a
    // fixture that may be gone.
    static int& modelsMade()
    {
        static int made = 0;
        return made;
    }
};

TEST_F(MapMonsterObjTest, WhenCreatedThePlateTakesItsSizesAndTheDotAndPlaceholderAreOff)
{
    // No cell is shown here, so the sizes and colours below come from creation alone.
    auto obj = Spawn<MapMonsterObj>("monster");
    obj->Object()->SetActive(true);
    auto bg = obj->monsterHPBg.Get();
    EXPECT_EQ(bg->Object()->LocalPosition().y, 1) << "lowered by 2";
    EXPECT_EQ(bg->Height(), 8);
    EXPECT_EQ(obj->monsterHP.Get()->Foreground.Get()->Height(), 4);
    auto countDown = obj->monsterCountDown.Get();
    EXPECT_EQ(countDown->Object()->LocalPosition().z, -43);
    EXPECT_EQ(countDown->GetColor(), ColorConstants::COST_WHITE_COLOR_TINT);
    EXPECT_EQ(countDown->EffectColor(), ColorConstants::COST_WHITE_COLOR_OUTLINE);
    EXPECT_FALSE(On(obj->flag));
    EXPECT_FALSE(On(obj->proxy));
}

TEST_F(MapMonsterObjTest, ThePlateShowsNameLevelHealthAndTimeLeft)
{
    auto obj = Shown("monster", MonsterCell(101));
    auto name = obj->monsterName.Get();
    EXPECT_EQ(name->Text(), "monster.name.m101");
    EXPECT_EQ(name->GetColor(), RgbColor(0x8FAFC1));
    EXPECT_EQ(name->EffectColor(), RgbColor(0x071B27));
    EXPECT_FALSE(On(obj->flag));
    // The plate is built outward from the measured name. For a name 100 wide the background is
    // 148, the health background 128 and its foreground 122; the level stands 79 left of the name,
    // and the bar starts 61 left of its background's centre.
    const int bgWidth = name->Width() + 48;
    EXPECT_EQ(obj->monsterNameBg.Get()->Width(), bgWidth);
    auto level = obj->lblMonsterLevel.Get();
    EXPECT_EQ(level->Text(), "1");
    EXPECT_EQ(level->Object()->LocalPosition().x, name->Object()->LocalPosition().x - static_cast<float>(bgWidth >> 1) - 5);
    // 500 hit points fill half the bar, the share of the type's full health and not a raw number.
    EXPECT_FLOAT_EQ(obj->monsterHP.Get()->Value(), 0.5f);
    EXPECT_EQ(obj->monsterHPBg.Get()->Width(), bgWidth - 20);
    EXPECT_EQ(obj->monsterHP.Get()->Foreground.Get()->Width(), bgWidth - 26);
    const auto barAt = obj->monsterHP.Get()->Object()->LocalPosition();
    EXPECT_EQ(barAt.x, obj->monsterHPBg.Get()->Object()->LocalPosition().x - static_cast<float>(((bgWidth - 20) >> 1) - 3));
    EXPECT_EQ(barAt.z, obj->monsterHPBg.Get()->Object()->LocalPosition().z + 2);
    EXPECT_EQ(obj->monsterCountDown.Get()->Text(), "00:50:00");
    for (bool on : { On(obj->monsterHP), On(obj->monsterName), On(obj->monsterCountDown), On(obj->lblMonsterLevel) })
        EXPECT_TRUE(on);

    // Type 106 has a full health of 0, so the share can't be computed and the bar must read 0.
    obj->Show(MonsterCell(106), -1);
    EXPECT_EQ(obj->monsterHP.Get()->Value(), 0) << "no health to divide by";
    auto fogged = MonsterCell(101);
    // Kingdom 2 on ordinary terrain is the fixture's recipe for a fogged cell. The parts were all
    // on just before, so Show has to switch them off, not merely leave them.
    fogged->kid = 2;
    fogged->type = 1;
    obj->Show(fogged, -1);
    for (bool on : { On(obj->monsterHP), On(obj->monsterName), On(obj->monsterCountDown), On(obj->lblMonsterLevel) })
        EXPECT_FALSE(on);
}

TEST_F(MapMonsterObjTest, AFogTowerShowsItsOwnerWithTheRelationDot)
{
    struct Case {
        int32_t player;
        int64_t alliance;
        const char* dot;
        engine::Color text, outline;
    };
    // Own tower, ally's tower, stranger's tower. The first matches both player and alliance and
    // still has to be green, so ownership is decided before alliance.
    const Case cases[] = {
        { ME, MY_ALLIANCE, "common_green_p", ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE },
        { 8, MY_ALLIANCE, "common_blue_point", RgbColor(0x8FAFC1), RgbColor(0x071B27) },
        { 8, 99, "common_red_point", ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE },
    };
    // One tower goes through all the cases, so each Show must replace the dot and colours of the
    // one before.
    auto tower = Spawn<MapTowerObj>("tower");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dot);
        auto cell = MonsterCell(102);
        cell->playerId = c.player;
        cell->alliance_id = c.alliance;
        cell->alliance_tag = "AB";
        cell->playerName("Owner");
        tower->Show(cell, -1);
        auto name = tower->monsterName.Get();
        auto dot = tower->flag.Get();
        EXPECT_EQ(name->Text(), "(AB)Owner");
        ASSERT_TRUE(On(tower->flag));
        EXPECT_EQ(dot->SpriteName(), c.dot);
        EXPECT_EQ(name->GetColor(), c.text);
        EXPECT_EQ(name->EffectColor(), c.outline);
        // The dot's width counts here, unlike on a plain monster's plate. With a dot of 16 and a
        // name of 100 the background is 164, and the dot stands at 16 - 82 + 6 = -60.
        const int bgWidth = dot->Width() + name->Width() + 48;
        EXPECT_EQ(tower->monsterNameBg.Get()->Width(), bgWidth);
        EXPECT_EQ(dot->Object()->LocalPosition().x, static_cast<float>(dot->Width() - (bgWidth >> 1) + 6));
    }
}

TEST_F(MapMonsterObjTest, ATowersOwnerAndAStationsAlliancePrintAsTyped)
{
    auto tower = Spawn<MapTowerObj>("tower");
    auto merchant = Spawn<MapMerchantObj>("merchant");
    // Player and alliance names come from outside, so each sample is used as tag and name at once,
    // and both places must show it character for character.
    for (const auto& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto cell = MonsterCell(102);
        cell->playerId = 8;
        cell->alliance_id = 99;
        cell->alliance_tag = typed;
        cell->playerName(typed);
        tower->Show(cell, -1);
        EXPECT_EQ(testsupport::Printed(*tower->monsterName.Get()), "(" + typed + ")" + typed);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*tower->monsterName.Get(), typed));

        auto station = MonsterCell(104);
        // The alliance line appears only for a nonzero alliance id; without it there would be no
        // label to read.
        station->alliance_id = 5;
        station->alliance_tag = typed;
        station->alliance_name = typed;
        station->merchant = std::make_shared<MapMerchantVO>();
        merchant->Show(station, -1);
        ASSERT_TRUE(On(merchant->lblAllianceName));
        EXPECT_EQ(testsupport::Printed(*merchant->lblAllianceName.Get()), "(" + typed + ")" + typed);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*merchant->lblAllianceName.Get(), typed));
    }
}

TEST_F(MapMonsterObjTest, ModelsAreParkedByAvatarAndTakenAgainWithoutALoad)
{
    auto first = Shown("monster", MonsterCell(101));
    ASSERT_TRUE(first->monsterRenderObject);
    EXPECT_EQ(modelsMade(), 1);
    EXPECT_FALSE(On(first->proxy)) << "the placeholder goes with the model";
    auto model = first->monsterRenderObject;
    EXPECT_EQ(model->Parent(), first->Object());
    // Types 101 and 103 share avatar 11. The model is chosen by avatar, so changing the type
    // neither parks nor reloads it.
    first->Show(MonsterCell(103), -1);
    EXPECT_EQ(first->monsterRenderObject, model) << "same avatar, same model";

    // Hiding gives the model back: it moves under the map, is switched off, and waits in
    // monsterDic under its avatar.
    first->Hide();
    EXPECT_FALSE(first->monsterRenderObject);
    EXPECT_EQ(model->Parent(), mapView->Object()) << "parked under the map";
    EXPECT_FALSE(model->ActiveSelf());
    ASSERT_EQ(monsters->monsterDic[11].size(), 1u);

    auto second = Spawn<MapMonsterObj>("monster");
    auto other = MonsterCell(101);
    // A different column makes this another cell than the first object's.
    other->localX = 300;
    // No frame is stepped here: a parked model is taken within Show itself, while a loaded one
    // comes later.
    second->Show(other, -1);
    EXPECT_EQ(second->monsterRenderObject, model) << "another cell takes the parked model";
    EXPECT_EQ(modelsMade(), 1);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(model->Parent(), second->Object());
    EXPECT_TRUE(monsters->monsterDic[11].empty());

    // Avatar 12 has neither a parked model nor a template. The step lets the load end and the
    // built-in model take its place.
    second->Show(MonsterCell(105), -1);
    app.Step();
    ASSERT_TRUE(second->monsterRenderObject);
    EXPECT_NE(second->monsterRenderObject, model) << "avatar 12 gets the built-in model";
    EXPECT_EQ(second->monsterRenderObject->GetComponent<Monster>()->monsterVO->avatar(), 12);
    EXPECT_EQ(monsters->monsterDic[11].size(), 1u) << "the other avatar's model is parked";
}

TEST_F(MapMonsterObjTest, AModelThatArrivesForAMonsterNoLongerShownIsParked)
{
    auto obj = Spawn<MapMonsterObj>("monster");
    // Without a step in between, the first load is still open when the object moves on to another
    // monster. When it ends, its model must not replace the one now wanted.
    obj->Show(MonsterCell(105), -1); // avatar 12, still loading
    obj->Show(MonsterCell(101), -1); // avatar 11 on the same object
    app.Step();
    ASSERT_TRUE(obj->monsterRenderObject);
    EXPECT_EQ(obj->monsterRenderObject->GetComponent<Monster>()->monsterVO->avatar(), 11);
    EXPECT_EQ(monsters->monsterDic[12].size(), 1u) << "the first monster's model waits for the next";
}

TEST_F(MapMonsterObjTest, AttacksTurnTheModelAndARaisePlaysClick)
{
    auto obj = Spawn<MapMonsterObj>("monster");
    // Both calls come before any Show, so they must cope with having no model.
    obj->Move(1, 0.1f, 10);
    obj->SetMonsterState(1, 2, 1);
    EXPECT_FALSE(obj->monsterRenderObject) << "nothing to move or turn without a model";
    obj->Show(MonsterCell(101), -1);
    app.Step();
    auto model = obj->monsterRenderObject;
    ASSERT_TRUE(model);
    // The attacker at (50, 50) is right of the monster at (40, 50) on the same row, which gives
    // the plain attack trigger and an unmirrored model.
    obj->SetMonsterState(50, 50, 1);
    EXPECT_TRUE(AnimatorOf(*obj)->IsTriggerSet("attack"));
    EXPECT_EQ(model->LocalScale().x, 1) << "attacked from the right";
    // Raised fully, the model stands at z 1 * 10 = 10; the later call with 0 sets it down again.
    obj->Move(1, 0.1f, 10);
    EXPECT_EQ(model->LocalPosition().z, 10);
    EXPECT_TRUE(AnimatorOf(*obj)->IsTriggerSet("click"));
    obj->Move(0, 0.1f, 10);
    EXPECT_EQ(model->LocalPosition().z, 0);

    auto merchant = Shown<MapMerchantObj>("merchant", MonsterCell(103));
    ASSERT_TRUE(merchant->monsterRenderObject);
    merchant->Move(1, 0.1f, 10);
    merchant->SetMonsterState(50, 50, 1);
    // An empty history rules out every trigger, from the raise as well as the attack. The raise
    // itself still moves the model, as the next check shows.
    EXPECT_TRUE(AnimatorOf(*merchant)->History().empty()) << "a merchant neither reacts nor turns";
    EXPECT_EQ(merchant->monsterRenderObject->LocalPosition().z, 10);
}

// Tests the direction table on a bare model, with no map or fixture. Attackers from the left
// mirror the model (scale -1), and a lower row picks attack_tr. In the monster's own column the
// distance matters too: two rows less gives attack_t, three less attack_tr, the same cell
// attack_b.
TEST(MonsterShowStateTest, TheTriggerFollowsTheAttackersSide)
{
    struct Case {
        int32_t startX, startY;
        const char* trigger;
        float scaleX;
    };
    // The monster stands at (10, 10).
    const Case cases[] = {
        { 5, 5, "attack_tr", -1 }, { 5, 12, "attack", -1 }, { 15, 5, "attack_tr", 1 }, { 15, 10, "attack", 1 },
        { 10, 8, "attack_t", 1 }, { 10, 7, "attack_tr", 1 }, { 10, 10, "attack_b", 1 }, { 10, 13, "attack", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startX) + "," + std::to_string(c.startY));
        // Each case gets a new model, so a trigger set by an earlier one can't satisfy the check.
        auto o = engine::SceneObject::Create("model");
        auto monster = o->AddComponent<Monster>();
        auto anim = o->AddComponent<engine::Animator>();
        monster->animator = anim;
        // The attacker's place comes first, then the monster's; the last argument is the state, 1
        // for attacked and 0 for idle.
        monster->ShowState(c.startX, c.startY, 10, 10, 1);
        EXPECT_TRUE(anim->IsTriggerSet(c.trigger));
        EXPECT_EQ(o->LocalScale().x, c.scaleX);
        // Going idle must also undo the mirroring, or a model attacked from the left would stay
        // turned: (5, 5) leaves scale -1 and has to end at 1.
        monster->ShowState(c.startX, c.startY, 10, 10, 0);
        EXPECT_TRUE(anim->IsTriggerSet("idle"));
        EXPECT_EQ(o->LocalScale().x, 1);
        engine::SceneObject::DestroyImmediate(o);
    }
}

TEST_F(MapMonsterObjTest, AStationShowsItsAllianceAndEveryMerchantItsStatus)
{
    auto station = MonsterCell(104);
    station->alliance_id = 5;
    station->alliance_tag = "AB";
    station->alliance_name = "Alpha";
    station->merchant = std::make_shared<MapMerchantVO>();
    station->merchant->status = MapMerchantStatus::OPEN;
    auto merchant = Shown<MapMerchantObj>("merchant", station);
    EXPECT_TRUE(On(merchant->lblAllianceName));
    EXPECT_EQ(merchant->lblAllianceName.Get()->Text(), "(AB)Alpha");
    EXPECT_EQ(merchant->merchantStatus.Get()->SpriteName(), "mapopen");
    EXPECT_TRUE(On(merchant->merchantStatus));

    // Tag and name stay filled in, so it is the id of 0 that hides the line.
    station->alliance_id = 0;
    station->merchant->status = MapMerchantStatus::PREPARE;
    merchant->Show(station, -1);
    EXPECT_FALSE(On(merchant->lblAllianceName)) << "a station without alliance";
    EXPECT_EQ(merchant->merchantStatus.Get()->SpriteName(), "mapclose");

    auto travelling = MonsterCell(103);
    // The same id gave the station its line; a travelling merchant's type must suppress it.
    travelling->alliance_id = 5;
    travelling->merchant = std::make_shared<MapMerchantVO>();
    travelling->merchant->status = MapMerchantStatus::CLOSE;
    // Puts the merchant in fog. Its status sprite is still chosen but not switched on, so the name
    // and the visibility are checked apart.
    travelling->kid = 2;
    travelling->type = 1;
    merchant->Show(travelling, -1);
    EXPECT_FALSE(On(merchant->lblAllianceName)) << "a travelling merchant has none";
    EXPECT_EQ(merchant->merchantStatus.Get()->SpriteName(), "mapclose");
    EXPECT_FALSE(On(merchant->merchantStatus)) << "out of view";
    // 7 matches no status with a sprite of its own, so the sprite from the show before stays.
    travelling->merchant->status = static_cast<MapMerchantStatus>(7);
    merchant->Show(travelling, -1);
    EXPECT_EQ(merchant->merchantStatus.Get()->SpriteName(), "mapclose") << "an unknown status leaves it";
}

}

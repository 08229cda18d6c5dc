// What a march line shows marching: the soldier column from the route's troops, the hero,
// scout, gatherer or trader by the kind of march, the dragon, the king's glow, and the
// fight at the target.
#include "engine/Layers.h"
#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "game/catalogue/ServerVO.h"
#include "tests/game/march/MarchLineFixture.h"

namespace {

using namespace marchtest;

// Ten cells apart on one row, so a march of 120 seconds covers one cell every 12 seconds.
const MapCoord FROM { 100, 200 }, TO { 110, 200 };

class ModelsTest : public MarchLineTest {
protected:
    std::shared_ptr<MarchLine> Column(ZR::ArrivalIdCounts troops)
    {
        // A reinforcement to a city is a march that shows the soldier column, whatever the troops.
        // View runs Create, so the rows exist on return.
        return View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, std::move(troops)));
    }
};

TEST_F(ModelsTest, TheColumnIsLaidOutByKindInTheOrderSent)
{
    struct Case {
        const char* name;
        ZR::ArrivalIdCounts troops;
        std::vector<std::string> rows;
        std::vector<float> z;
        float colliderZ;
    };
    // Row names are not the TYPE values of the units table: archers have TYPE 2 but row "3",
    // horsemen TYPE 3 but row "2". In the first case 12000 infantry take two rows and 500 archers
    // one, giving z 0, -1.2 and -2.4. In the second the horsemen need more room, so the next row
    // starts at -1.8 and the one after it at -3.0. The third shows two rows as the limit for
    // infantry, even with two entries that would each fill them.
    const Case cases[] = {
        { "12000 barracks, 500 archers", { { "10001", 12000 }, { "20001", 500 } }, { "1", "1", "3" }, { 0, -1.2f, -2.4f }, 3 },
        { "3000 horsemen, 20000 archers", { { "30001", 3000 }, { "20001", 20000 } }, { "2", "3", "3" }, { 0, -1.8f, -3.0f }, 3.5f },
        { "two barracks entries above 10000", { { "10001", 20000 }, { "10002", 30000 } }, { "1", "1" }, { 0, -1.2f }, 3 },
        { "horsemen and chariots at most one row each", { { "30001", 50000 }, { "30002", 5 }, { "40001", 9 } }, { "2", "4" }, { 0, -2.16f }, 2.66f },
        { "an unknown kind, a trap, a key that is no number", { { "99999", 5 }, { "50001", 5 }, { "x1", 5 }, { "10001", 1 } }, { "1" }, { 0 }, 3 },
    };
    for (const Case& c : cases) {
        auto view = Column(c.troops);
        EXPECT_EQ(RowNames(*view), c.rows) << c.name;
        const auto z = RowZ(*view);
        // An assertion rather than an expectation, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(z.size(), c.z.size()) << c.name;
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], c.z[i], 1e-4) << c.name << " row " << i;
        for (const auto& row : view->soldiers) {
            // Building only places the rows. They are switched on one at a time as the march
            // proceeds, which another test follows.
            EXPECT_FALSE(row.Get()->ActiveSelf()) << c.name << ": rows start hidden";
            EXPECT_FLOAT_EQ(row.Get()->LocalPosition().y, -2) << c.name;
        }
        // The length does not follow the number of rows alone: three rows in the first case and
        // one row in the last both expect 3.
        EXPECT_NEAR(view->obj3d.Get()->GetComponent<engine::BoxCollider>()->Size().z, c.colliderZ, 1e-4) << c.name;
        EXPECT_TRUE(view->soldierWalkingGroup.Get()->ActiveSelf()) << c.name;
        EXPECT_FALSE(view->heroWalkingGroup.Get()->ActiveSelf()) << c.name;
    }
}

TEST_F(ModelsTest, TheChariotRowStandsBesideTheArchers)
{
    auto view = Column({ { "40001", 10 } });
    ASSERT_EQ(view->soldiers.size(), 1u);
    // Compares parents because the chariot row has to end up in the same group as the archers'
    // template row to be shown and hidden with it.
    EXPECT_EQ(view->soldiers[0].Get()->Parent(), view->soldiersArchers.Get()->Parent());
}

TEST_F(ModelsTest, TheKindOfMarchPicksWhatWalks)
{
    struct Case {
        const char* name;
        S type;
        int32_t last;
        T target;
        ZR::ArrivalIdCounts troops;
        const char* walks;
    };
    const ZR::ArrivalIdCounts some { { "10001", 5 } };
    // For marches on their way out, last is 0 and the type and target decide. For S::BACK the
    // previous kind of march decides, sometimes with the target or the troops: last 1 gives "hero"
    // from a monster and "gather" from a food tile, and last 3 gives "hero" without troops and
    // "soldier" with them. The final row expects all five groups to stay on, as nothing is
    // switched for that type.
    const Case cases[] = {
        { "attack on a monster", S::ATTACK, 0, T::MONSTER, some, "hero" },
        { "attack on a resource", S::ATTACK, 0, T::WOOD, some, "gather" },
        { "attack on a city", S::ATTACK, 0, T::CITY, some, "soldier" },
        { "return from a monster", S::BACK, 1, T::MONSTER, some, "hero" },
        { "return from a resource tile", S::BACK, 1, T::FOOD, some, "gather" },
        { "returning reinforcement without troops", S::BACK, 3, T::CITY, {}, "hero" },
        { "returning reinforcement with troops", S::BACK, 3, T::CITY, some, "soldier" },
        { "returning scout", S::BACK, 5, T::CITY, {}, "spy" },
        { "returning trader", S::BACK, 4, T::CITY, {}, "trade" },
        { "returning gatherer", S::BACK, 6, T::FOOD, some, "gather" },
        { "returning rally", S::BACK, 10, T::CITY, some, "soldier" },
        { "trade", S::RESOURCEHELP, 0, T::CITY, {}, "trade" },
        { "fog tower", S::BUILD_FOG_TOWER, 0, T::NONE, {}, "spy" },
        { "rally start-up switches nothing", S::RALLY_STARTUP, 0, T::CITY, some, "soldier hero spy gather trade" },
    };
    for (const Case& c : cases) {
        auto route = Route(1, c.type, c.target, FROM, TO, NOW, NOW + 120, c.troops);
        // Set on the route before the view is built, because Create picks the group to show.
        route->last_march_type = c.last;
        auto view = View(route);
        // Collects the names of the active groups in a fixed order, separated by spaces, so a
        // group left on by mistake shows up in the compared text.
        std::string walks;
        for (const auto& [name, group] : { std::pair { "soldier", view->soldierWalkingGroup }, { "hero", view->heroWalkingGroup },
                 { "spy", view->spyWalkingGroup }, { "gather", view->gatherWalkingGroup }, { "trade", view->tradeWalkingGroup } })
            if (group.Get()->ActiveSelf())
                walks += walks.empty() ? name : std::string(" ") + name;
        EXPECT_EQ(walks, c.walks) << c.name;
        // Soldiers are built only when the column alone walks. In the rally start-up case the
        // soldier group is active and still has no rows.
        EXPECT_EQ(view->soldiers.empty(), std::string(c.walks) != "soldier") << c.name;
    }
}

TEST_F(ModelsTest, WalkingStartsEveryAnimatorAndTheHeroFollowsTheAvatar)
{
    auto column = Column({ { "10001", 5 } });
    for (const auto& model : column->RowModels(column->soldiers[0].Get()))
        EXPECT_TRUE(model->GetComponent<engine::Animator>()->IsTriggerSet("walking"));
    struct Case {
        int32_t avatar;
        const char* shown;
    };
    // Stays 7 through the whole loop, so a change of figure between the cases must come from the
    // route's avatar.
    player->playerVO->avatar = 7;
    for (const Case& c : { Case { 10, "male" }, Case { 4, "male" }, Case { 5, "female" }, Case { 0, "female" } }) {
        auto route = Route(2, S::ATTACK, T::MONSTER, FROM, TO, NOW, NOW + 120);
        route->avatar = c.avatar;
        auto view = View(route);
        auto hero = view->heroWalkingGroup.Get();
        EXPECT_EQ(hero->Find(c.shown)->ActiveSelf(), true) << c.avatar;
        auto animator = hero->Find(c.shown)->GetComponent<engine::Animator>();
        // The hero is driven by a pair of booleans, where the soldier models take a trigger. Both
        // are checked, since a figure with both set would be walking and fighting at once.
        EXPECT_TRUE(animator->GetBool("walking")) << c.avatar;
        EXPECT_FALSE(animator->GetBool("attacking")) << c.avatar;
        EXPECT_FLOAT_EQ(hero->Find(c.shown)->LocalPosition().y, 1.3f) << c.avatar;
    }
}

TEST_F(ModelsTest, RowsAppearOneByOneAndOnlyTheKingsGlow)
{
    servers->GetCurrentServerVO(); // the kingdom shown is the player's
    auto kingdom = servers->GetServerById(1);
    kingdom->king_player_name = "Rex";
    // The glow depends on the route's owner being the king, and Route makes ME the owner unless
    // told otherwise.
    kingdom->king_player_id = ME;
    // 20000 infantry fill two rows and the archers a third, enough to watch rows appear at
    // different times.
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, { { "10001", 20000 }, { "20001", 5 } }));
    ASSERT_EQ(view->soldiers.size(), 3u);
    // The glow is already switched on in the models while their row is still hidden.
    for (const auto& model : view->RowModels(view->soldiers[0].Get()))
        EXPECT_TRUE(model->Find("throne_troop_effect")->ActiveSelf()) << "the king's troops";
    // The server clock has not moved from NOW, the start of the march, so no time has passed and
    // not even the first row may appear.
    app.Step();
    EXPECT_FALSE(view->soldiers[0].Get()->ActiveSelf()) << "nothing before a first second";
    // One second is enough for the first row. The second is due 3.5 s later in the sequence and
    // must stay hidden.
    SetServerTime(NOW + 1);
    app.Step();
    EXPECT_TRUE(view->soldiers[0].Get()->ActiveSelf());
    EXPECT_FALSE(view->soldiers[1].Get()->ActiveSelf());
    // The third row has index 2 and is due after 7 s, so 8 s shows it.
    SetServerTime(NOW + 8);
    app.Step();
    EXPECT_TRUE(view->soldiers[2].Get()->ActiveSelf()) << "past 2 x 3.5 s";
    // Rows that appear later would glow out of time with earlier ones, so the first row's effect
    // is checked for having been started again.
    auto effect = view->RowModels(view->soldiers[0].Get())[0]->Find("throne_troop_effect");
    EXPECT_EQ(effect->GetComponent<engine::Animator>()->CurrentStateName(), "motion") << "earlier rows' glow restarted";
    // One below the 4102 expected of the soldier models, so the glow is drawn before them and does
    // not cover them.
    EXPECT_EQ(effect->GetComponent<engine::MeshRenderer>()->Material()->RenderQueue(), 4101);

    // The owner stays ME while the king becomes someone else. A fresh view is built, since the
    // first one was set up under the old king.
    kingdom->king_player_id = 42;
    auto other = View(Route(2, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, { { "10001", 5 } }));
    EXPECT_FALSE(other->RowModels(other->soldiers[0].Get())[0]->Find("throne_troop_effect")->ActiveSelf());
}

TEST_F(ModelsTest, ModelsAreDrawnOverTheLine)
{
    auto view = Column({ { "10001", 5 } });
    auto model = view->RowModels(view->soldiers[0].Get())[0];
    // The body and its shadow share one queue value, and a higher queue is drawn later, which puts
    // both over the line.
    EXPECT_EQ(model->GetComponent<engine::SkinnedMeshRenderer>()->Material()->RenderQueue(), 4102);
    EXPECT_EQ(model->Find("shadow")->GetComponent<engine::MeshRenderer>()->Material()->RenderQueue(), 4102);
    // Raises the model by as much as its row is lowered, the row standing at y -2.
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 2);
}

TEST_F(ModelsTest, TheDragonFliesBesideTheColumnAndIsDroppedWithoutItsHolder)
{
    auto route = Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, { { "10001", 5 } });
    // Has to be set between making the route and building the view, as Create reads it to decide
    // on a dragon.
    route->_dragon_type = 1;
    auto view = View(route);
    EXPECT_TRUE(view->dragonWalkingGroup.Get()->ActiveSelf());
    EXPECT_EQ(view->preDragonType, 1);
    // The loaded model hangs under the dragon holder as its first child; layer, scale and turn are
    // set on that child, not on the holder.
    auto model = view->dragon.Get()->GetChild(0);
    ASSERT_TRUE(model) << "the built-in model stands in";
    EXPECT_EQ(model->Layer(), engine::Layers::NameToLayer("InMapUI"));
    EXPECT_EQ(model->LocalScale(), (engine::Vector3 { 0.5f, 0.5f, 0.5f }));
    EXPECT_NEAR(model->LocalEulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(model->GetComponent<engine::Animator>()->IsTriggerSet("Fly_Around"));

    auto hero = Route(2, S::ATTACK, T::MONSTER, FROM, TO, NOW, NOW + 120);
    hero->_dragon_type = 1;
    // The route carries a dragon type, yet an attack on a monster shows the hero, and that rules
    // the dragon out.
    EXPECT_FALSE(View(hero)->dragonWalkingGroup.Get()->ActiveSelf()) << "no dragon with the hero";

    // The holder of the state is gone by the time the model comes: nothing is made.
    auto late = Route(3, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, { { "10001", 5 } });
    late->_dragon_type = 2;
    // Instantiated by hand instead of through View, which would call Create at once and leave no
    // chance to remove the group first.
    auto built = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(MarchLineContainer::TEMPLATE)), container->ObjectPtr());
    auto lateView = built->GetComponent<MarchLine>();
    // Destroyed immediately, so the group and the holder inside it are truly gone before Create
    // runs.
    engine::SceneObject::DestroyImmediate(lateView->dragonWalkingGroup.Get());
    lateView->Create(late);
    EXPECT_FALSE(lateView->dragon.Get()) << "the holder went with its group";

}

TEST_F(ModelsTest, ACityFightTakesTheFormationWithTheEffectFor277Seconds)
{
    // The march ends exactly at NOW, so the view stands at its target when the fight is started.
    auto route = Route(1, S::ATTACK, T::CITY, FROM, TO, NOW - 120, NOW, { { "10001", 20000 }, { "20001", 5 } });
    auto view = View(route);
    int done = 0;
    view->ShowAttack([&] { ++done; }, true);
    EXPECT_FALSE(view->isInited) << "the movement stops";
    EXPECT_FALSE(view->line.Get()->Object()->ActiveSelf());
    // The group is moved to the target's x and z but lifted to y 5, whereas the effect below sits
    // at the end point itself.
    EXPECT_EQ(Group(*view), (engine::Vector3 { view->end.x, 5, view->end.z }));
    auto attackArmy = view->obj3d.Get()->Find("attackArmy");
    EXPECT_TRUE(attackArmy->ActiveSelf());
    EXPECT_FALSE(view->obj3d.Get()->Find("army")->ActiveSelf());
    // Rows "1" and "3" fill their four slots each.
    EXPECT_EQ(view->soldiers.size(), 8u);
    auto slot = view->soldierAttackingGroup.Get()->Find("1")->GetChild(0);
    ASSERT_EQ(slot->ChildCount(), 1);
    EXPECT_TRUE(slot->GetChild(0)->GetComponent<engine::Animator>()->IsTriggerSet("attacking"));
    EXPECT_FLOAT_EQ(slot->GetChild(0)->LocalPosition().y, 1.3f);
    // The slots of a kind that is not in the march stay in place but empty.
    EXPECT_EQ(view->soldierAttackingGroup.Get()->Find("2")->GetChild(0)->ChildCount(), 0) << "no horsemen";
    ASSERT_TRUE(view->attackEffect.Get());
    EXPECT_EQ(view->attackEffect.Get()->LocalPosition(), view->end);
    app.Step();
    EXPECT_EQ(Playing(), std::vector<std::string> { "sfx_fighting (loop)" });
    // Together with the step above this is just short of the end, and the further 0.3 s goes past
    // it. The two checks pin the length of the fight from both sides.
    app.StepFor(2.6);
    EXPECT_EQ(done, 0);
    app.StepFor(0.3);
    EXPECT_EQ(done, 1);
    // The stored callback must be cleared once it has run, or a later hide could run it again.
    EXPECT_FALSE(view->animationCallback);
    EXPECT_TRUE(Playing().empty()) << "the fight's sound stops";
}

TEST_F(ModelsTest, AMonsterFightShowsTheHeroAloneAndNoEffect)
{
    auto view = View(Route(1, S::ATTACK, T::MONSTER, FROM, TO, NOW - 120, NOW));
    auto hero = view->heroWalkingGroup.Get();
    // False here stands against true in the city fights, and no attack effect may be created.
    view->ShowAttack([] { }, false);
    // The walking hero's whole group is moved under the attacking group, so the same figure fights
    // and no second one is made.
    EXPECT_EQ(hero->Parent(), view->heroAttackingGroup.Get().get());
    // The test sets no avatar on the route or the player, so this name depends on the defaults
    // they come with.
    auto figure = hero->Find("male");
    EXPECT_TRUE(figure->GetComponent<engine::Animator>()->GetBool("attacking"));
    EXPECT_FALSE(figure->GetComponent<engine::Animator>()->GetBool("walking"));
    EXPECT_FALSE(view->attackEffect.Get());
    EXPECT_TRUE(view->obj3d.Get()->Find("attackArmy")->ActiveSelf());
}

TEST_F(ModelsTest, AViewHiddenDuringItsFightCompletesAtOnceAndOnlyOnce)
{
    auto view = View(Route(1, S::ATTACK, T::CITY, FROM, TO, NOW - 120, NOW, { { "10001", 5 } }));
    // One step lets the march sound start, so that the later check for silence covers it as well
    // as the fight's sound.
    app.Step();
    EXPECT_EQ(Playing(), std::vector<std::string> { "sfx_march" });
    int done = 0;
    view->ShowAttack([&] { ++done; }, true);
    // Once hidden, the view can no longer be relied on to finish its fight over time, so it must
    // call back before SetActive returns. Otherwise whoever waits for the fight would be left
    // waiting.
    view->ObjectPtr()->SetActive(false);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Playing().empty());
    // Longer than a full fight, to catch a timer that still runs and would call back a second
    // time.
    app.StepFor(3);
    EXPECT_EQ(done, 1);
}

}

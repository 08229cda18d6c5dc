// The march line container against the map model's route table: views made, fed and
// removed once a second, fights at the target before removal, and returns that wait for
// the fight at their start cell.
#include "tests/game/march/MarchLineFixture.h"

namespace {

using namespace marchtest;

// All three cells share y 200, and TARGET lies ten cells from HOME. Returns start at TARGET, which
// is what ties them to the fights there.
const MapCoord HOME { 100, 200 }, TARGET { 110, 200 }, ELSEWHERE { 120, 200 };
const ZR::ArrivalIdCounts SOME { { "10001", 5 } };

class ContainerTest : public MarchLineTest {
protected:
    void SetUp() override
    {
        MarchLineTest::SetUp();
        // Each call becomes one line, start>target:state, such as "100,200>110,200:1", so a test
        // compares both the content and the order of the calls.
        container->AttackMonsterHandler = [this](int32_t sx, int32_t sy, int32_t x, int32_t y, int32_t state) {
            monster.push_back(std::to_string(sx) + "," + std::to_string(sy) + ">" + std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(state));
        };
    }
    std::shared_ptr<ZRClient::MarchLineVO> Put(std::shared_ptr<ZRClient::MarchLineVO> route)
    {
        // Keyed by the route's own id, so putting a second route with the same id replaces the
        // first.
        map->marchLineLib[route->obj_id] = route;
        return route;
    }
    std::shared_ptr<MarchLine> ViewOf(int64_t id) const
    {
        // Uses find, since operator[] would add an empty entry and spoil the tests that expect the
        // table to be empty. Null means either no entry or a view that no longer exists.
        const auto found = container->marchLineViewLib.find(id);
        return found == container->marchLineViewLib.end() ? nullptr : found->second.Get();
    }
    // Returning from an attack on the city at TARGET.
    std::shared_ptr<ZRClient::MarchLineVO> Return(int64_t id)
    {
        // Start and end are swapped against an attack: the route leaves TARGET, and its start cell
        // is compared with the cells still being fought over.
        auto back = Route(id, S::BACK, T::CITY, TARGET, HOME, NOW, NOW + 120, SOME);
        back->last_march_type = static_cast<int32_t>(S::ATTACK);
        return back;
    }
    // Checks the destroyed flag as well as expiry, because a shared pointer held somewhere can
    // outlive the view's destruction.
    static bool Gone(const std::weak_ptr<MarchLine>& view) { return view.expired() || view.lock()->IsDestroyed(); }
    // The same cell may be listed several times, once per running fight, so this counts entries
    // instead of testing for presence.
    int Fights(engine::Vector2 cell) const { return static_cast<int>(std::count(container->fightingMarch.begin(), container->fightingMarch.end(), cell)); }

    std::vector<std::string> monster;
};

TEST_F(ContainerTest, RoutesGetViewsAndTheNewestRecordEverySecond)
{
    auto first = Put(Route(5, S::REINFORCE, T::CITY, HOME, TARGET, NOW, NOW + 120, SOME));
    auto second = Put(Route(3, S::REINFORCE, T::CITY, HOME, ELSEWHERE, NOW, NOW + 120, SOME));
    container->UpdateMarchLine();
    ASSERT_TRUE(ViewOf(5));
    ASSERT_TRUE(ViewOf(3));
    EXPECT_EQ(ViewOf(5)->marchline, first);
    EXPECT_TRUE(ViewOf(5)->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(ViewOf(5)->ObjectPtr()->Parent(), container->Object());
    // A new record object under the same id, ending 30 seconds earlier. The view must switch to it
    // without being rebuilt.
    auto newer = Route(5, S::REINFORCE, T::CITY, HOME, TARGET, NOW, NOW + 90, SOME);
    map->marchLineLib[5] = newer;
    auto view = ViewOf(5);
    container->UpdateMarchLine();
    EXPECT_EQ(view->marchline, newer);
    EXPECT_EQ(ViewOf(5), view) << "the same view";
    map->marchLineLib.erase(3);
    // Taken before the pass that removes the entry, and weak so that the test does not keep the
    // view alive. Destruction finishes only with the next step, hence the app.Step() before Gone.
    std::weak_ptr<MarchLine> dropped = ViewOf(3);
    container->UpdateMarchLine();
    EXPECT_FALSE(ViewOf(3)) << "a route the table no longer holds";
    app.Step();
    EXPECT_TRUE(Gone(dropped));
}

TEST_F(ContainerTest, ACompleteRouteFightsAndLeavesTheTableInTheSamePass)
{
    // Ends at NOW + 20, so the first pass finds it under way and builds a view. The second, at NOW
    // + 21, finds it complete.
    Put(Route(5, S::ATTACK, T::CITY, HOME, TARGET, NOW - 100, NOW + 20, SOME));
    container->UpdateMarchLine();
    std::weak_ptr<MarchLine> view = ViewOf(5);
    SetServerTime(NOW + 21);
    container->UpdateMarchLine();
    EXPECT_FALSE(map->marchLineLib.count(5));
    EXPECT_FALSE(ViewOf(5));
    ASSERT_FALSE(Gone(view)) << "the fight plays first";
    EXPECT_TRUE(view.lock()->attackEffect.Get());
    EXPECT_EQ(Fights({ 110, 200 }), 1);
    // Just past the length of a fight. Both the view and its entry in the fighting cells must go
    // when it ends.
    app.StepFor(2.9);
    EXPECT_TRUE(Gone(view));
    EXPECT_EQ(Fights({ 110, 200 }), 0);
}

TEST_F(ContainerTest, ACompleteRouteWithoutAViewIsDroppedWithoutOne)
{
    // Already over on the first pass, unlike the route in the test above, so no view is ever
    // created to play a fight.
    Put(Route(5, S::ATTACK, T::CITY, HOME, TARGET, NOW - 100, NOW - 1, SOME));
    container->UpdateMarchLine();
    EXPECT_FALSE(map->marchLineLib.count(5));
    EXPECT_TRUE(container->marchLineViewLib.empty());
    EXPECT_EQ(container->ObjectPtr()->ChildCount(), 0);
}

TEST_F(ContainerTest, ADeletedRouteFightsOnlyWhenItQualifiesAndIsComplete)
{
    struct Case {
        const char* name;
        S type;
        T target;
        int32_t end;
        bool fights;
    };
    // The first two rows differ only in the end time, and the last three are all complete.
    // Together they show that completion, the kind of march and the target each have a say.
    const Case cases[] = {
        { "an attack not yet there", S::ATTACK, T::CITY, NOW + 50, false },
        { "an attack there", S::ATTACK, T::CITY, NOW - 1, true },
        { "a rally on a camp", S::RALLY_ATTACK_MASTER, T::CAMPSITE, NOW - 1, true },
        { "a reinforcement there", S::REINFORCE, T::CITY, NOW - 1, false },
        { "an attack on a resource", S::ATTACK, T::WOOD, NOW - 1, false },
    };
    int64_t id = 10;
    for (const Case& c : cases) {
        // Ids run from 11 to 15, a new one per case, so a fight left from one case cannot be
        // mistaken for another.
        auto view = View(Route(++id, c.type, c.target, HOME, TARGET, NOW - 100, c.end, SOME));
        container->marchLineViewLib[id] = view;
        std::weak_ptr<MarchLine> weak = view;
        // Drops the test's own reference, leaving the view to the scene and the container.
        view.reset();
        container->RemoveMarch(id);
        // One step is enough for a view without a fight to disappear, while a fighting one must
        // survive it. The three seconds after that outlast any fight.
        app.Step();
        EXPECT_EQ(!Gone(weak), c.fights) << c.name;
        app.StepFor(3);
        EXPECT_TRUE(Gone(weak)) << c.name;
    }
    container->RemoveMarch(999); // no view: nothing
}

TEST_F(ContainerTest, AMonsterGoesBackToIdleEvenWhenTheViewWasHidden)
{
    auto view = View(Route(5, S::ATTACK, T::MONSTER, HOME, TARGET, NOW - 100, NOW - 1));
    container->marchLineViewLib[5] = view;
    container->RemoveMarch(5);
    EXPECT_EQ(monster, std::vector<std::string> { "100,200>110,200:1" });
    EXPECT_FALSE(view->attackEffect.Get()) << "the hero fights alone";
    // Hiding the view cuts the fight short, and its completion has to report state 0 at once or
    // the monster would stay in its fighting state.
    view->ObjectPtr()->SetActive(false);
    EXPECT_EQ(monster, (std::vector<std::string> { "100,200>110,200:1", "100,200>110,200:0" }));
    // Runs past the time the fight would have ended by itself, to show that the timer does not
    // report state 0 a second time.
    app.StepFor(3);
    EXPECT_EQ(monster.size(), 2u) << "once";
    container->AttackMonsterHandler = nullptr;
    container->ShowMonsterAttack(1, 2, 3, 4); // no handler: nothing
}

TEST_F(ContainerTest, AReturnBuiltDuringTheFightWaitsAndEachFightReleasesOne)
{
    for (int64_t id : { 5, 6 })
        container->marchLineViewLib[id] = View(Route(id, S::ATTACK, T::CITY, HOME, TARGET, NOW - 100, NOW - 1, SOME));
    container->RemoveMarch(5);
    // Staggers the fights by a second so that they end one at a time: the first at under 2.9 s,
    // the second a second later.
    app.StepFor(1);
    container->RemoveMarch(6);
    EXPECT_EQ(Fights({ 110, 200 }), 2) << "two fights on one cell";
    // Both returns start on the cell with two fights, so their views are built at once but kept
    // hidden.
    container->AddMarchLine(Put(Return(21)));
    container->AddMarchLine(Put(Return(22)));
    auto first = ViewOf(21), second = ViewOf(22);
    EXPECT_FALSE(first->ObjectPtr()->ActiveSelf());
    EXPECT_FALSE(second->ObjectPtr()->ActiveSelf());
    // Now 2.9 s into the first fight and 1.9 s into the second. One entry for the cell is left,
    // and only one return may be released.
    app.StepFor(1.9);
    EXPECT_EQ(Fights({ 110, 200 }), 1);
    EXPECT_TRUE(first->ObjectPtr()->ActiveSelf()) << "the first waiting, in the table's order";
    EXPECT_FALSE(second->ObjectPtr()->ActiveSelf());
    for (const auto& model : first->RowModels(first->soldiers[0].Get())) {
        const auto& events = model->GetComponent<engine::Animator>()->History();
        // Counts the trigger in the animator's history, since a trigger that is set looks the same
        // whether it was set once or twice.
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "trigger" && e.name == "walking"; }), 2)
            << "walking when built, and again when released";
    }
    app.StepFor(1);
    EXPECT_EQ(Fights({ 110, 200 }), 0);
    EXPECT_TRUE(second->ObjectPtr()->ActiveSelf());

    container->AddMarchLine(Put(Return(23)));
    EXPECT_TRUE(ViewOf(23)->ObjectPtr()->ActiveSelf()) << "no fight there any more";
}

TEST_F(ContainerTest, TheSpareLineShowsAndHides)
{
    container->HideLine(); // none yet: nothing
    // Needs no route: the first call creates the spare line, and later calls show that same object
    // again.
    container->ShowLine(nullptr);
    auto spare = container->marchLine.Get();
    ASSERT_TRUE(spare);
    EXPECT_TRUE(spare->ObjectPtr()->ActiveSelf());
    container->HideLine();
    EXPECT_FALSE(spare->ObjectPtr()->ActiveSelf());
    container->ShowLine(nullptr);
    EXPECT_EQ(container->marchLine.Get(), spare);
}

TEST_F(ContainerTest, WithoutItsTemplateNothingIsBuilt)
{
    // SetUp has registered the template, so it is cleared here. The route stays in the map's
    // table, yet no empty entry may be filed for it among the views.
    engine::Resources::Clear();
    Put(Route(5, S::REINFORCE, T::CITY, HOME, TARGET, NOW, NOW + 120, SOME));
    container->UpdateMarchLine();
    EXPECT_TRUE(container->marchLineViewLib.empty());
    container->AddMarchLine(nullptr);
}

}

// The drill grounds' figures on the manual clock: how many stand for a count, how they
// enter, fade and trail, and when each formation follows the city's troops.
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "game/troops/DrillgroundsTroops.h"
#include "tests/game/troops/TroopFixture.h"

namespace {

using engine::SceneObject;

// Infantry of tiers 1 and 2, archers, cavalry, chariots.
constexpr const char* UNITS = "ID,TYPE,LEVEL\n101,1,1\n201,1,2\n102,2,1\n103,3,1\n104,4,1\n";

// The fixture wires a drill grounds component to four figure templates and four groups, and leaves
// it inactive so that a test picks the moment it starts. A test either calls Update, which changes
// the city's troops and rebuilds at once, or activates the object and lets the component's own
// delayed update come due. Results are read from the groups' children after the clock has been
// stepped.
class DrillgroundsTroopsTest : public trooptest::TroopFixture {
protected:
    void SetUp() override
    {
        Start(UNITS);
        // The timing tests read states 0.1 s apart, such as 0.55 and 0.65, so a frame has to be
        // much shorter than that gap.
        app.GetClock().SetFrameLength(0.01);
        scene = SceneObject::Create("scene");
        templates = SceneObject::Create("templates", scene);
        // Switched off before the figures are built under it, so the templates themselves are
        // never active in the scene.
        templates->SetActive(false);
        drillObject = SceneObject::Create("drillgrounds", scene);
        // Inactive before the component is added, so the templates and groups below are assigned
        // by the time a test activates it.
        drillObject->SetActive(false);
        drill = drillObject->AddComponent<DrillgroundsTroops>();
        drill->armoredTemplate = Figure("armored");
        drill->archerTemplate = Figure("archer");
        drill->cavalryTemplate = Figure("cavalry");
        drill->chariotTemplate = Figure("chariot");
        // Outside the drill grounds, so that what they hold can be read after it is gone.
        for (auto* group : { &armored, &archers, &cavalry, &chariots })
            *group = SceneObject::Create("group", scene);
        drill->armoredGroup = armored;
        drill->archerGroup = archers;
        drill->cavalryGroup = cavalry;
        drill->chariotGroup = chariots;
    }
    // A figure fades in over 0.5 s while its body moves for 1 s; the body's trail is off.
    std::shared_ptr<SceneObject> Figure(const char* name)
    {
        auto figure = SceneObject::Create(name, templates);
        figure->AddComponent<DrillgroundsTroop>();
        auto fade = figure->AddComponent<engine::TweenAlpha>();
        // Only the start value is set here. Effects recognises a fresh fade by its factor of 0.
        fade->From = 0;
        fade->Duration = 0.5f;
        // Both tweens begin disabled, so a running one on a figure was started by the code under
        // test.
        fade->SetEnabled(false);
        // The move sits on a child, so the figure's own local position keeps its place in the
        // formation while the body marches in from z -10.
        auto body = SceneObject::Create("body", figure);
        auto move = body->AddComponent<engine::TweenPosition>();
        move->From = { 0, 0, -10 };
        move->Duration = 1;
        move->SetEnabled(false);
        SceneObject::Create("trail", body)->SetActive(false);
        return figure;
    }
    // Clearing first leaves the city with just the types in counts; a type left out is gone and
    // does not keep its earlier number.
    void Troops(const ZR::IdCounts& counts)
    {
        city->City.troops.clear();
        city->SeedTroops(counts);
    }
    // The figures of the four groups: "armoured archers cavalry chariots".
    std::string Figures() const
    {
        return std::to_string(armored->ChildCount()) + " " + std::to_string(archers->ChildCount()) + " " + std::to_string(cavalry->ChildCount()) + " "
            + std::to_string(chariots->ChildCount());
    }
    // Per figure of a group: "m" moving in, "f" fading, "-" still; then "t" with the trail on.
    static std::string Effects(const SceneObject& group)
    {
        std::string text;
        for (const auto& figure : group.Children()) {
            const auto fade = figure->GetComponent<engine::TweenAlpha>();
            const auto move = figure->GetComponentInChildren<engine::TweenPosition>();
            text += move->IsRunning() && move->TweenFactor() == 0 ? "m" : fade->IsRunning() && fade->TweenFactor() == 0 ? "f" : "-";
            if (figure->Find("body/trail")->ActiveSelf())
                text += "t";
        }
        return text;
    }
    // Calls updateTroops directly, without the wait that follows activation. The infantry is
    // rebuilt before this returns; the other three formations follow as the clock advances.
    void Update(const ZR::IdCounts& counts)
    {
        Troops(counts);
        drill->updateTroops();
    }

    std::shared_ptr<SceneObject> scene, templates, drillObject, armored, archers, cavalry, chariots;
    std::shared_ptr<DrillgroundsTroops> drill;
};

// The rows are the sum divided by 200, rounded down, plus one, and none for a sum of 0: 199
// archers make one row, 200 make two. A row holds three figures, or one for chariots. The limits
// are 6, 9, 6 and 3 rows, so 1600 archers give 1600 / 200 + 1 = 9 rows, or 27 figures.
TEST_F(DrillgroundsTroopsTest, EveryStartedTwoHundredTroopsAddARowUpToTheFormationsSize)
{
    drillObject->SetActive(true);
    struct Step {
        const char* name;
        ZR::IdCounts troops;
        const char* figures;
    };
    // The steps run on the same drill grounds in this order, so they also cover growing, shrinking
    // from full to two rows and emptying.
    const Step steps[] = {
        { "none", {}, "0 0 0 0" },
        { "the first row", { { "101", 1 }, { "102", 199 }, { "103", 150 }, { "104", 1 } }, "3 3 3 1" },
        { "two rows", { { "101", 200 }, { "102", 200 }, { "103", 399 }, { "104", 200 } }, "6 6 6 2" },
        { "full", { { "101", 1000 }, { "102", 1600 }, { "103", 1000 }, { "104", 400 } }, "18 27 18 3" },
        { "no more", { { "101", 99999 }, { "102", 99999 }, { "103", 99999 }, { "104", 99999 } }, "18 27 18 3" },
        { "the tiers summed", { { "101", 150 }, { "201", 100 } }, "6 0 0 0" },
        { "gone", { { "101", 0 } }, "0 0 0 0" },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Update(s.troops);
        // The last formation follows within 0.95 s of an update, so a full second is needed before
        // the four counts can be compared.
        app.StepFor(1);
        EXPECT_EQ(Figures(), s.figures);
    }
}

// Follows one infantry group through growth, shrinkage, a changed sum with the same rows and an
// unchanged sum. Effects is read straight after Update, since a single frame would move the tweens
// off 0.
TEST_F(DrillgroundsTroopsTest, NewFiguresMarchInAtTheirRowsWhileTheOthersFadeAgain)
{
    drillObject->SetActive(true);
    Update({ { "101", 150 } });
    EXPECT_EQ(Effects(*armored), "mmm");
    app.StepFor(2);
    EXPECT_EQ(Effects(*armored), "---") << "settled";

    Update({ { "101", 250 } });
    // 250 troops make 250 / 200 + 1 = 2 rows: the three standing figures fade again and the three
    // new ones march in.
    EXPECT_EQ(Effects(*armored), "fffmmm");
    for (int i = 0; i < 6; ++i) {
        // This can be checked in mid-march because the tween shifts the body and not the figure.
        const auto at = armored->GetChild(i)->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, DrillgroundsTroops::ARMORED_POS[static_cast<size_t>(i)].x);
        EXPECT_FLOAT_EQ(at.y, 0);
        EXPECT_FLOAT_EQ(at.z, DrillgroundsTroops::ARMORED_POS[static_cast<size_t>(i)].z);
    }
    app.StepFor(2);

    // A copy of the list, whose pointers keep the removed figures readable after they have left
    // the group.
    const auto before = armored->Children();
    Update({ { "101", 150 } });
    EXPECT_EQ(Effects(*armored), "---") << "fewer figures: the rest do not fade";
    ASSERT_EQ(armored->ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(armored->GetChild(i), before[static_cast<size_t>(i)]);
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(before[static_cast<size_t>(i)]->IsDestroyed()) << "destroyed at once: " << i;

    // 180 still makes one row, but it differs from the last sum of 150, and that alone restarts
    // the fades.
    Update({ { "101", 180 } });
    EXPECT_EQ(Effects(*armored), "fff") << "another sum, the same figures";
    app.StepFor(2);

    // Switched on by hand so that the next update has trails to hide; they are off again after the
    // settled move.
    for (const auto& figure : armored->Children())
        figure->Find("body/trail")->SetActive(true);
    Update({ { "101", 180 } });
    EXPECT_EQ(Effects(*armored), "---") << "an unchanged sum only hides the trails";
}

// One troop gives a full row of three figures. The trail comes on between 0.55 and 0.65 s, in the
// middle of the 1 s move, and goes between 1.1 and 1.25 s, after the move has ended.
TEST_F(DrillgroundsTroopsTest, TheTrailShowsDuringTheMoveAndGoesSoonAfter)
{
    drillObject->SetActive(true);
    app.StepFor(1); // past the start's own update
    Update({ { "101", 1 } });
    const struct {
        double at;
        const char* armored;
    } steps[] = { { 0.55, "---" }, { 0.65, "-t-t-t" }, { 1.1, "-t-t-t" }, { 1.25, "---" } };
    double now = 0;
    for (const auto& s : steps) {
        // StepFor takes a span while the table holds moments since the update, so the step is the
        // difference between them.
        app.StepFor(s.at - now);
        now = s.at;
        EXPECT_EQ(Effects(*armored), s.armored) << s.at;
    }
}

// First the wait after activation, then the spacing of the formations. No direct update is made
// for the first part: the infantry appears between 0.85 and 0.95 s on its own.
TEST_F(DrillgroundsTroopsTest, TheFormationsFollowOneAnotherAndTheFirstUpdateWaitsForTheStart)
{
    Troops({ { "101", 1 }, { "102", 1 }, { "103", 1 }, { "104", 1 } });
    drillObject->SetActive(true);
    const struct {
        double at;
        const char* figures;
    } started[] = { { 0.85, "0 0 0 0" }, { 0.95, "3 0 0 0" } };
    double now = 0;
    for (const auto& s : started) {
        app.StepFor(s.at - now);
        now = s.at;
        EXPECT_EQ(Figures(), s.figures) << "after the start, " << s.at;
    }
    // Lets the remaining three formations reach their first row, the 3 3 1 that the next table
    // begins with.
    app.StepFor(2);

    // 300 troops mean two rows, 500 mean three. The archers go from 3 straight to 9 and never show
    // 6, because each formation reads the troops when its turn comes.
    Update({ { "101", 300 }, { "102", 300 }, { "103", 300 }, { "104", 300 } });
    app.StepFor(0.1);
    // Taken during the spread: the formations still to come build for these.
    Update({ { "101", 300 }, { "102", 500 }, { "103", 500 }, { "104", 500 } });
    const struct {
        double at;
        const char* figures;
    } spread[] = { { 0.25, "6 3 3 1" }, { 0.35, "6 9 3 1" }, { 0.65, "6 9 9 1" }, { 0.95, "6 9 9 3" } };
    // The table's moments count from the first of the two updates, and 0.1 s have already passed.
    now = 0.1;
    for (const auto& s : spread) {
        app.StepFor(s.at - now);
        now = s.at;
        EXPECT_EQ(Figures(), s.figures) << s.at;
    }
}

// Covers an update pending at the time of destruction and one requested afterwards.
TEST_F(DrillgroundsTroopsTest, GoneDrillGroundsCallNothingLater)
{
    Troops({ { "101", 1 } });
    drillObject->SetActive(true);
    // Two frames are 0.02 s: the start has run, but its update is still waiting, which the next
    // check confirms.
    app.StepFrames(2);
    EXPECT_TRUE(drill->IsInvoking("updateTroops"));
    SceneObject::Destroy(drillObject);
    app.StepFor(2);
    EXPECT_EQ(Figures(), "0 0 0 0");
    // The fixture's pointer keeps the component object in memory, so the call itself is possible,
    // yet it must bring no figures later.
    drill->delayUpdateTroops();
    app.StepFor(2);
    EXPECT_EQ(Figures(), "0 0 0 0");
}

}

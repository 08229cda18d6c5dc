// The wheel on the manual clock: where a spin comes to rest and when, whatever the start;
// its messages; and the wheel's stand in the city (its unlock level and its switch-off).
#include "content/tables/GDS.h"
#include "engine/Application.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wheel/WheelPanel.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Hears the wheel's messages, as the dialog does.
class Listener final : public engine::Cloneable<Listener> {
public:
    // Kept in order of arrival, so a test can tell a missing message from one sent twice or too
    // soon.
    std::vector<std::string> heard;
    void wheelSpinStarted() { heard.push_back("started"); }
    void wheelSpinFinished() { heard.push_back("finished"); }
    std::string_view TypeName() const override { return "WheelListener"; }
    const engine::MethodTable& Methods() const override
    {
        // Handlers are listed under the names the messages are sent by, on top of the component's
        // own methods. Built once and shared by all listeners.
        static const engine::MethodTable t = engine::MethodTable::Of<Listener>(Component::Methods(),
            { { "wheelSpinStarted", &Listener::wheelSpinStarted }, { "wheelSpinFinished", &Listener::wheelSpinFinished } });
        return t;
    }
};

float Rest(float z)
{
    // Folds an angle into one turn; fmod keeps the sign, so -135 comes out as -135 and needs the
    // extra 360 to become 225.
    float r = std::fmod(z, 360.f);
    if (r < 0)
        r += 360;
    // An angle just short of a full turn becomes a small negative one, 359.98 giving -0.02, so a
    // wheel resting near zero compares as near zero from either side.
    return r > 359.5f ? r - 360 : r;
}

// Builds a dialog with the panel on a child and the listener on the dialog itself, so the messages
// have to travel up from the panel to be heard.
class WheelPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Spin adds the same 0.02 for each frame, so the two values must change together.
        app.GetClock().SetFrameLength(0.02);
        listener = dialog->AddComponent<Listener>();
        auto holder = engine::SceneObject::Create("wheelPanel", dialog);
        panel = holder->AddComponent<WheelPanel>();
        wheel = engine::SceneObject::Create("wheel", holder);
        // The wheel is set before the first frame, and a frame passes before any spin, so the
        // panel has started by then.
        panel->wheel = wheel;
        app.Step();
    }
    void TearDown() override { engine::SceneObject::DestroyImmediate(dialog); }
    void From(float z) { wheel->SetLocalEulerAngles({ 0, 0, z }); }
    // Seconds until the spin finished.
    double Spin(int32_t target)
    {
        panel->StartSpin(target);
        double t = 0;
        // The limit ends the loop if a spin never finishes, so the test fails instead of hanging.
        while (panel->isSpin() && t < 400) {
            app.Step();
            t += 0.02;
        }
        return t;
    }

    // Members are built in this order, so the application exists before the dialog object is
    // created and is destroyed after the pointers below.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> dialog { engine::SceneObject::Create("dialog") };
    std::shared_ptr<Listener> listener;
    std::shared_ptr<WheelPanel> panel;
    std::shared_ptr<engine::SceneObject> wheel;
};

TEST_F(WheelPanelTest, ANewPanelTurnsClockwiseAtThreeSixtyWithEightSlicesATurn)
{
    WheelPanel fresh;
    EXPECT_EQ(fresh.v0, 360);
    // Eight slices share the turn: 360 / 8 = 45 degrees.
    EXPECT_EQ(fresh.eachTriangleAngle, 45);
    EXPECT_TRUE(fresh.isClockwise);
    EXPECT_FALSE(fresh.isSpin());
}

TEST_F(WheelPanelTest, SliceZeroFromNinetyTurnsElevenSeventyInSixAndAHalfSeconds)
{
    From(90);
    panel->StartSpin(0);
    EXPECT_TRUE(panel->spinFlag);
    EXPECT_FLOAT_EQ(panel->localEulerAnglesZ, 90);
    // The way is the 90 degrees back to zero plus three full turns, 1170 in all. Slowing evenly
    // from 360 degrees a second to rest takes 2 * 1170 / 360 = 6.5 seconds, at -360 * 360 / (2 *
    // 1170) = -55.3846.
    EXPECT_NEAR(panel->a, -55.3846f, 0.001);
    // The start message comes from within StartSpin, before a frame has passed.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "started" }));
    panel->spinFlag = true;
    double t = 0;
    while (panel->isSpin() && t < 10) {
        app.Step();
        t += 0.02;
    }
    EXPECT_NEAR(t, 6.5, 0.05);
    EXPECT_NEAR(Rest(wheel->LocalEulerAngles().z), 0, 0.05);
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "started", "finished" }));
}

TEST_F(WheelPanelTest, TheRestAngleIsTheSlicesWhereverTheWheelStarted)
{
    struct Case {
        float from;
        int32_t target;
        float rest;
    };
    // Clockwise turning lowers the angle, so slice n rests at 360 - 45 * n: slice 3 at 225, slice
    // 1 at 315, slice 7 at 45. The start angle must cancel out, which is why slice 3 is tried from
    // both 0 and 270.
    for (const auto& c : std::vector<Case> { { 0, 3, 225 }, { 270, 3, 225 }, { 33, 1, 315 }, { 359, 7, 45 } }) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.target));
        From(c.from);
        Spin(c.target);
        EXPECT_NEAR(Rest(wheel->LocalEulerAngles().z), c.rest, 0.05);
    }
    // One spin after another: the second starts where the first stopped.
    Spin(2);
    EXPECT_NEAR(Rest(wheel->LocalEulerAngles().z), 270, 0.05);
}

TEST_F(WheelPanelTest, CounterClockwiseTheWheelRestsAtTheStartPlusTheWay)
{
    panel->isClockwise = false;
    From(10);
    Spin(3);
    // The way is the start plus 45 for each slice plus three turns: 10 + 135 + 1080 = 1225. Here
    // it is added to the start, giving 1235, which is 155 within one turn. Clockwise it is
    // subtracted and the start drops out; this way round it stays in the result.
    EXPECT_NEAR(Rest(wheel->LocalEulerAngles().z), Rest(10 + 10 + 135 + 1080), 0.05);
}

TEST_F(WheelPanelTest, TheAngleComesFromTheElapsedTimeNotFromTheFrames)
{
    From(0);
    // From 0 to slice 3 is 1215 degrees and takes 6.75 seconds, so both spins are compared in
    // mid-turn, where the angle is sensitive to timing. The second start replaces a spin that is
    // still running.
    panel->StartSpin(3);
    app.GetClock().SetFrameLength(0.5);
    for (int i = 0; i < 4; ++i)
        app.Step();
    const float coarse = wheel->LocalEulerAngles().z;
    From(0);
    panel->StartSpin(3);
    app.GetClock().SetFrameLength(0.05);
    for (int i = 0; i < 31; ++i)
        app.Step();
    EXPECT_NEAR(Rest(wheel->LocalEulerAngles().z), Rest(coarse), 0.05);
}

class WheelStandTest : public cataloguetest::CatalogueTest {
protected:
    // The wheel's renderer is assigned before the building is attached, and the frame after that
    // lets the building read the unlock level. A test that needs another level calls Unlock first.
    std::shared_ptr<WheelGameBuilding> Stand()
    {
        stand = engine::SceneObject::Create("wheelGame");
        auto slot = engine::SceneObject::Create("Slot", stand);
        slot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
        auto small = engine::SceneObject::Create("wheel", stand)->AddComponent<engine::MeshRenderer>();
        small->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
        auto building = std::make_shared<WheelGameBuilding>();
        building->wheelMaterial = small;
        stand->Attach(building);
        app.Step();
        return building;
    }
    void TearDown() override
    {
        if (stand)
            engine::SceneObject::DestroyImmediate(stand);
        CatalogueTest::TearDown();
    }
    // Replaces the whole config table with this single row.
    void Unlock(int level) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n104016,WHEELGAME_UNLOCK_LEVEL," + std::to_string(level) + "\n"); }
    std::shared_ptr<engine::SceneObject> stand;
};

TEST_F(WheelStandTest, UnlockLevelZeroHidesTheStandAndOtherwiseItsPicturesAreCut)
{
    Unlock(0);
    Stand();
    EXPECT_FALSE(stand->ActiveSelf());
    // The second Stand overwrites the pointer, and TearDown destroys just the last stand, so the
    // first has to go here.
    engine::SceneObject::DestroyImmediate(stand);

    // Drops the level 0 set above; the next stand stays active without another Unlock.
    ResetModels();
    auto building = Stand();
    EXPECT_TRUE(stand->ActiveSelf());
    auto material = building->renderMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->MainTextureOffset(), WheelGameBuilding::TEXTURE_OFFSET);
    EXPECT_EQ(material->MainTextureScale(), WheelGameBuilding::TEXTURE_SCALE);
    auto wheelMaterial = building->wheelMaterial.Get()->Material();
    EXPECT_EQ(wheelMaterial->MainTextureOffset(), WheelGameBuilding::WHEEL_OFFSET);
    EXPECT_EQ(wheelMaterial->MainTextureScale(), WheelGameBuilding::WHEEL_SCALE);
}

TEST_F(WheelStandTest, BelowTheUnlockLevelATapWarnsAndOpensNothing)
{
    Unlock(8);
    // Level 7 is one below the limit, and the later 8 meets it exactly and must open the dialog.
    city->SeedBuildings({ Building(1, 1, 7, 0) });
    journal->lines.clear();
    Stand()->OpenDialog();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.warning.wheelgame.limitlevel");
    EXPECT_EQ(Alert()->title, "");
    EXPECT_EQ(Alert()->flag, 2);

    journal->lines.clear();
    journal->lastShown = {};
    city->SeedBuildings({ Building(1, 1, 8, 0) });

    stand->GetComponent<WheelGameBuilding>()->OpenDialog();
    std::vector<std::string> shown;
    // The journal notes other events too, so the lines that begin with "show" are picked out;
    // exactly one window may have opened.
    for (const auto& line : journal->lines)
        if (line.rfind("show", 0) == 0)
            shown.push_back(line);
    EXPECT_EQ(shown, (std::vector<std::string> { "show wheel_game_dialog wheel_game_content popbigwindow" }));
}

}

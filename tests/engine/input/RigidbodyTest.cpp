/*
 * Steps a manually clocked Application to pin down when a Rigidbody2D moves its object:
 * MovePosition waits for the next step, SetPosition acts at once, and both take world coordinates.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Rigidbody2D.h"
#include <gtest/gtest.h>

using namespace engine;

TEST(Rigidbody2D, MovePositionLandsAtTheNextPhysicsStepInWorldSpace)
{
    Application app { Clock::Mode::Manual };
    app.GetClock().SetFrameLength(0.05);
    auto parent = SceneObject::Create("path");
    parent->SetLocalPosition({ 100, 0, 0 });
    auto walker = SceneObject::Create("walker", parent);
    walker->SetLocalPosition({ 0, 0, 7 });
    auto body = walker->AddComponent<Rigidbody2D>();
    app.Step();
    EXPECT_EQ(body->Position(), (Vector2 { 100, 0 }));

    body->MovePosition({ 50, 20 });
    body->MovePosition({ 110, 30 }); // the later call wins
    EXPECT_EQ(body->Position(), (Vector2 { 100, 0 })) << "nothing moves before the step";
    app.Step();
    EXPECT_EQ(walker->Position(), (Vector3 { 110, 30, 7 }));
    // The parent sits at x = 100, so world 110 is stored as local 10, and z keeps its 7 because
    // the body sets x and y only.
    EXPECT_EQ(walker->LocalPosition(), (Vector3 { 10, 30, 7 }));

    walker->SetLocalPosition({ 0, 0, 7 });
    app.Step();
    EXPECT_EQ(body->Position(), (Vector2 { 100, 0 })) << "a move is used once";

    body->SetPosition({ 90, -5 });
    EXPECT_EQ(walker->Position(), (Vector3 { 90, -5, 7 }));
}

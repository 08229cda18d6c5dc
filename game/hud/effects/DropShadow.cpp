/*
 * Each frame places the object on an arc of the given radius below its parent's origin, swinging
 * with real time.
 */
#include "game/hud/effects/DropShadow.h"
#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cmath>

void DropShadow::Update()
{
    auto* trans = Object();
    // A zero period would divide by zero below.
    if (!trans || period == 0)
        return;
    constexpr double TWO_PI = 6.283185307179586;
    const double t = engine::Time::RealtimeSinceStartup();
    const float theta = maxAngle * engine::Mathf::Deg2Rad * static_cast<float>(std::sin(TWO_PI * t / period));
    trans->SetLocalPosition({ radius * std::sin(theta), -radius * std::cos(theta), 0 });
}

/*
 * Plays a flip-book by counting time down in Update and loading the next numbered texture whenever
 * it falls below zero. UseTurn spends loopCnt at the ends of the strip and sets isOver when a turn
 * finds it at 0; Update then stands still until Restart.
 */
#include "game/hud/effects/Animation2D.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

void Animation2D::LoadAnimation(const std::string& name, int32_t i)
{
    auto* self = Object();
    auto renderer = self ? self->GetComponent<engine::MeshRenderer>() : nullptr;
    auto material = renderer ? renderer->Material() : nullptr;
    if (material)
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE_ROOT) + name + std::to_string(i)));
}

void Animation2D::Restart()
{
    curFrameIndex = 1;
    isOver = false;
    time = 0;
}

void Animation2D::Start() { LoadAnimation(imgName, curFrameIndex); }

void Animation2D::UseTurn()
{
    if (loopCnt == 0)
        isOver = true;
    else if (loopCnt > 0)
        --loopCnt;
}

void Animation2D::Update()
{
    // A rate of 0 or below keeps the first frame.
    if (isOver || !(frameRate > 0))
        return;
    time -= engine::Time::DeltaTime();
    if (time >= 0)
        return;
    // With 8 frames and backward set, the order runs 7, 8, 7 and later 2, 1, 2, so an end frame
    // isn't repeated and a round trip uses two turns.
    int32_t i = curFrameIndex + delta;
    if (i > frameCnt) {
        if (backward) {
            delta = -1;
            i = frameCnt < 2 ? 1 : frameCnt - 1;
        } else {
            i = 1;
        }
        UseTurn();
    } else if (i < 1 && backward) {
        delta = 1;
        i = frameCnt < 2 ? 1 : 2;
        UseTurn();
    }
    curFrameIndex = i;
    // Adding the period instead of assigning it carries the overshoot into the next frame.
    time += 1.f / frameRate;
    LoadAnimation(imgName, i);
}

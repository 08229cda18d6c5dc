/*
 * Shows a liquid level by writing a height into the material of the object's renderer. Awake
 * builds a mesh if needed and picks up that material, so it has to run before heights or textures
 * can show. SetHeight either writes the level at once or tweens to it, and only a finished tween
 * leads to WaterComplete. Tweens carry the component as their target, which lets a new height,
 * DestroyWater and OnDestroy stop them.
 */
#include "game/dragon/SimpleWater.h"
#include "core/logging/ZRLog.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include <cmath>
#include <string>
#include <vector>

std::shared_ptr<engine::Mesh> SimpleWater::BuildPlane(float width, float height, int n, engine::Color deep, engine::Color surface)
{
    if (n < 1) {
        ZRLog::PrintfWarning("SimpleWater: " + std::to_string(n) + " subdivisions; no mesh built");
        return nullptr;
    }
    const size_t columns = static_cast<size_t>(n) + 1;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    vertices.reserve(columns * 2);
    uv.reserve(columns * 2);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i <= n; ++i) {
            const float fi = static_cast<float>(i);
            const float fr = static_cast<float>(r);
            // The strip is centred on the origin: width 100 with n = 2 puts the columns' edges at
            // x = -50, 0 and 50. Row 0 is the bottom edge and row 1 the top.
            vertices.push_back({ width / static_cast<float>(n) * fi - width * 0.5f, height * fr - height * 0.5f, 0 });
            uv.push_back({ fi / static_cast<float>(n), fr });
        }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(n) * 6);
    // Each column is two triangles, and the top row's indices start at n + 1. With n = 1 they are
    // 0, 2, 1 and 2, 3, 1.
    for (int j = 0; j < n; ++j)
        for (const int v : { j, n + j + 1, j + 1, n + j + 1, n + j + 2, j + 1 })
            triangles.push_back(v);
    std::vector<engine::Color> colors(vertices.size(), surface);
    // The bottom row was pushed first, so the first half of the vertices gets the deep colour and
    // the top row keeps the surface colour.
    const size_t deepCount = static_cast<size_t>(std::floor(static_cast<double>(vertices.size()) * 0.5));
    for (size_t k = 0; k < deepCount; ++k)
        colors[k] = deep;
    auto mesh = std::make_shared<engine::Mesh>("Water plane");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    return mesh;
}

void SimpleWater::Awake()
{
    auto* object = Object();
    if (!object)
        return;
    // An object that already has a mesh filter keeps its own mesh and renderer; waterMaterial is
    // not applied to it.
    if (!object->GetComponent<engine::MeshFilter>()) {
        proceduralMesh = BuildPlane(width, height, waterSubdivisions, deepColor, surfaceColor);
        if (proceduralMesh) {
            object->AddComponent<engine::MeshFilter>()->SetSharedMesh(proceduralMesh);
            object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(waterMaterial);
        }
    }
    const auto renderer = object->GetComponent<engine::Renderer>();
    // Without a renderer there is no material, and SetHeight then only records the level.
    myMaterial = renderer ? renderer->Material() : nullptr;
    if (myMaterial)
        myMaterial->SetFloat(std::string(WATER_HEIGHT), 0);
}

void SimpleWater::SetHeight(float waterHeight, bool isRightNow, bool alpha)
{
    if (myMaterial)
        currentColor = myMaterial->GetColor(std::string(COLOR));
    tweenAlpha = alpha;
    // A small positive level is raised, 0.03 to 0.1 for instance, while 0 stays 0 so that the
    // gauge can be empty.
    const float level = waterHeight > 0 && waterHeight < MIN_SHOWN ? MIN_SHOWN : waterHeight;
    // A tween still running would go on writing its own heights over the new ones.
    engine::Tweens::Kill(this);
    if (isRightNow || !myMaterial) {
        currentHeight = level;
        if (myMaterial)
            myMaterial->SetFloat(std::string(WATER_HEIGHT), currentHeight);
        return;
    }
    const auto material = myMaterial;
    const float from = currentHeight;
    // From here on currentHeight is the level being headed for, not the one on screen.
    currentHeight = level;
    const engine::Weak<SimpleWater> weak(std::static_pointer_cast<SimpleWater>(shared_from_this()));
    auto tween = engine::Tweens::Value(from, level, TWEEN_SECONDS, [material](float v) { material->SetFloat(std::string(WATER_HEIGHT), v); });
    tween->SetEase(engine::Ease::InSine).SetTarget(this);
    // The weak reference lets the component go away before the tween ends. The exact final level
    // is written before the listener is told.
    tween->OnComplete([weak] {
        auto self = weak.Get();
        if (!self)
            return;
        if (self->myMaterial)
            self->myMaterial->SetFloat(std::string(WATER_HEIGHT), self->currentHeight);
        self->CallBack();
    });
}

void SimpleWater::SetTexture(std::shared_ptr<engine::Texture> texture)
{
    if (myMaterial)
        myMaterial->SetTexture(std::string(MAIN_TEX), std::move(texture));
}

void SimpleWater::DestroyWater()
{
    auto* object = Object();
    if (!object)
        return;
    // The tween shares ownership of the material, so removing the renderer alone would not end it.
    engine::Tweens::Kill(this);
    if (auto c = object->GetComponent<engine::Renderer>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(c));
    if (auto c = object->GetComponent<engine::Collider>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(c));
    if (auto c = object->GetComponent<engine::MeshFilter>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(c));
    if (auto c = object->GetComponent<engine::LineRenderer>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(c));
}

void SimpleWater::CallBack()
{
    if (WaterComplete)
        WaterComplete();
}

void SimpleWater::OnDestroy() { engine::Tweens::Kill(this); }

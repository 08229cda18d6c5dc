/*
 * Displaces a mesh's vertices with a sine wave each frame. Start takes the mesh and a snapshot of
 * its vertices, and Update computes each position from that snapshot, so offsets don't add up over
 * time. Without a mesh filter or a mesh, Update does nothing.
 */
#include "game/hud/effects/FlagFloat.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include <algorithm>
#include <cmath>

FlagFloat::FlagFloat(const FlagFloat& other)
    : Cloneable(other), scale(other.scale), speed(other.speed), useOreginal(other.useOreginal), direction(other.direction),
      notMoveEndVerticesCount(other.notMoveEndVerticesCount), notMoveBeginVerticesCount(other.notMoveBeginVerticesCount), cols(other.cols),
      increaseRate(other.increaseRate), isClip(other.isClip)
{
}

void FlagFloat::Start()
{
    auto* object = Object();
    auto filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
    mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh)
        return;
    baseHeight = mesh->Vertices();
    m_verticesLength = static_cast<int32_t>(baseHeight.size());
    vertices.assign(baseHeight.size(), {});
    // With 121 vertices and the default 11 fixed at the end, indexes 110 to 120 stay put.
    m_endVertices = m_verticesLength - notMoveEndVerticesCount;
    m_beginVertices = notMoveBeginVerticesCount;
}

void FlagFloat::Update()
{
    if (!mesh || baseHeight.empty())
        return;
    const float t = engine::Time::TimeSinceStart();
    const float c = isClip ? -speed : speed;
    // A grid of no columns is read as one column.
    const int32_t perRow = std::max(cols, 1);
    const auto count = std::min<size_t>(baseHeight.size(), vertices.size());
    for (size_t i = 0; i < count; ++i) {
        const int32_t j = static_cast<int32_t>(i);
        const engine::Vector3 base = baseHeight[i];
        if (j < m_beginVertices || j >= m_endVertices) {
            vertices[i] = base;
            continue;
        }
        // Clipping mirrors the index, so the swing grows from the last vertex towards the first:
        // of 121 vertices, j = 120 becomes k = 0.
        const int32_t k = isClip ? m_verticesLength - 1 - j : j;
        // With 11 columns, k = 25 is row 2 and column 3.
        const int32_t index = direction == FloatDirection::Vertical ? k / perRow : k % perRow;
        // The multiplier is 1 at index 0; a rate of 0.1 makes it 1.3 at index 3, and the default
        // rate of 0 leaves it at 1 throughout.
        const float factor = increaseRate * static_cast<float>(index) + 1;
        engine::Vector3 moved = base;
        if (!useOreginal) {
            const float p = direction == FloatDirection::Vertical ? base.y : base.x;
            moved.z = base.z + factor * scale * std::sin(c * t + p + base.z);
        } else {
            const float q = direction == FloatDirection::Vertical ? 2 * base.y : base.x + base.y;
            moved.x = base.x + factor * scale * std::sin(c * t + q + base.z);
        }
        vertices[i] = moved;
    }
    mesh->SetVertices(vertices);
    mesh->RecalculateNormals();
}

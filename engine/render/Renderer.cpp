/*
 * Manages which materials and meshes a renderer shares and which are its own, and works out world
 * bounds and visibility. Each material slot has a flag in m_instanced, and the two lists must stay
 * the same length. The shared setters clear the flag, and the first Material or Materials call on
 * an unflagged slot swaps in a copy. IsVisible uses the virtual GetBounds, so mesh renderers are
 * tested with their mesh's box.
 */
#include "engine/render/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// The flags start false even where the source owned its instance, because both renderers now point
// to that same material and a change through one would show in the other.
Renderer::Renderer(const Renderer& other)
    : Component(other)
    , m_materials(other.m_materials)
    , m_instanced(other.m_materials.size(), false)
    , m_sortingLayer(other.m_sortingLayer)
    , m_sortingOrder(other.m_sortingOrder)
    , m_shadows(other.m_shadows)
    , m_receiveShadows(other.m_receiveShadows)
    , m_localBounds(other.m_localBounds)
{
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> m)
{
    if (m_materials.empty()) {
        m_materials.push_back(std::move(m));
        m_instanced.push_back(false);
    } else {
        m_materials.front() = std::move(m);
        m_instanced.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> m)
{
    m_materials = std::move(m);
    m_instanced.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::Material()
{
    if (m_materials.empty() || !m_materials.front())
        return nullptr;
    // A material named "Wood" becomes "Wood (Instance)" on the first call; later calls return that
    // same copy. SharedMaterial then returns the copy too, as there is only one list.
    if (!m_instanced.front()) {
        auto copy = std::make_shared<engine::Material>(*m_materials.front());
        copy->SetName(m_materials.front()->Name() + " (Instance)");
        m_materials.front() = copy;
        m_instanced.front() = true;
    }
    return m_materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> m)
{
    SetSharedMaterial(std::move(m));
    // SetSharedMaterial has made sure that a first slot exists, so front() is valid here. The flag
    // marks the given material as already owned, so Material returns it uncopied.
    m_instanced.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::Materials()
{
    // Null slots stay null and unflagged, so a material is copied at most once per slot.
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i] && !m_instanced[i]) {
            auto copy = std::make_shared<engine::Material>(*m_materials[i]);
            copy->SetName(m_materials[i]->Name() + " (Instance)");
            m_materials[i] = copy;
            m_instanced[i] = true;
        }
    return m_materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<engine::Material>> m)
{
    m_materials = std::move(m);
    m_instanced.assign(m_materials.size(), true);
}

Bounds Renderer::ToWorld(const engine::Bounds& local) const
{
    SceneObject* o = Object();
    if (!o)
        return local;
    Matrix4x4 m = o->LocalToWorld();
    Vector3 lo = local.Min(), hi = local.Max();
    engine::Bounds out(m.MultiplyPoint(lo), {});
    // Bits of i choose the corner: 5 gives high x, low y, high z. Corner 0 seeded the box. All
    // eight are needed because a rotation can make any of them the outermost.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint({ (i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z }));
    return out;
}

Bounds Renderer::GetBounds() const { return ToWorld(m_localBounds); }

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    engine::Bounds b = GetBounds();
    int layer = Object()->Layer();
    for (auto& camera : Camera::AllCameras())
        if (camera->SeesLayer(layer) && GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), b))
            return true;
    return false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (!m_mesh) {
        // A mesh made here is already this filter's own, so the flag stops the next call from
        // copying it.
        m_mesh = std::make_shared<engine::Mesh>();
        m_instanced = true;
    } else if (!m_instanced) {
        auto copy = std::make_shared<engine::Mesh>(*m_mesh);
        copy->SetName(m_mesh->Name() + " Instance");
        m_mesh = copy;
        m_instanced = true;
    }
    return m_mesh;
}

Bounds MeshRenderer::GetBounds() const
{
    SceneObject* o = Object();
    auto filter = o ? o->GetComponent<MeshFilter>() : nullptr;
    auto mesh = filter ? filter->SharedMesh() : nullptr;
    // Without an object, filter or mesh, the renderer's local bounds are used instead.
    return mesh ? ToWorld(mesh->Bounds()) : Renderer::GetBounds();
}

Bounds SkinnedMeshRenderer::GetBounds() const { return m_mesh ? ToWorld(m_mesh->Bounds()) : Renderer::GetBounds(); }

}

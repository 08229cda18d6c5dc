#pragma once
#include "engine/Component.h"
#include "engine/render/Bounds.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What draws an object: its materials, sorting and bounds. Material() makes this
// renderer's own copy of the shared material on first use, as the engine does;
// SharedMaterial() never copies.
class Renderer : public Component {
public:
    std::shared_ptr<engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<engine::Material> m);
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> m);
    // The first slot's own instance (null when there is no material).
    std::shared_ptr<engine::Material> Material();
    void SetMaterial(std::shared_ptr<engine::Material> m);
    // Every slot as this renderer's own instance.
    std::vector<std::shared_ptr<engine::Material>> Materials();
    void SetMaterials(std::vector<std::shared_ptr<engine::Material>> m);

    const std::string& SortingLayerName() const { return m_sortingLayer; }
    void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    engine::ShadowCastingMode ShadowCastingMode() const { return m_shadows; }
    void SetShadowCastingMode(engine::ShadowCastingMode m) { m_shadows = m; }
    bool ReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool on) { m_receiveShadows = on; }

    // World-space box around what is drawn: the local bounds through the transform
    // unless the renderer knows better.
    virtual engine::Bounds GetBounds() const;
    engine::Bounds LocalBounds() const { return m_localBounds; }
    void SetLocalBounds(engine::Bounds b) { m_localBounds = b; }
    // Enabled on an active object and inside the frustum of a camera that sees its layer.
    bool IsVisible() const;

    std::string_view TypeName() const override { return "Renderer"; }
    bool WantsUpdate() const override { return false; }

protected:
    Renderer() = default;
    // A copy shares the materials; its own instances are made anew on first use.
    Renderer(const Renderer& other);
    // Transforms a local box to the world box around it.
    engine::Bounds ToWorld(const engine::Bounds& local) const;

private:
    std::vector<std::shared_ptr<engine::Material>> m_materials;
    std::vector<bool> m_instanced;
    std::string m_sortingLayer { "Default" };
    int m_sortingOrder { 0 };
    engine::ShadowCastingMode m_shadows { engine::ShadowCastingMode::On };
    bool m_receiveShadows { true };
    engine::Bounds m_localBounds { {}, { 1, 1, 1 } };
};

class Mesh;

// Holds the mesh a mesh renderer draws. GetMesh() makes this filter's own copy of a
// shared mesh on first use (an empty mesh when there is none).
class MeshFilter final : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<engine::Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> m)
    {
        m_mesh = std::move(m);
        m_instanced = false;
    }
    std::shared_ptr<engine::Mesh> GetMesh();
    void SetMesh(std::shared_ptr<engine::Mesh> m)
    {
        m_mesh = std::move(m);
        m_instanced = true;
    }
    std::string_view TypeName() const override { return "MeshFilter"; }
    bool WantsUpdate() const override { return false; }
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Cloneable(other), m_mesh(other.m_mesh) { }

private:
    std::shared_ptr<engine::Mesh> m_mesh;
    bool m_instanced { false };
};

class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    // The mesh filter's mesh bounds when there is one.
    engine::Bounds GetBounds() const override;
    std::string_view TypeName() const override { return "MeshRenderer"; }
};

class SkinnedMeshRenderer final : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;
    std::shared_ptr<engine::Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> m) { m_mesh = std::move(m); }
    engine::Bounds GetBounds() const override;
    std::string_view TypeName() const override { return "SkinnedMeshRenderer"; }

private:
    std::shared_ptr<engine::Mesh> m_mesh;
};

}

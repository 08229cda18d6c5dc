#pragma once
#include "engine/Math.h"
#include "engine/render/Bounds.h"
#include <string>
#include <vector>

namespace engine {

// Vertex data as plain arrays; normals and bounds are computed on request.
class Mesh final {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) { }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    // Bounds follow the vertices, as the engine does.
    void SetVertices(std::vector<Vector3> v)
    {
        m_vertices = std::move(v);
        RecalculateBounds();
    }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> n) { m_normals = std::move(n); }
    const std::vector<Vector2>& UV() const { return m_uv; }
    void SetUV(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> c) { m_colors = std::move(c); }
    const std::vector<int>& Triangles() const { return m_triangles; }
    // Indices out of range or a count not a multiple of 3 are refused (logged).
    bool SetTriangles(std::vector<int> indices);
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

    void Clear();
    // Per vertex: the normalised sum of its triangles' area-weighted normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const engine::Bounds& Bounds() const { return m_bounds; }

private:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    engine::Bounds m_bounds;
};

}

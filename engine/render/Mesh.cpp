/*
 * Checks index data before storing it and derives normals and bounds from the vertices and
 * triangles. Vertices must be set before triangles, since each index is checked against the
 * current vertex count. Setting either one refreshes the bounds, while normals change only through
 * SetNormals, RecalculateNormals or Clear.
 */
#include "engine/render/Mesh.h"
#include "engine/Log.h"

namespace engine {

bool Mesh::SetTriangles(std::vector<int> indices)
{
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: " + std::to_string(indices.size()) + " indices is not a whole number of triangles");
        return false;
    }
    // The whole list is checked before it is stored, so a refused call leaves the old triangles in
    // place. With 4 vertices, index 3 passes and 4 is refused.
    for (int i : indices)
        if (i < 0 || i >= VertexCount()) {
            Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " is out of the " + std::to_string(VertexCount()) + " vertices");
            return false;
        }
    m_triangles = std::move(indices);
    RecalculateBounds();
    return true;
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = {};
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(m_vertices.size());
    for (size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        auto a = static_cast<size_t>(m_triangles[t]), b = static_cast<size_t>(m_triangles[t + 1]), c = static_cast<size_t>(m_triangles[t + 2]);
        if (a >= sums.size() || b >= sums.size() || c >= sums.size())
            continue; // vertices shrank after the triangles were set
        // The cross product is twice the triangle's area long, so larger triangles weigh more in
        // the sum.
        Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        sums[a] = sums[a] + n;
        sums[b] = sums[b] + n;
        sums[c] = sums[c] + n;
    }
    for (auto& n : sums)
        n = n.Normalized();
    m_normals = std::move(sums);
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the vertices surround
    // it.
    engine::Bounds b(m_vertices.front(), {});
    for (auto& v : m_vertices)
        b.Encapsulate(v);
    m_bounds = b;
}

}

#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

// Waves the vertices of a flag mesh: rows (or columns) further from the fixed edge swing
// wider. The vertices outside beginVertices..endVertices stay where the mesh has them.
class FlagFloat final : public engine::Cloneable<FlagFloat> {
public:
    enum class FloatDirection : int32_t { Horizontal = 0, Vertical = 1 };

    float scale { 2 };
    float speed { 2 };
    // Wave along x instead of z.
    bool useOreginal { false };
    FloatDirection direction { FloatDirection::Horizontal };
    int32_t notMoveEndVerticesCount { 11 };
    int32_t notMoveBeginVerticesCount { 0 };
    int32_t cols { 11 };
    float increaseRate { 0 };
    // Wave the other way, counted from the other end.
    bool isClip { false };
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> baseHeight;

    int32_t verticesLength() const { return m_verticesLength; }
    void setVerticesLength(int32_t v) { m_verticesLength = v; }
    int32_t endVertices() const { return m_endVertices; }
    void setEndVertices(int32_t v) { m_endVertices = v; }
    int32_t beginVertices() const { return m_beginVertices; }
    void setBeginVertices(int32_t v) { m_beginVertices = v; }

    FlagFloat() = default;
    // A copy finds its own mesh when it starts.
    FlagFloat(const FlagFloat& other);

    std::string_view TypeName() const override { return "FlagFloat"; }
    void Start() override;
    void Update() override;

private:
    int32_t m_verticesLength { 0 };
    int32_t m_endVertices { 0 };
    int32_t m_beginVertices { 0 };
};

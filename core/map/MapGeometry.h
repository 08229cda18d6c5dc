#pragma once
#include "core/map/MapCoord.h"
#include "engine/Math.h"
#include <cstdint>
#include <vector>

// Cell lines, view radii, touching cell sets and wrapping indices of the world map.
namespace Utils {

// The cells of the integer line between two offset positions, both ends included, in
// increasing order of the major axis (y when it spans more, x on a tie).
std::vector<MapCoord> Bresenham_Line(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
// The target lies within r hexagonal steps of the centre (offset positions, odd rows).
bool IsInViewPoint(int32_t centerX, int32_t centerY, int32_t targetX, int32_t targetY, int32_t r);
// Some cell of a is a cell of b; with includeBordering, some neighbour of a cell of a is
// (the cells themselves are then not compared).
bool IsIntersect(const std::vector<MapCoord>& aList, const std::vector<MapCoord>& bList, bool includeBordering);
// |b.x - a.x| + |b.y - a.y|.
float GetGeneralDistance(engine::Vector2 a, engine::Vector2 b);
// p, q, s turn counter-clockwise; collinear points do not.
bool isPointsAnticlockwise(engine::Vector2 p, engine::Vector2 q, engine::Vector2 s);
// index modulo cycle with the sign of cycle (0 .. cycle - 1 for a positive cycle); 0 for
// a cycle of 0.
int32_t NormalizeIndex(int32_t index, int32_t cycle);
int32_t NormalizeRotationIndex(int32_t index, int32_t cycle);
void SwapInt(int32_t& a, int32_t& b);

}

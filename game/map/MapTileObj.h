#pragma once
#include "game/map/MapRenderObj.h"
#include <array>
#include <cstdint>

// The ground tile of a cell, with an edge piece on each hex side that faces out of the
// cell's kingdom.
class MapTileObj final : public MapRenderObj {
public:
    static constexpr std::string_view SIDES_TEXTURE = "Textures/Map/tile/fog/sides";
    // Per side index: texture scale x, scale y, offset x, offset y.
    static constexpr std::array<std::array<float, 4>, 6> TEXTURES_POS { {
        { 2, 2, 0.07813f, 0.5314f },
        { 2, 2, 0.07813f, -1.47f },
        { 2, 2, -1.92f, -1.0f },
        { 2, 2, 0.07813f, 0.5314f },
        { 2, 2, 0.07813f, -1.47f },
        { 2, 2, -1.92f, -1.0f },
    } };

    // One edge piece per side; side index = log2 of the side's bit.
    std::array<engine::Weak<engine::Renderer>, 6> sides;

    // The ground picture of a base terrain id.
    static std::string PathOf(int32_t type);
    // The side bits of a local cell that face out of its kingdom, as one mask; they are
    // applied from the highest bit down.
    static int32_t EdgeBits(int32_t localX, int32_t localY);

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void DisplayPath() override;
    void Hide() override;

    std::string_view TypeName() const override { return "MapTileObj"; }

private:
    void SidesOff();
    void ShowEdge(int32_t bit);
};

#pragma once
#include "game/city/BaseBuilding.h"
#include <cstdint>
#include <string_view>

// An empty plot: a cut of the city's clip texture, larger on a field slot.
class GroundElement final : public engine::Cloneable<GroundElement, BaseBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/City/city_clips";

    // The slot's id, read once from the slot above.
    int32_t SlotId();
    void UpdateStatus(int32_t level, ZRClient::BuildingState state) override;

    std::string_view TypeName() const override { return "GroundElement"; }

private:
    int32_t slotId { -1 };
};

/*
 * Pins the lookup functions that translate between troop, job, building, buff and march numbers by
 * running each over a table of inputs and wanted results. The tables also hold inputs outside the
 * known range, because callers get a fallback value there and not an error.
 */
#include "core/map/TypeMaps.h"
#include <gtest/gtest.h>

namespace {

TEST(TypeMap, TroopsJobsAndBuildings)
{
    // Unknown troops fall back to job 41, the job of troop 1.
    const std::pair<int32_t, int32_t> troopToJob[] = { { 1, 41 }, { 2, 42 }, { 3, 43 }, { 4, 44 }, { 10, 45 }, { 0, 41 }, { 5, 41 }, { -1, 41 } };
    for (const auto& [in, want] : troopToJob)
        EXPECT_EQ(Utils::TroopType2WorkerType(in), want) << in;

    // Here an unknown job yields -2 instead of a usable building.
    const std::pair<int32_t, int32_t> jobToBuilding[] = { { 41, 5 }, { 42, 7 }, { 43, 6 }, { 44, 8 }, { 45, 2 }, { 40, -2 }, { 46, -2 }, { 0, -2 } };
    for (const auto& [in, want] : jobToBuilding)
        EXPECT_EQ(Utils::WorkerType2BuildingType(in), want) << in;

    const std::pair<int32_t, int32_t> buffToBuilding[] = { { 11, 17 }, { 12, 16 }, { 13, 18 }, { 14, 19 }, { 10, -2 }, { 15, -2 } };
    for (const auto& [in, want] : buffToBuilding)
        EXPECT_EQ(Utils::BuffType2BuildingType(in), want) << in;

    // For troops 1 to 4 and 10 the three steps close a circle: 3 gives job 43, building 6 and
    // troop 3 again.
    const std::pair<int32_t, int32_t> buildingToTroop[] = { { 2, 10 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 3 }, { 7, 2 }, { 8, 4 }, { 1, 1 }, { 9, 1 }, { -2, 1 } };
    for (const auto& [in, want] : buildingToTroop)
        EXPECT_EQ(Utils::BuildingType2TroopType(in), want) << in;
}

TEST(TypeMap, AlarmGlowByMarchKind)
{
    // Red is also the answer for the unlisted kind 0.
    const std::pair<int32_t, const char*> cases[] = {
        { 1, "Effects/Textures/Glow_red" },
        { 2, "Effects/Textures/Glow_red" },
        { 3, "Effects/Textures/Glow_blue" },
        { 4, "Effects/Textures/Glow_green" },
        { 5, "Effects/Textures/Glow_red" },
        { 8, "Effects/Textures/Glow_red" },
        { 9, "Effects/Textures/Glow_blue" },
        { 15, "Effects/Textures/Glow_red" },
        { 0, "Effects/Textures/Glow_red" },
    };
    for (const auto& [kind, want] : cases)
        EXPECT_EQ(Utils::MarchType2AlarmColor(kind), want) << kind;
}

}

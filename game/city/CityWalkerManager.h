#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Brings the city's walkers in one by one during the first seconds of the city scene:
// single walkers drawn in 3D and as sprites, then the guard and soldier groups, which
// start walking together once their whole list is placed. Each walker is a copy of a
// scene template put at its fixed starting point.
class CityWalkerManager final : public engine::Cloneable<CityWalkerManager> {
public:
    static constexpr std::array<std::string_view, 8> DISABLED_WALKERS { "walker_red_female_moving",     "walker_guard3_moving",
                                                                       "walker_soldier_moving1",       "walker_soldier_group_moving3",
                                                                       "walker_soldier_group_moving4", "walker_guard_group7_moving",
                                                                       "walker_guard_group8_moving",   "walker_general_moving1" };
    static constexpr std::string_view GUARDS = "guards", SOLDIERS = "soldiers";

    // Starting points in the manager's local space, one per template.
    std::vector<engine::Vector3> PosMoving3Ds { { 28.98f, 0, 8.36f }, { 21.52f, 0, -12.8f } };
    std::vector<engine::Vector3> PosMoving2Ds { { 19.45f, 0, 3.33f },  { -11.796f, 0, 5.96f }, { 15.5f, 0, 1.56f },
                                                { 3.89f, 0, 11.34f },  { -4.98f, 0, 8.59f },   { -13.52f, 0, 13.12f },
                                                { -30.38f, 0, 3.27f }, { 10.434f, 0, -5.658f }, { 9.234f, 0, -6.288f } };
    std::vector<engine::Vector3> PosGuardGroups { { -9.281f, 0, 5.405f }, { -10.011f, 0, 5.023f }, { -8.832f, 0, 5.193f },
                                                  { -9.572f, 0, 4.813f }, { -8.39f, 0, 4.97f },    { -9.13f, 0, 4.59f },
                                                  { -7.942f, 0, 4.753f }, { -8.682f, 0, 4.373f } };
    std::vector<engine::Vector3> PosSoldierGroups { { 15.36f, 0, 2.02f }, { 15.36f, 0, 2.02f }, { 15.36f, 0, 2.02f }, { 15.36f, 0, 2.02f } };
    std::vector<engine::Weak<engine::SceneObject>> PathMoving3Ds, PathMoving2Ds, GuardGroups, SoldierGroups;
    engine::Weak<engine::SceneObject> guardsParent, soldiersParent;
    size_t index3D { 0 }, index2D { 0 }, indexGuard { 0 }, indexSoldier { 0 };

    void ShowPathMoving3Ds();
    void ShowPathMoving2Ds();
    void ShowGuardGroups();
    void ShowSoldierGroups();
    static bool isDisable(std::string_view name);

    std::string_view TypeName() const override { return "CityWalkerManager"; }
    const engine::MethodTable& Methods() const override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    struct List {
        const std::vector<engine::Weak<engine::SceneObject>>& templates;
        const std::vector<engine::Vector3>& points;
        size_t& index;
        const char* method;
    };
    void ShowSingle(List list);
    void ShowGroup(List list, engine::Weak<engine::SceneObject>& parent, std::string_view parentName);
    // An inactive copy of the template under parent at the point, its path read.
    std::shared_ptr<engine::SceneObject> Place(const engine::SceneObject& original, const std::shared_ptr<engine::SceneObject>& parent,
                                               engine::Vector3 point);
};

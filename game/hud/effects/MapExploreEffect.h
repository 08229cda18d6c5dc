#pragma once
#include "core/utils/FlatMap.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiReceiveRewardsVO;
}

// The animation on a map cell whose fog was explored: the effect object walks round the
// cell's markers, and a second after Play the gains go to the HUD (the items to the store
// button, each resource to its counter with its amount text).
class MapExploreEffect final : public engine::Cloneable<MapExploreEffect> {
public:
    // The template of the effect a cell's data layer holds.
    static constexpr std::string_view TEMPLATE = "Prefabs/Map/explore_effect";
    static constexpr float LOOP_PERIOD = 0.08f;
    static constexpr float FLY_DELAY = 1.0f;

    engine::Weak<engine::SceneObject> exploreEffect;
    // Visited in turn; the template has eight.
    std::vector<engine::Weak<engine::SceneObject>> watpoints;
    std::shared_ptr<ZRServer::ApiReceiveRewardsVO> m_reward;
    std::vector<std::array<int64_t, 2>> m_diffs;
    ZR::IdCounts m_diffItems;
    engine::Vector3 m_pos;
    int32_t loop_tag { 0 };

    // The explored cell's object and the explore reply's reward block.
    void Play(const engine::SceneObject* cell, std::shared_ptr<ZRServer::ApiReceiveRewardsVO> rewards);
    // The loop stops and the effect hides; a hand-over already scheduled still runs.
    void Clear();
    void PlayAnimation();
    void LoopAnimation();
    void PlayFlyAnimation();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapExploreEffect"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};

/*
 * Plays the explore animation on a map cell and later passes the gains to the HUD. Play stores the
 * rewards, differences and HUD position in fields, because the delayed call takes no arguments. It
 * then starts the marker loop and schedules PlayFlyAnimation, which reads those fields and calls
 * the HUD's MapFlyEffect.
 */
#include "game/hud/effects/MapExploreEffect.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "game/hud/Chrome.h"
#include "game/hud/effects/FlyEffect.h"
#include "game/hud/effects/MapFlyEffect.h"
#include "game/items/GameRewardsProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/player/PlayerProxy.h"
#include "net/records/RewardRecords.h"

const engine::MethodTable& MapExploreEffect::Methods() const
{
    // Invoke, InvokeRepeating and CancelInvoke use these names, so they must match the strings
    // passed there.
    static const engine::MethodTable t = engine::MethodTable::Of<MapExploreEffect>(engine::Component::Methods(), {
        { "LoopAnimation", &MapExploreEffect::LoopAnimation },
        { "PlayFlyAnimation", &MapExploreEffect::PlayFlyAnimation },
    });
    return t;
}

void MapExploreEffect::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(exploreEffect);
    for (auto& point : watpoints)
        map.Remap(point);
}

void MapExploreEffect::Play(const engine::SceneObject* cell, std::shared_ptr<ZRServer::ApiReceiveRewardsVO> rewards)
{
    m_reward = std::move(rewards);
    const auto player = PlayerProxy::Instance();
    m_diffs = player ? player->GetDiffResources() : std::vector<std::array<int64_t, 2>> {};
    const auto gains = GameRewardsProxy::Instance();
    m_diffItems = gains && m_reward ? gains->GetChangeRewards(*m_reward) : ZR::IdCounts {};

    const engine::Vector3 world = cell ? cell->Position() : engine::Vector3 {};
    const auto game = MainGame::Instance();
    const auto map = game ? game->map.Get() : nullptr;
    const auto camera = map ? map->mapCamera.Get() : nullptr;
    // Converted now, so the gains start from this position even if the map camera moves during the
    // delay. Without a camera the world position is used as it is.
    m_pos = camera ? Utils::convert3D2NGUIPosition(world, *camera) : world;

    PlayAnimation();
    // With neither items nor resource differences, only the animation plays.
    if ((m_reward && m_reward->inventory) || !m_diffs.empty())
        Invoke("PlayFlyAnimation", FLY_DELAY);
}

void MapExploreEffect::PlayAnimation()
{
    if (auto effect = exploreEffect.Get(); effect && !effect->ActiveSelf())
        effect->SetActive(true);
    // Without this, a repeated call would leave two loops running and the effect would step twice
    // per period.
    CancelInvoke("LoopAnimation");
    InvokeRepeating("LoopAnimation", 0, LOOP_PERIOD);
}

void MapExploreEffect::LoopAnimation()
{
    // A template with fewer markers loops over those it has.
    if (watpoints.empty())
        return;
    // Advances before use, so a fresh effect goes to marker 1 first; with eight markers, 7 wraps
    // to 0 and a round takes 8 * 0.08 = 0.64 s.
    loop_tag = loop_tag + 1 >= static_cast<int32_t>(watpoints.size()) ? 0 : loop_tag + 1;
    const auto effect = exploreEffect.Get();
    const auto marker = watpoints[static_cast<size_t>(loop_tag)].Get();
    if (effect && marker)
        effect->SetLocalPosition(marker->LocalPosition());
}

void MapExploreEffect::Clear()
{
    CancelInvoke("LoopAnimation");
    if (auto effect = exploreEffect.Get(); effect && effect->ActiveSelf())
        effect->SetActive(false);
}

void MapExploreEffect::PlayFlyAnimation()
{
    // A second Play within the delay has already overwritten the fields, so dropping its pending
    // call keeps the same gains from flying twice.
    CancelInvoke("PlayFlyAnimation");
    const auto hud = FlyEffect::HUD();
    if (auto fly = hud ? hud->mapExploreEffect.Get() : nullptr)
        fly->PlayExploreAnim(m_pos, m_reward, m_diffs, m_diffItems);
}
